/*
 * Opens the help pages from buttons and from code, then follows links, goes back, prints and
 * closes, reading the page name from the browser control. The last test opens no page: it reads
 * the HTML files themselves and checks the links between them.
 */
#include "driver/evening.h"
#include "driver/paper_tray.h"
#include "platform/file.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>

namespace kovelmar::test {
namespace {

class Help : public Evening {
protected:
    static QTextBrowser& browser() { return control<QTextBrowser>("hilfe.OleControl1"); }
    static QString shown_page() { return browser().source().fileName(); }
};

TEST_F(Help, EachButtonOpensItsPageInAWindowOfItsOwn)
{
    click("start.cmbbasics");
    for (const auto& [button, page] : {std::pair{"start.Command4", "index.html"},
                                       {"start.Command2", "schnellstart.html"},
                                       {"basics.cmbhilfe", "basics.html"}}) {
        click(button);
        EXPECT_EQ(shown_page(), page);
        screenshot("hilfe", QString("hilfe_") + page);
    }
    EXPECT_EQ(text_of("hilfe"), "Bridgeclub - Hilfe");
    // The main window, the settings page and three help windows: a second page must not replace
    // the first.
    EXPECT_EQ(open_windows().size(), 5);

    click("start.Command1");
    EXPECT_FALSE(is_open("hilfe"));
}

TEST_F(Help, ALinkCanBeFollowedTakenBackAndPrinted)
{
    const PaperTray& tray = PaperTray::put_on(desk());
    application().show_help({});
    // A page just opened has no history in either direction.
    EXPECT_FALSE(is_enabled("hilfe.cmbback") || is_enabled("hilfe.cmbforward"));

    focus("hilfe.OleControl1");
    type("{Tab}{Enter}");
    EXPECT_EQ(shown_page(), "schnellstart.html");
    click("hilfe.cmbback");
    EXPECT_EQ(shown_page(), "index.html");
    click("hilfe.cmbforward");
    click("hilfe.Command1");
    EXPECT_THAT(tray.last_text(), HasText("Das Movement wählen und starten"));
}

TEST_F(Help, AMissingPageSaysSo)
{
    application().show_help("verloren.html");
    EXPECT_THAT(browser().toPlainText(), HasText("verloren.html wurde nicht gefunden"));
}

TEST_F(Help, StaysWithinReachOfAModalWindow)
{
    uni_form modal(desk(), "editmove", {});
    // The steps are registered beforehand because run_modal() does not return until modal.close()
    // is called inside them. The click on Command3 shows that the help window takes input
    // meanwhile, and the page opened last is still there when the modal window closes.
    when_modal("editmove", [&] {
        application().show_help("movement.html");
        click("hilfe.Command3");
        application().show_help("movement.html");
        modal.close();
    });
    modal.run_modal();
}

TEST_F(Help, NoLinkLeadsNowhereAndTheOverviewReachesEveryPage)
{
    const QDir folder(data().startpath() + "hilfe");
    const QStringList pages = folder.entryList({"*.html"});
    const QRegularExpression link("href=\"([^\"]+)\"");
    // Without this check an empty folder would pass, as the loop would have nothing to look at.
    ASSERT_THAT(pages, testing::Contains("index.html"));
    const QString overview = platform::read_file(folder.filePath("index.html"));
    for (const QString& page : pages) {
        // The leading quote ties the match to the start of a link, so a link to "xbasics.html"
        // does not count for "basics.html".
        EXPECT_TRUE(page == "index.html" || overview.contains('"' + page)) << page.toStdString();
        // The link text has to be a file name in this folder as it stands; a web address or a name
        // with an anchor would fail.
        for (const auto& found : link.globalMatch(QString(platform::read_file(folder.filePath(page)))))
            EXPECT_TRUE(folder.exists(found.captured(1))) << (page + ": " + found.captured(1)).toStdString();
    }
}

} // namespace
} // namespace kovelmar::test
