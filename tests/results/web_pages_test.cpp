/*
 * Has the result window write its two web pages, the ranking and the boards, and checks their
 * content, the copy on the clipboard and what the director is told. One click on cmbhtml does all
 * of it: the pages are written, a message names boards.html, and the browser is given
 * ergebnis.html. The other two tests make the browser or the writing of a page fail.
 */
#include "driver/result_evening.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WebPages = ResultEvening;

TEST_F(WebPages, ShowNamesAndRemarksAsTextAndTheChosenBoardWithAllPenalties)
{
    Group& group = open_played();
    group.change([](TurnierRow& row) { row.datum = QDate(2026, 3, 12); });
    // Names and results contain characters with a meaning in HTML. The pages must escape them,
    // while the clipboard, being plain text, must show them unchanged.
    rename(group, 1, "<b>Weiß", "A & B");
    penalise(group, 6, 2, 25);
    const QStringList contracts{"4 P X", "PASS", "2 C"};
    // Three tables play board 4, so each of the three contracts lands on one row: a doubled one, a
    // pass and a red suit.
    group.session().results().change_where([](const ResultRow& row) { return row.board == 4; },
                                           [&, next = 0](ResultRow& row) mutable {
                                               row.contract = contracts.at(next++);
                                               row.result = "<i";
                                           });
    show_result(group);
    fill("ergebnis_p.spboard", "4");
    // The message claims that the page is saved, so the file has to exist while the message is
    // still showing.
    dialogs.while_showing = [&] { EXPECT_TRUE(QFile::exists(datapath() + "boards.html")); };
    click("ergebnis_p.cmbhtml");

    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("boards.html gespeichert")));
    EXPECT_THAT(browser.opened, ElementsAre(datapath() + "ergebnis.html"));
    EXPECT_THAT(lines_of("ergebnis.html").sliced(5, 7),
                ElementsAre("</head><body>", "<H2>Ergebnisse vom 12.03.2026</H2>", "<table>",
                            "<tr><td>Platz</td><td>Paar</td><td>Prozent</td><td>MPunkte</td><td>CPs</td></tr>", "<tr>",
                            "<td>1</td><td>&lt;b&gt;Weiß - A &amp; B</td><td>75,0</td><td>30,0</td><td>7</td>",
                            "</tr>"));
    EXPECT_THAT(QGuiApplication::clipboard()->text(),
                HasText("\r\n\r\nPlatz\tPaar\t\t\t\t\tProzent\tMPs\tCPs\r\n1\t<b>Weiß - A & B\t\t75,0\t30,0\t7\r\n"));

    // Evens out line breaks and blanks before tags, so that the pieces below depend on the markup
    // and not on its layout.
    const QString boards = lines_of("boards.html").join("").simplified().replace(" <", "<");
    EXPECT_EQ(boards.count("Boardnummer"), 2);
    for (const char* piece :
         {"<b>Boardnummer: 4</b></td><td colspan='4'><b>Teiler: W</b></td><td colspan='3'><b>Gefahr: Alle</b>",
          R"(<td>4<span style="color:black; font-size:16pt;">&#9824;</span> X</td><td>&lt;i</td>)", "<td>PASS</td>",
          R"(<span style="color:red; font-size:16pt;">&#9829;</span>)", "</table><br /><br /><table id=idboards",
          "<tr><td>2</td><td>1</td><td>6</td><td>-1</td><td>0</td><td>0</td><td></td><td></td><td>-25</td><td></td>"
          "<td></td><td>Strafe</td><td></td></tr></table></table></body></html>"})
        EXPECT_THAT(boards, HasText(piece));

    // Status 1 stands for warnings, such as for the missing title; 2 for errors.
    for (const char* page : {"ergebnis.html", "boards.html"}) {
        const int status =
            QProcess::execute("tidy", {"-q", "-e", "-win1252", "-f", datapath() + "tidy.txt", datapath() + page});
        // QProcess::execute returns a negative number when the program cannot be started or
        // crashes, so the test also fails where tidy is not installed.
        EXPECT_THAT(status, testing::AnyOf(0, 1)) << page;
    }
}

TEST_F(WebPages, SayWhereTheyLieWhenNoBrowserStarts)
{
    show_result(open_played());
    // The pages are still written and announced; only the step after that fails, so the second
    // message gives the path for opening the list by hand.
    browser.break_down();
    click("ergebnis_p.cmbhtml");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("boards.html gespeichert"),
                                                     "Der Browser lässt sich nicht starten. Die Liste liegt unter " +
                                                         QDir::toNativeSeparators(datapath() + "ergebnis.html")));
}

TEST_F(WebPages, AreNotAnnouncedWhenOneCouldNotBeWritten)
{
    show_result(open_played());
    // A directory that bears the page's name keeps the file from being created.
    ASSERT_TRUE(QDir().mkpath(datapath() + "boards.html/blocked"));
    click("ergebnis_p.cmbhtml");
    EXPECT_THAT(dialogs.notices, testing::Contains("Kann Datei nicht erstellen"));
    // The announcement depends on the writing: after a failure there is only the notice, and no
    // message claims a saved page.
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

} // namespace
} // namespace kovelmar::test
