/*
 * Plays whole pair events and sends their results out by the roads of the ranking window: printer,
 * web pages, upload, and a transfer file read back in the same folder or on another computer. The
 * transfer tests share one pattern: export, keep or damage the bytes, import from the start
 * window, and compare with what was noted before. A refused file has to leave the tournament list
 * as it was, and an accepted one has to rank the same. The file to pick or the answer to give is
 * set before the click that asks for it.
 */
#include "driver/result_evening.h"
#include "platform/file.h"
#include "support/pdf.h"
#include "support/transfer_parts.h"
#include "tournament/deals/deal_store.h"
#include "tournament/pairs/startscoren.h"

#include <QDir>
#include <QTemporaryDir>

namespace kovelmar::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

using Publishing = ResultEvening;

const QString grid = "ergebnis_p.grid_ergebnis";

TEST_F(Publishing, ATwoWinnerMitchellGoesOnPaperOnWebPagesAndToTheServer)
{
    const WebServer server;
    use(server);
    club().change_basics([](BasicsRow& basics) { basics.sendtdata = true; });
    Group& group = open_started({.entrants = 14, .movement = "Mitchell", .runden = 7});
    // The score rises with the number of East-West and falls with that of North-South: pair 2
    // against pair 9 gives 100 + 10 * 7 = 170. The tables therefore do not all score alike, and
    // there is something to rank.
    play_all_boards(group, [](const ResultRow& row) { return 100 + 10 * (row.pairew - row.pairns); });
    group.end_play();
    click("teilnehm.cmb_spiel");
    fill("spiel_p.spboard", "3");
    click("spiel_p.cmb_ergebnis");
    // Seven tables with 14 boards each make 98 rows, although only board 3 was chosen before the
    // ranking opened.
    EXPECT_THAT(grid_column("spiel_p.gridakt_runde", 0), SizeIs(7 * 14)) << "all rounds and boards";
    const QStringList north_south = grid_column(grid, "Paar");
    EXPECT_THAT(grid_column(grid, "CPs"), ElementsAre("14", "9", "6", "", "", "", ""));
    // So far only the North-South line has been shown. The upload carries both lines and is
    // clicked further down, after East-West has been chosen.
    EXPECT_FALSE(is_enabled("ergebnis_p.cmbdirekt"));

    choose("ergebnis_p.optnsow", "OW");
    const QStringList east_west = grid_column(grid, "Paar");
    EXPECT_THAT(east_west, AllOf(SizeIs(7), Each(Not(testing::AnyOfArray(north_south)))));
    EXPECT_THAT(text_of("ergebnis_p"), HasText("Ergebnisse - A OW "));
    screenshot("ergebnis_p", "ergebnis_p_mitchell");

    EXPECT_THAT(printed("cmb_drucken"), AllOf(HasText("1 " + east_west[0]), Not(HasText(north_south[0]))));
    // Once for each of the 14 boards that the pair played, even though East-West is the line on
    // show.
    EXPECT_EQ(printed("cmbscoretab").count(north_south[0]), 14);
    const QString cards = printed("cmbprivscore");
    EXPECT_EQ(cards.count("Platz "), 7);
    EXPECT_THAT(cards, AllOf(HasText(": " + east_west[0]), Not(HasText(": " + north_south[0]))));
    when_modal("prpreview", [] { close_window("prpreview"); });
    EXPECT_THAT(printed("cmburkunde"), HasText("errang das Paar\n" + east_west[0] + "\nden 1. Platz von 7 Paaren"));
    EXPECT_THAT(pdf_pages(tray.jobs.back()), SizeIs(3));

    click("ergebnis_p.cmbhtml");
    EXPECT_THAT(lines_of("ergebnis.html").join(""), HasText(east_west[6]));
    EXPECT_EQ(lines_of("boards.html").filter("Boardnummer").size(), 14);
    EXPECT_THAT(dialogs.take_messages(), SizeIs(1));

    click("ergebnis_p.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Ergebnisse dieses Turniers erfolgreich zum Server gesendet.",
                                                     "Turnierdaten zum Server gesendet."));
    const std::vector<WebRequest> requests = server.requests();
    ASSERT_THAT(requests, SizeIs(2));
    const QStringList upload = QString::fromLatin1(requests[0].files.at(0).content).split("\r\n");
    EXPECT_EQ(upload.at(6), "O");
    qsizetype position = 0;
    // The position is carried from pair to pair, so the names have to stand in ranking order, the
    // East-West line before the North-South line. A name that is absent or comes too early gives
    // -1 and ends the test.
    for (const QString& pair : east_west + north_south) {
        position = upload.at(8).indexOf(pair, position);
        ASSERT_GE(position, 0) << pair.toStdString();
    }
    EXPECT_THAT(requests[1].files.at(0).name, HasText("exportid77."));
}

TEST_F(Publishing, AScoredTournamentIsTheSameOnAnotherComputerAndASpoiltFileChangesNothing)
{
    const QTemporaryDir stick;
    const QString file = stick.filePath("abend.dat");
    const auto decline_analysis_and_show_result = [this] {
        dialogs.expect_question("Double Dummy", Answer::no);
        click("teilnehm.cmb_ergebnis");
        focus("ergebnis_p");
    };
    Group& group = open_played({.entrants = 8, .runden = 7});
    rename(group, 2, "Weiß, Jörg", "O'Neil, Pat");
    DealStore(data(), group.turnierid())
        .store(1, "AKDBT98765432...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432");
    group.end_play();
    decline_analysis_and_show_result();
    // Gathers entrants, results, deals and ranking so that two groups compare in one step. The
    // deals are looked up under the group's own id, which is 2 instead of 1 after the second
    // import.
    const auto all_of = [this](const Group& each) {
        return std::tuple(each.entrants(), each.results(), DealStore(data(), each.turnierid()).deals(),
                          stored_ranking(each));
    };
    const auto exported = all_of(group);
    const QStringList percentages = grid_column(grid, "Prozent");
    dialogs.expect_file(file);
    click("ergebnis_p.cmbexport");

    move_to_new_computer();
    const QByteArray whole = platform::read_file(file);
    // Cut short at the end, overwritten in its first 32 bytes, and no transfer file at all.
    for (const QByteArray& spoilt :
         {whole.chopped(20), QByteArray(whole).replace(0, 32, QByteArray(32, '?')), QByteArray("Einkaufsliste")}) {
        platform::write_file_atomically(stick.filePath("spoilt.dat"), spoilt);
        // Listed before the import and compared after it, so a table file that a refused import
        // left behind would show.
        const QStringList files_before = QDir(data().turniere()).entryList();
        dialogs.expect_file(stick.filePath("spoilt.dat"));
        click("start.cmbimport");
        EXPECT_THAT(dialogs.take_messages(), SizeIs(1));
        EXPECT_EQ(QDir(data().turniere()).entryList(), files_before);
        EXPECT_TRUE(data().turnier().rows().empty());
    }

    for (const int key : {1, 2}) {
        application().t_init();
        dialogs.expect_file(file);
        click("start.cmbimport");
        // The first import finds id 1 free and says nothing. The second finds it taken, gets id 2
        // and reports that, hence key - 1 messages.
        EXPECT_EQ(dialogs.take_messages().filter("Neue Turnierid: ").size(), key - 1);
        click("start.cmbfortsetzen");
        Group& imported = application().tournament()->first_group();
        EXPECT_EQ(imported.turnierid(), key);
        EXPECT_TRUE(all_of(imported) == exported);
        decline_analysis_and_show_result();
        EXPECT_EQ(grid_column(grid, "Prozent"), percentages);
        close_window("teilnehm");
        EXPECT_FALSE(is_open("ergebnis_p"));
    }
}

TEST_F(Publishing, APenalisedEveningRanksTheSameInTheSameFolderAndOnAnotherComputer)
{
    const QTemporaryDir stick;
    const QString file = stick.filePath("abend.dat");
    Group& group = open_played({.entrants = 8, .runden = 7});
    penalise(group, 1, 1, 100);
    group.end_play();
    const auto ranked = [] {
        click("teilnehm.cmb_ergebnis");
        focus("ergebnis_p");
        return std::tuple(grid_column(grid, "Paar"), grid_column(grid, "Prozent"), grid_column(grid, "CPs"));
    };
    const auto at_home = ranked();
    // Without this the comparison below would prove little: if pair 1 won in spite of its penalty,
    // an import that lost the penalty could still rank alike.
    ASSERT_NE(std::get<0>(at_home).front(), "ErsterA1, Emil - ZweiteA1, Zita") << "the penalty decides the winner";
    dialogs.expect_file(file);
    click("ergebnis_p.cmbexport");

    // The same folder comes first, while it still holds the original as id 1, so the import
    // becomes id 2 and says so. The new computer has no tournament yet, and no new id is reported.
    for (const bool same_folder : {true, false}) {
        SCOPED_TRACE(same_folder ? "same folder" : "another computer");
        if (same_folder)
            application().t_init();
        else
            move_to_new_computer();
        dialogs.expect_file(file);
        click("start.cmbimport");
        EXPECT_EQ(dialogs.take_messages(), same_folder ? QStringList("Neue Turnierid: 2") : QStringList());
        click("start.cmbfortsetzen");
        EXPECT_EQ(ranked(), at_home);
        close_window("teilnehm");
    }
}

// Each of these files once arrived without a word and without its penalties, which changed the ranking.
TEST_F(Publishing, ATransferFileWhosePenaltiesCannotBeTrustedIsRefusedAndChangesNothing)
{
    const QTemporaryDir stick;
    const QString file = stick.filePath("abend.dat");
    Group& group = open_played({.entrants = 8, .runden = 7});
    penalise(group, 2, 1, 25);
    penalise(group, 5, 1, 50);
    group.end_play();
    const auto ranked = [] {
        click("teilnehm.cmb_ergebnis");
        focus("ergebnis_p");
        return std::pair(grid_column(grid, "Paar"), grid_column(grid, "Prozent"));
    };
    const auto at_home = ranked();
    dialogs.expect_file(file);
    click("ergebnis_p.cmbexport");
    const QByteArray sound = platform::read_file(file);
    application().t_init();

    // The first three are refused as a damaged penalty section. The last keeps the section whole
    // and only makes a value negative, so its message can name the entrant concerned.
    const std::pair<Damage, QString> damages[] = {
        {retyped("###;s**"), "Beschädigt: Strafpunktedatei"},
        {changed("###;s**", "turnierid", 7), "Beschädigt: Strafpunktedatei"},
        {moved("###;s**", "###;p**"), "Beschädigt: Strafpunktedatei"},
        {changed("###;s**", "prozent", -50), "Ungültig: Strafpunkte für Nr. 2 der Gruppe A (nur positive Werte)"},
    };
    const QStringList list = grid_column("start.grid_turnier", 0);
    for (const auto& [damage, message] : damages) {
        SCOPED_TRACE(message.toStdString());
        // The damage is done to the exported bytes held in memory, because the file itself is
        // overwritten on each pass and one damage must not add to the last.
        platform::write_file_atomically(file, damaged(sound, damage));
        dialogs.expect_file(file);
        click("start.cmbimport");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText(message)));
        EXPECT_EQ(grid_column("start.grid_turnier", 0), list);
    }
    // No import has succeeded, so this opens the original, which must still have its penalties.
    click("start.cmbfortsetzen");
    EXPECT_EQ(ranked(), at_home);
}

// Each of these files once arrived without a word: a tournament of a form that no window knows, which "Fortsetzen" then
// ended the program with, and one of another session than the first, which the list never showed.
TEST_F(Publishing, ATransferFileOfATournamentThatNoWindowCouldOpenIsRefused)
{
    const QTemporaryDir stick;
    const QString file = stick.filePath("abend.dat");
    open_played({.entrants = 8, .runden = 7}).end_play();
    click("teilnehm.cmb_ergebnis");
    focus("ergebnis_p");
    dialogs.expect_file(file);
    click("ergebnis_p.cmbexport");
    const QByteArray sound = platform::read_file(file);
    move_to_new_computer();

    // One field is changed at a time, to a value on either side of the valid ones, so a refusal
    // can be put down to that value.
    for (const auto& [field, value] : {std::pair("t_form", 0), {"t_form", 7}, {"durchgang", 0}, {"durchgang", 2}}) {
        SCOPED_TRACE(std::string(field) + " " + std::to_string(value));
        platform::write_file_atomically(file, damaged(sound, changed("###;u**", field, value)));
        dialogs.expect_file(file);
        click("start.cmbimport");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Beschädigt: Turnierdaten")));
        EXPECT_TRUE(data().turnier().rows().empty());
    }
    // The same folder accepts the unchanged bytes, so the refusals were due to the changed field
    // and left nothing in the way.
    platform::write_file_atomically(file, sound);
    dialogs.expect_file(file);
    click("start.cmbimport");
    click("start.cmbfortsetzen");
    EXPECT_TRUE(is_open("teilnehm"));
}

} // namespace
} // namespace kovelmar::test
