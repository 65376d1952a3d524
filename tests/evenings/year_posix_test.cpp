/*
 * Plays whole tournaments through the evening fixture, then scripts the evaluation window while it
 * is modal and checks what it lists, prints and saves. The stored club point records are the
 * reference: the total of the grid and the sum in the filled spreadsheet must both equal theirs.
 * Files pass through the data folder, where soffice turns the form into a workbook and the filled
 * workbook into comparable text.
 */
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "platform/file.h"
#include "platform/processes.h"
#include "results/teams/ranking.h"
#include "support/pairs_event.h"
#include "support/team_event.h"
#include "tournament/pairs/startscoren.h"

#include <QComboBox>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Three sheets, and a formula that adds up the totals.
constexpr auto form = R"xml(<?xml version="1.0"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
    office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
  <office:body><office:spreadsheet>
    <table:table table:name="Abrechnung">
      <table:table-row><table:table-cell table:formula="of:=SUM([.E9:.E200])"/></table:table-row>
    </table:table>
    <table:table table:name="Liste 1"/><table:table table:name="Liste 2"/>
  </office:spreadsheet></office:body>
</office:document>)xml";

class Year : public Evening {
protected:
    void play_pairs(int tournaments)
    {
        for (int i = 0; i < tournaments; ++i) {
            const auto tournament = start_tournament(club());
            play_all_boards(tournament->first_group());
            tournament->first_group().end_play();
            startscoren(tournament->first_group());
            // The name holds what an output could mangle: a leading = that a spreadsheet may take
            // for a formula, & and < that HTML must escape, a comma that separates CSV fields, and
            // an umlaut that depends on the encoding.
            tournament->spieler().change(1, [](SpielerRow& player) { player.name = "=Böhm & <Co>, Emil"; });
        }
    }

    void play_teams()
    {
        // Earlier evenings may already have earned points, so the event is measured by the
        // difference: 4 * (25 + 15) = 160 new points.
        const int before = awarded();
        const auto tournament = start_teams(club());
        for (const TeilnehmRow& pair : tournament->first_group().entrants()) {
            for (const auto& [name, dbv_nr] : {std::pair(pair.name1, pair.dbv_nr_s1), {pair.name2, pair.dbv_nr_s2}}) {
                if (dbv_nr > 0)
                    tournament->spieler().append(
                        {.name = name, .dbv_nr = dbv_nr, .sammler = true, .status = Membership::first_member});
            }
        }
        play_all_matches(tournament->first_group());
        results::calcall(tournament->first_group());
        EXPECT_EQ(awarded() - before, 4 * (25 + 15));
    }

    int awarded()
    {
        int sum = 0;
        for (const ClubpunkteRow& record : data().clubpunkte().rows())
            sum += record.cps;
        return sum;
    }

    void in_evaluations(const Action& script)
    {
        // The handler is registered before the click, since the click opens the modal window and
        // the script has to run while it is up.
        when_modal("auswertung", [&] {
            script();
            click("auswertung.Command1");
        });
        click("start.cmbauswert");
    }

    /// Presses a button that opens a list, and returns one column of that.
    QStringList listed(const QString& button, const QString& grid, const char* header)
    {
        QStringList texts;
        // The window is named by the part before the dot, so "cps.Grid1" waits for "cps".
        const QString window = grid.section('.', 0, 0);
        when_modal(window, [&] {
            texts = grid_column(grid, header);
            screenshot(window);
            type("{Esc}");
        });
        click("auswertung." + button);
        return texts;
    }

    void convert(const QString& file, const QString& format)
    {
        // soffice writes its result to the working folder when no output folder is given, hence
        // datapath() here.
        platform::run({"soffice", {"--headless", "--convert-to", format, file}, datapath()}, 100s);
    }

    QString text_of_file(const QString& name) { return QString::fromUtf8(platform::read_file(datapath() + name)); }
};

TEST_F(Year, TheListThePageAndTheFormHoldEveryAward)
{
    play_pairs(10);
    play_teams();
    platform::write_file_atomically(datapath() + "dbvcp.fods", form);
    convert("dbvcp.fods", "xls");

    in_evaluations([&] {
        EXPECT_FALSE(widget("auswertung").windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        screenshot("auswertung");
        choose("auswertung.omodus", "komplett");
        int total = 0;
        for (const QString& cps : listed("Schaltflaeche1", "cps.Grid1", "CPs"))
            total += cps.toInt();
        // Without this, an empty list and no awards at all would agree at 0.
        EXPECT_GT(total, 0);
        EXPECT_EQ(total, awarded());

        click("auswertung.Schaltflaeche6");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("cpliste.html gespeichert.")));
        // The page is stored as Latin-1, where ö is the single byte F6, so raw bytes are compared.
        EXPECT_TRUE(
            platform::read_file(datapath() + "cpliste.html").contains("=B\xf6hm &amp; &lt;Co&gt;, Emil</td>\r\n"));

        dialogs.expect_file(datapath() + "form"); // the extension is added
        click("auswertung.Schaltflaeche7");
    });

    // The final -1 exports each sheet to its own file, named after the workbook and the sheet, as
    // in "form-Liste 1.csv".
    convert("form.xls", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
    // The first field is the cell with the SUM over E9:E200, so it matches only if the awards were
    // written inside that range.
    EXPECT_EQ(text_of_file("form-Abrechnung.csv").section(',', 0, 0).toInt(), awarded());
    // No space follows the comma: surname and first name have gone into two cells.
    EXPECT_THAT(text_of_file("form-Abrechnung.csv"), HasText("=Böhm & <Co>,Emil"));
    EXPECT_EQ(text_of_file("form-Liste 1.csv").count("H5_"), 10);
    EXPECT_EQ(text_of_file("form-Liste 2.csv").count("T3_11"), 1);
}

TEST_F(Year, RatingsAreRebuiltFromTheFifthTournamentOn)
{
    play_pairs(4);
    in_evaluations([&] { click("auswertung.Schaltflaeche4"); });
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("mindestens 5 Turniere")));

    play_pairs(1);
    const PaperTray& tray = PaperTray::put_on(desk());
    in_evaluations([&] {
        const QStringList names = listed("Schaltflaeche4", "cu_ausw.grid", "name");
        // A failed assertion leaves only this lambda, so in_evaluations still clicks Command1
        // afterwards.
        ASSERT_EQ(names.size(), 12);
        EXPECT_THAT(names.last(), HasText("A6"));

        click("auswertung.Schaltflaeche5");
        EXPECT_THAT(tray.last_text(), HasText(names.first()));

        choose("auswertung.comboplayer", "ErsterA3, Emil");
        click("auswertung.chkjustone");
        // One row for each of the five tournaments, as the partner was the same in all of them.
        EXPECT_EQ(listed("cmbshow", "cu_single.grid", "mit"), QStringList(5, "ZweiteA3, Zita"));
    });
}

TEST_F(Year, AGroupWhoseTableIsGoneListsNobodyElse)
{
    play_pairs(1);
    data().create<SpielerRow>(data().datapath(), "spgr_Jugend")->append({.name = "Jung, Jan", .dbv_nr = 7});
    in_evaluations([&] {
        // The table disappears only after the window has opened. Jugend can still be chosen, but
        // the player box must then stay empty rather than offer other players.
        ASSERT_TRUE(QFile::remove(datapath() + "spgr_Jugend.dbf"));
        choose("auswertung.Combo2", "Jugend");
        EXPECT_EQ(control<QComboBox>("auswertung.comboplayer").count(), 0);
        click("auswertung.cmbshow");
        click("auswertung.Schaltflaeche1");
        // Choosing the group and the two clicks make three notices.
        EXPECT_EQ(dialogs.notices, QStringList(3, "Die Spielertabelle ist nicht gültig"));
    });
}

} // namespace
} // namespace kovelmar::test
