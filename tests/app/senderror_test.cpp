/*
 * Drives the error dialog through the user interface. A throwing action is run through attempt,
 * and the dialog opens from inside that call, so the handler that answers it has to be registered
 * with when_modal beforehand. The tests check what each button makes attempt return, when the box
 * for sending is ticked in advance, and what the written report contains.
 */
#include "driver/evening.h"
#include "platform/file.h"
#include "support/web_server.h"
#include "xbase/codepage.h"

namespace kovelmar::test {
namespace {

class ErrorDialog : public Evening {
protected:
    /// An action that fails this many times before it works.
    bool attempt_failing(int times)
    {
        // The lambda counts down the parameter itself, so the count carries over to a repetition:
        // with times = 1 the first run throws and the second one works.
        return club().attempt([&] {
            if (times-- > 0)
                throw Failure("Die Platte ist voll.");
        });
    }
};

TEST_F(ErrorDialog, RepeatsIgnoresOrEndsTheProgram)
{
    when_modal("senderror", [this] {
        EXPECT_THAT(text_of("senderror.lblfehler"), HasText("Die Platte ist voll."));
        EXPECT_FALSE(is_enabled("senderror.chksend"));
        screenshot("senderror");
        // Has to be in place before the click on cmbreport, which opens this second modal window
        // above the first.
        when_modal("textwindow", [] {
            EXPECT_THAT(text_of("textwindow.edttext"), HasText("Aufrufstack:"));
            type("{Esc}");
        });
        click("senderror.cmbreport");
        // The retry button is still clicked after this, so closing the window must not count as an
        // answer.
        close_window("senderror");
        click("senderror.cmbretry");
    });
    EXPECT_TRUE(attempt_failing(1));

    when_modal("senderror", [] { click("senderror.cmbignore"); });
    // Ignoring gives up the action but not the program: attempt returns false and no exit code is
    // set.
    EXPECT_FALSE(attempt_failing(1));
    EXPECT_FALSE(exit_code);

    when_modal("senderror", [] { click("senderror.cmbabort"); });
    EXPECT_FALSE(attempt_failing(1));
    EXPECT_EQ(exit_code, EXIT_FAILURE);
}

TEST_F(ErrorDialog, OffersToSendAPlaceUntilTheMakerHasGotIt)
{
    WebServer maker;
    club().change_basics([&](BasicsRow& basics) { basics.errorhost = maker.domain(); });
    // Causes one failure and returns the messages it led to, joined by '|'. The same throw is
    // behind each call, which makes them one place for the program.
    const auto fail_and_ignore = [&](bool offered) {
        when_modal("senderror", [=] {
            EXPECT_EQ(is_checked("senderror.chksend"), offered);
            click("senderror.cmbignore");
        });
        attempt_failing(1);
        return dialogs.take_messages().join('|');
    };

    // A reply without "erfolg" counts as not received, so the place is offered again. After the
    // second reply it is known to the maker, and the third failure comes with the box unticked and
    // sends nothing: three failures, two requests.
    maker.set_answer("Fehler");
    EXPECT_THAT(fail_and_ignore(true), HasText("fehlgeschlagen"));
    maker.set_answer("erfolg");
    EXPECT_THAT(fail_and_ignore(true), HasText("erfolgreich an"));
    EXPECT_EQ(fail_and_ignore(false), "");

    const auto requests = maker.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests.back().files.at(0).content.contains("Die Platte ist voll."));
}

TEST_F(ErrorDialog, TheReportListsTheControlInUseWithItsPasswordMasked)
{
    club().change_basics([](BasicsRow& basics) { basics.uploadpw = "Geheim42"; });
    // Then the Wi-Fi password on the third page, newly typed and so not stored yet, and shown in clear text.
    const struct {
        QString box;
        void (*open)();
    } cases[] = {{"basics.uploadpw", [] { click("start.cmbbasics"); }}, {"basics3.txtpassword", [] {
                                                                             // Goes on from the basics window that the first case
                                                                             // opened, so the order of the cases matters.
                                                                             click("basics.cmbseite2");
                                                                             click("basics2.cmbseite3");
                                                                             click("basics3.chkshow");
                                                                         }}};
    for (const auto& [box, open] : cases) {
        SCOPED_TRACE(box.toStdString());
        open();
        focus(box);
        // Appended to what the box holds, so the report could give away both the old password and
        // the newly typed end.
        type("{End}Zq7x");
        when_modal("senderror", [] { click("senderror.cmbignore"); });
        attempt_failing(1);

        const QString report = xbase::from_windows_1252(platform::read_file(datapath() + "kovelmar.err"));
        const qsizetype object = report.indexOf("\r\nAktuelles Objekt: " + box + "\r\n");
        // A missing object line gives -1, which is never greater than another position, so this
        // also proves that the line is there.
        EXPECT_LT(report.indexOf("\r\nVariablen:\r\n"), object);
        EXPECT_LT(object, report.indexOf("\r\nStatus:\r\n"));
        for (const QString line : {".text=***\r\n", ".enabled=.T.\r\n", ".placeholderText=\r\n"})
            EXPECT_TRUE(report.contains(box + line)) << line.toStdString();
        EXPECT_FALSE(report.contains("Geheim42") || report.contains("Zq7x"));
    }
}

} // namespace
} // namespace kovelmar::test
