/*
 * Runs a report through the preview, the printer dialog and the default printer, with a paper tray
 * taking the place of a real printer. The tray records jobs and dialogs and can be told to cancel
 * or to have no printer. What happens inside the preview is set up with when_modal before the
 * print call, since that call returns only after the preview has closed.
 */
#include "driver/evening.h"
#include "driver/paper_tray.h"
#include "support/pdf.h"
#include "ui/printing.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class Printing : public Evening {
protected:
    bool print_list(PrintTo destination, const QString& layout = "teilnehm")
    {
        // Sixty equal rows are enough to fill two pages, which the page turning relies on.
        const print::Rows rows(60, print::Values{{"id", 1}, {"name1", "Weiß, Jörg"}});
        return printreport(window, {layout, {{"rows", rows}}}, destination);
    }

    PaperTray& tray = PaperTray::put_on(desk());
    uni_form window{desk(), "probe", "Probe"};
};

TEST_F(Printing, ThePreviewTurnsPagesPrintsAndSaves)
{
    club().change_basics([](BasicsRow& basics) { basics.club = "BC Nord"; });
    const QString pdf = datapath() + "liste.pdf";
    // Names the file before the click on the PDF button asks for it.
    dialogs.expect_file(pdf);
    when_modal("prpreview", [&] {
        EXPECT_FALSE(club().stoptimer());
        EXPECT_EQ(text_of("prpreview.lblseite"), "Seite 1 von 2");
        screenshot("prpreview");
        type("{PgDown}");
        EXPECT_EQ(text_of("prpreview.lblseite"), "Seite 2 von 2");
        click("prpreview.cmbpdf");
        print_from_preview();
    });

    EXPECT_TRUE(print_list(PrintTo::preview));

    EXPECT_TRUE(tray.last_text().endsWith("BC Nord Seite 2 von 2"));
    // The saved file and the printed job must carry the same text.
    EXPECT_EQ(pdf_text(pdf), tray.last_text());
}

TEST_F(Printing, APreviewThatSaysSoHoldsTheTimersAndEscapeEndsTheRun)
{
    when_modal("prpreview", [&] {
        EXPECT_EQ(text_of("prpreview"), "Druckvorschau (ALLE TIMER ANGEHALTEN!)");
        EXPECT_TRUE(club().stoptimer());
        type("{Esc}");
    });
    // Escape counts as not printed, and the timers run again once the preview is gone.
    EXPECT_FALSE(print_list(PrintTo::preview_stopping_timers));
    EXPECT_FALSE(club().stoptimer());
}

TEST_F(Printing, NothingIsPrintedWithoutConsentPrinterOrLayout)
{
    tray.cancels = true;
    // Succeeds although the tray cancels, because the default printer is used without a dialog.
    // That is the one job counted below; the one dialog belongs to the next call, as a missing
    // printer is reported before any dialog opens.
    EXPECT_TRUE(print_list(PrintTo::default_printer));
    EXPECT_FALSE(print_list(PrintTo::printer));
    EXPECT_FALSE(print_list(PrintTo::default_printer, "absent"));
    tray.installed = false;
    EXPECT_FALSE(print_list(PrintTo::printer));

    EXPECT_EQ(tray.jobs.size(), 1);
    EXPECT_EQ(tray.dialogs_shown, 1);
    EXPECT_THAT(dialogs.take_messages(),
                testing::ElementsAre("Das Formular absent.frx fehlt.",
                                     "Wenn kein Drucker im System installiert ist, kann nicht gedruckt werden."));
}

} // namespace
} // namespace kovelmar::test
