/*
 * Runs the Python score server as a process of its own on the evening's data folder and checks
 * what the program makes of the rows it writes. The server stores only the North-South score of a
 * pairs result and puts a notice in the newscores queue; the program completes the row (400 gives
 * -400) or refuses it. An open play window reads the queue as advance() moves the clock; with none
 * open, whatever counts, prints or sends results has to read it first. Many tests therefore close
 * the play window, let the server write, and then click one button.
 */
#include "core/formats.h"
#include "devices/result_report.h"
#include "devices/score_server/queue.h"
#include "devices/score_server/shared_tables.h"
#include "driver/evening.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "platform/file.h"
#include "play/teams/team_entry.h"
#include "setup/entrants/numbering.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/matchers.h"
#include "support/pairs_event.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_results.h"
#include "xbase/table_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class ScoreServerEvening : public Evening {
protected:
    ScoreServerEvening()
    {
        // Two boards a round are behind the 4 * 2 results that the tests count: with nine pairs,
        // four tables play and one pair sits out.
        club().change_basics([](BasicsRow& basics) {
            basics.kvsmart = true;
            basics.p_runden = basics.t_runden = 1;
            basics.p_bpr = basics.t_bpr = 2;
        });
    }

    Group& group() { return application().tournament()->first_group(); }

    // Makes a new tournament and starts it, which opens the play window. `pairs` is the number of
    // entrant lines to fill, whatever the form: pairs, the pairs that make up the teams, or single
    // players.
    void start(const QString& form, int pairs, const QString& movement, int runden)
    {
        click("start.cmbneu");
        choose("teilnehm.turnierart", form);
        change_entrants(group(), [pairs](TeilnehmRow& line) {
            if (line.id <= pairs) {
                line.name1 = QString("Erster%1, Emil").arg(line.id);
                line.name2 = QString("Zweite%1, Zita").arg(line.id);
            }
        });
        setup::set_rounds(group(), runden);
        setup::choose_movement(group(), movement);
        // Pairs are numbered here, and a team event asks about a North-South pair on the way to
        // the start. An individual event needs neither, and an expected question that never came
        // would be wrong for it.
        if (group().form() == Form::pairs)
            setup::number_in_order(group());
        else if (group().form() == Form::teams)
            dialogs.expect_question("ein Nord/Süd-Paar festlegen", Answer::yes);
        dialogs.expect_question("starten?", Answer::yes);
        click("teilnehm.cmbstart");
    }

    /// Runs the server with a command while the director does `meanwhile` again and again. Returns its output.
    QString server(
        const QStringList& command, const Action& meanwhile = [] {})
    {
        QProcess process;
        process.start("python3", QStringList{source_path("tools/score_server/score_server.py"), datapath()} + command);
        // The director's action runs at least once, and again after each wait of a millisecond.
        // waitForFinished() also returns false for a process that has already ended, so the state
        // is asked too; without it the loop might not stop.
        do {
            meanwhile();
        } while (!process.waitForFinished(1) && process.state() != QProcess::NotRunning);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    void play_to_the_end()
    {
        server({"logon"});
        // The server plays one round at a time, and the two seconds let the play window take the
        // results and move on before the next round is written.
        for (int round = 1; round <= group().g_runden(); ++round) {
            server({"round", QString::number(round)});
            advance(2s);
        }
        ASSERT_EQ(group().state(), RunState::finished);
    }

    /// The first row of the round at a table with phones, which the absent pair's table has not.
    ResultRow first_played(int round)
    {
        const std::vector<ResultRow> rows = group().results();
        // The rows of the pair that sits out are dealt like others but get no result from a phone,
        // so they are passed over.
        const int absent = group().aussetzpaar();
        return *std::ranges::find_if(rows, [&](const ResultRow& row) {
            return row.round == round && row.pairns != absent && row.pairew != absent;
        });
    }

    /// A phone keys a board again, at the first table of the round that played it.
    void correct(const ResultPlace& place, const QString& contract, const QString& result, int score)
    {
        // The score is sent as given and not worked out from contract and result. Tests can
        // therefore send a contract that no play can make, or change the score alone.
        server({"correct", QString::number(place.round), QString::number(place.board), contract, result,
                QString::number(score)});
    }

    /// Nine pairs play to the end and the play window is shut; then a phone corrects the first board of the last round
    /// to 3 SA = (400), which is the row returned, as it stood before.
    ResultRow correct_once_play_has_ended()
    {
        start("Paarturnier", 9, "A", 9);
        play_to_the_end();
        dialogs.take_messages();
        // Order matters: with the play window shut, passing time no longer reads the queue. The
        // correction stays half written, North-South 400 beside the old East-West score, until the
        // test does something that has to read it.
        close_window("spiel_p");
        const ResultRow last = first_played(9);
        correct({.round = 9, .board = last.board}, "3 SA", "=", 400);
        return last;
    }
};

TEST_F(ScoreServerEvening, PairsScoreWhileTheDirectorCorrectsAndALatecomerJoins)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    advance(7s);
    EXPECT_GT(server({"news"}).section('\n', 0, 0).toInt(), 0) << "the clock runs from the first log-on";
    const ResultRow corrected = group().results().front();
    int corrections = 0;
    // The director rewrites the remarks of one row while the server writes the scores of the round
    // into the same table. Neither side may overwrite the other's work with an older copy.
    server({"round", "1"}, [&] {
        group().session().results().change(corrected,
                                           [&](ResultRow& row) { row.remarks = QString::number(++corrections); });
    });
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
    // The last remark equals the number of changes made, so none was lost, and the next check
    // shows that all eight results of the server arrived as well.
    EXPECT_EQ(group().results().front().remarks.toInt(), corrections);
    EXPECT_EQ(std::ranges::count(group().results(), -120, &ResultRow::resval_ew), 4 * 2);

    dialogs.expect_question("Paar am Aussetztisch hinzufügen?", Answer::yes);
    click("teilnehm.cmbrover");
    // The latecomer fills the place of the absent pair 10. The phones are told of the pair, then
    // to reload, and then that no pair is absent.
    EXPECT_EQ(server({"news"}).section('\n', 1), "misspair=10;\n/*reload*/\nmisspair=0;\n");
    EXPECT_EQ(group().entrants()[9].name1, "Nachzügler");

    // Twelve changes of the setting, but the news lists eight lines, four times 1 and 0. The
    // setting ends where it began, since twelve is even.
    for (int change = 0; change < 12; ++change)
        group().change([](TurnierRow& row) { row.leadcard = !row.leadcard; });
    EXPECT_EQ(server({"news"}).section('\n', 1), QString("leadcard=1;\nleadcard=0;\n").repeated(4));
}

TEST_F(ScoreServerEvening, APairsResultThatNoPlayCanHaveIsReportedOnceAndLeftOpen)
{
    start("Paarturnier", 9, "A", 9);
    // Reads the rows afresh at each call, because the copies taken before the server ran do not
    // change with the table.
    const auto round_1 = [&] {
        return group().session().results().select([](const ResultRow& row) { return row.round == 1; });
    };
    const std::vector<ResultRow> dealt = round_1();
    const ResultRow first_open = *std::ranges::find_if(dealt, &ResultRow::is_open);
    const int board = first_open.board;
    server({"logon"});
    // Ten tricks are needed for 4 P, so +10 would mean twenty of thirteen. The other boards of the
    // round get the server's usual 120.
    server({"round", "1", QString::number(board), "4 P", "+10", "920"});
    advance(2s);
    const std::vector<ResultRow> keyed = round_1();
    // Found again by id, since the row's contents are what may have changed.
    const ResultRow& wrong = *std::ranges::find(keyed, first_open.id, &ResultRow::id);
    const QString place = QString("Gruppe A, Tisch %1, Runde 1, Board %2").arg(wrong.table).arg(board);
    EXPECT_THAT(dialogs.top_notices,
                ElementsAre(AllOf(HasText("Fehler, Ergebnis nicht gültig: 4 P +10"), HasText(place))));
    EXPECT_TRUE(wrong.is_open());
    EXPECT_EQ(wrong.ns_ew + '|' + wrong.contract + '|' + wrong.result, "||");
    EXPECT_EQ(std::pair(wrong.resval_ns, wrong.resval_ew), std::pair(0, 0));
    // One of the eight results was refused, which leaves seven. The round display stays at 1
    // because that board is still owed.
    EXPECT_EQ(std::ranges::count(keyed, -120, &ResultRow::resval_ew), 4 * 2 - 1);
    EXPECT_EQ(text_of("spiel_p.spround"), "1");

    // The table keys the board again.
    advance(2s);
    server({"round", "1"});
    advance(2s);
    // Still the one notice from the first try: neither the two seconds in between nor the good
    // result brought it up again.
    EXPECT_EQ(dialogs.top_notices.size(), 1);
    EXPECT_EQ(std::ranges::count(round_1(), -120, &ResultRow::resval_ew), 4 * 2);
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
}

TEST_F(ScoreServerEvening, ARefusedCorrectionOfACountedResultClosesTheRanking)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    server({"round", "1"});
    advance(2s);
    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));

    const ResultRow counted = first_played(1);
    // The board already has a valid result that the open ranking has counted. The refusal empties
    // the row instead of bringing the old result back, so the ranking no longer matches the table.
    correct({.round = 1, .board = counted.board}, "4 P", "+10", 920);
    advance(2s);
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Fehler, Ergebnis nicht gültig: 4 P +10")));
    EXPECT_TRUE(group().session().results().get(counted).is_open());
    EXPECT_FALSE(is_open("ergebnis_p")) << "it counted the result that is gone";
}

TEST_F(ScoreServerEvening, AQueueRowOfARoundThatTheMovementLacksEndsNothing)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    const int open = group().results().front().id;
    // Two notices name a real row with a round beyond the nine of the movement, and the third
    // names a row id that does not exist. All of them have to be passed over without a message and
    // without ending the play.
    for (const auto& [id, round] : {std::pair(open, 10), std::pair(open, 99), std::pair(open + 1000, 1)}) {
        data()
            .open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")
            ->append({.id = id, .turnierid = group().turnierid(), .round = round, .section = 1});
    }
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "1");
    EXPECT_EQ(group().state(), RunState::running);
    EXPECT_THAT(dialogs.take_messages(), testing::IsEmpty());

    // The queue still works after the odd notices: a real round is counted and the display moves
    // on.
    server({"round", "1"});
    advance(2s);
    EXPECT_EQ(std::ranges::count(group().results(), -120, &ResultRow::resval_ew), 4 * 2);
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
}

TEST_F(ScoreServerEvening, APairsCorrectionAfterTheEndOfPlayIsCompletedBeforeAnythingCountsIt)
{
    start("Paarturnier", 9, "A", 9);
    play_to_the_end();
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Bitte jetzt weitere künstliche Scores")));
    const ResultRow last = first_played(9);
    const ResultPlace place{.round = 9, .board = last.board};
    // Fetches the row from the table at each call; `last` only serves to find it and keeps the
    // values from before the corrections.
    const auto stored = [&] { return group().session().results().get(last); };

    // The play window that is open reads on, and the ranking that counted the board no longer holds.
    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));
    correct(place, "3 SA", "=", 400);
    advance(2s);
    EXPECT_EQ(stored().resval_ew, -400);
    EXPECT_FALSE(is_open("ergebnis_p"));

    // Without it, "Ergebnis" in the entrants window reads first, and scores the board as one result.
    close_window("spiel_p");
    correct(place, "3 SA", "+1", 430);
    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("ergebnis_p"));
    EXPECT_EQ(stored().resval_ew, -430);
    // Each comparison gives its points to one side or the other, so the two scores add up to the
    // maximum only if the board was scored as one result.
    EXPECT_EQ(stored().mps_ns + stored().mps_ew, group().row().maxmps);

    close_window("ergebnis_p");
    correct(place, "3 SA", "+2", 460);
    click("teilnehm.cmb_spiel");
    EXPECT_EQ(stored().resval_ew, -460) << "before the play window shows it";

    close_window("spiel_p");
    correct(place, "3 SA", "+3", 490);
    // The notice lies in a file, so it outlives the program and is read once the tournament has
    // been opened again.
    restart();
    click("start.cmbfortsetzen");
    click("teilnehm.cmbstart");
    EXPECT_EQ(stored().resval_ew, -490);

    close_window("ergebnis_p");
    // Fourteen tricks do not exist. The row is emptied and reported by the click, and the seconds
    // that follow in the open play window must not report it a second time.
    correct(place, "7 SA", "+1", 2220);
    click("teilnehm.cmb_spiel");
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Fehler, Ergebnis nicht gültig: 7 SA +1")));
    EXPECT_TRUE(stored().is_open());
    advance(2s);
    EXPECT_EQ(dialogs.top_notices.size(), 1);
}

/// With or without phones logged on: the server's results alone start the clock.
class FailingQueue : public ScoreServerEvening, public testing::WithParamInterface<bool> {};

// Runs once with phones logged on and once without, since play_to_the_end() would log them on in
// either case.
TEST_P(FailingQueue, AfterTheEndOfPlayIsReportedOnceNotWithEverySecond)
{
    start("Paarturnier", 9, "A", 9);
    if (GetParam())
        server({"logon"});
    for (int round = 1; round <= group().g_runden(); ++round) {
        server({"round", QString::number(round)});
        advance(2s);
    }
    ASSERT_EQ(group().state(), RunState::finished);
    dialogs.take_messages();
    // A play window opened after the end no longer waits for the first phone.
    close_window("spiel_p");
    click("teilnehm.cmb_spiel");
    ASSERT_TRUE(is_open("spiel_p"));

    // A damaged queue is made anew; one that cannot be opened at all stays so.
    const QString queue = data().turniere() + "newscores.dbf";
    // A directory of the same name takes the place of the file, so the queue can neither be opened
    // nor written anew.
    ASSERT_TRUE(QFile::remove(queue) && QDir().mkdir(queue));

    // The phones are no longer looked for once the error is shown; a second dialog would fail the test.
    int shown = 0;
    when_modal("senderror", [&] {
        ++shown;
        click("senderror.cmbignore");
    });
    // Five seconds give the play window time for several tries, of which only the first may show
    // the dialog.
    advance(5s);
    EXPECT_EQ(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(, FailingQueue, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithPhonesLoggedOn" : "WithNoPhoneLoggedOn"; });

TEST_F(ScoreServerEvening, ACorrectionAfterTheEndOfPlayIsCompletedBeforeTheTournamentLeavesForAnotherComputer)
{
    const ResultRow last = correct_once_play_has_ended();

    const QTemporaryDir stick;
    dialogs.expect_file(stick.filePath("abend.dat"));
    // The export is the first thing since the correction that needs the results, so it has to read
    // the queue before it writes the file.
    click("start.cmbexport");
    const ResultRow exported = group().session().results().get(last);
    EXPECT_EQ(exported.resval_ns, 400);
    EXPECT_EQ(exported.resval_ew, -400) << "the transfer file carries no half-written row";
}

TEST_F(ScoreServerEvening, ACorrectionAfterTheEndOfPlayNeverLeavesWithARankingThatDoesNotCountIt)
{
    start("Paarturnier", 9, "A", 9);
    play_to_the_end();
    dialogs.take_messages();
    // The ranking is opened first and the play window closed after it, which leaves the ranking on
    // screen as it was before the corrections.
    click("spiel_p.cmb_ergebnis");
    close_window("spiel_p");
    const ResultRow last = first_played(9);
    const auto stored = [&] { return group().session().results().get(last); };
    PaperTray& tray = PaperTray::put_on(desk());
    const QString upload = datapath() + "export.sql";

    // Nothing reads the queue while the ranking shows, so each of its ways out reads it first.
    int score = 400;
    // The score grows by 30 on each pass, from 430 to 550, so the ranking on screen never counts
    // the row just written. Each button must then complete the row, close the ranking and put out
    // nothing; "Ergebnis" in the entrants window opens a new ranking for the next button.
    for (const char* button : {"cmbhomepage", "cmb_drucken", "cmbscoretab", "cmbprivscore", "cmburkunde"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(is_open("ergebnis_p"));
        QFile::remove(upload);
        score += 30;
        correct({.round = 9, .board = last.board}, "3 SA", "+1", score);
        click(QString("ergebnis_p.") + button);
        EXPECT_FALSE(is_open("ergebnis_p")) << "it does not count the correction";
        EXPECT_EQ(stored().resval_ew, -score);
        EXPECT_FALSE(QFile::exists(upload));
        EXPECT_THAT(tray.jobs, IsEmpty());
        click("teilnehm.cmbstart");
    }

    // No correction is waiting now, so the upload goes through and asks for the name of a copy.
    dialogs.expect_file(datapath() + "copy.sql");
    click("ergebnis_p.cmbhomepage");
    // The line expected in the upload holds board, round 9, both pairs, the score in tens (550
    // becomes 55) and the match points of both sides with one decimal.
    const QString board = QString(",%1,9,%2,%3,%4,%5,%6,")
                              .arg(last.board)
                              .arg(stored().pairns)
                              .arg(stored().pairew)
                              .arg(score / 10)
                              .arg(format_number_with_point(stored().mps_ns, 1))
                              .arg(format_number_with_point(stored().mps_ew, 1));
    EXPECT_TRUE(platform::read_file(upload).contains(board.toLatin1()));
}

TEST_F(ScoreServerEvening, ABoardKeyedAgainWhileTheDirectorIsAskedToExportWithoutItLeavesNoUpload)
{
    start("Paarturnier", 9, "A", 9);
    play_to_the_end();
    dialogs.take_messages();
    const ResultRow last = first_played(9);
    const ResultPlace place{.round = 9, .board = last.board};
    // The refused result leaves the board open, which is why the upload below asks whether to
    // export all the same.
    correct(place, "4 P", "+10", 920);
    advance(2s);
    ASSERT_THAT(dialogs.top_notices, ElementsAre(HasText("Fehler, Ergebnis nicht gültig: 4 P +10")));
    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));

    // The table keys the board again while the open play window reads on.
    const QString upload = datapath() + "export.sql";
    QFile::remove(upload);
    // Runs while the question is on screen. The correction and two seconds of the play window thus
    // fall between the click and the Yes, and the Yes applies to a ranking that has meanwhile gone
    // out of date.
    dialogs.while_showing = [&] {
        dialogs.while_showing = {};
        correct(place, "4 P", "=", 420);
        advance(2s);
    };
    dialogs.expect_question("Trotzdem exportieren?", Answer::yes);
    click("ergebnis_p.cmbhomepage");
    EXPECT_EQ(group().session().results().get(last).resval_ew, -420);
    EXPECT_FALSE(is_open("ergebnis_p"));
    EXPECT_FALSE(QFile::exists(upload)) << "its ranking does not count the board";
}

TEST_F(ScoreServerEvening, APairsCorrectionWhoseQueueIsDamagedIsCompletedAllTheSame)
{
    const ResultRow last = correct_once_play_has_ended();
    const QString queue = data().turniere() + "newscores.dbf";
    // Twenty bytes are fewer than the 32 of a dBASE file header, so nothing can be read from the
    // queue, and the notice of the correction is lost. The program has to find the half-written
    // row without it.
    platform::write_file_atomically(queue, platform::read_file(queue).left(20));

    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("ergebnis_p"));
    const ResultRow stored = group().session().results().get(last);
    EXPECT_EQ(stored.resval_ew, -400);
    EXPECT_EQ(stored.mps_ns + stored.mps_ew, group().row().maxmps) << "one result, not a split board";
}

TEST_F(ScoreServerEvening, WhatThePhonesSendDuringAPauseIsCountedAsOneResultAndTakenAfterIt)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    server({"round", "1"});
    advance(2s);
    click("spiel_p.chkpause");
    server({"round", "2"});
    advance(2s);
    // The results of round 2 lie in the table, but a pause keeps the window from moving on to
    // round 3.
    ASSERT_EQ(text_of("spiel_p.spround"), "2") << "the round waits for the pause to end";

    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));
    for (const ResultRow& row : group().results()) {
        // Rows without a score belong to the pair that sits out and have no points to compare.
        if (row.round == 2 && row.resval_ns != 0) {
            EXPECT_EQ(row.resval_ew, -row.resval_ns);
            EXPECT_EQ(row.mps_ns + row.mps_ew, group().row().maxmps) << "board " << row.board;
        }
    }

    // The ranking has already completed the rows of round 2; the play window must nevertheless
    // take them as played once the pause ends.
    click("spiel_p.chkpause");
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "3");
}

TEST_F(ScoreServerEvening, ATeamCorrectionAfterTheEndOfPlayIsTotalledBeforeTheRankingCountsIt)
{
    start("Teamturnier", 8, "RR parallel", 3);
    play_to_the_end();
    ASSERT_TRUE(is_open("ergebnis_t"));
    const std::vector<TeamScoreRow> rows = team_rows(group());
    // A team table mixes rows of single boards with one summary row for each match. The test
    // follows a board of round 3 and the summary of the match it belongs to.
    const TeamScoreRow board =
        *std::ranges::find_if(rows, [](const TeamScoreRow& row) { return !row.is_summary() && row.runde == 3; });
    const TeamScoreRow match = *std::ranges::find_if(
        rows, [&](const TeamScoreRow& row) { return row.is_summary() && is_same_match(row, board); });
    const auto stored = [&](const TeamScoreRow& row) { return group().session().team_all().get(row); };
    // Two boards of 2 IMPs each. A correction of one board changes its own part only, so the
    // totals below are 2 + 7 = 9, 2 + 8 = 10 and 2 + 9 = 11.
    EXPECT_EQ(stored(match).imps_h, 4);
    const double victory_points = stored(match).spielp_h;

    // 400 against 90 at the other table is worth 7 IMPs, and the open play window reads it at once.
    correct({.round = 3, .board = board.board}, "3 SA", "=", 400);
    advance(2s);
    EXPECT_EQ(stored(board).imps_h, 7);
    EXPECT_EQ(stored(match).imps_h, 9);
    EXPECT_GT(stored(match).spielp_h, victory_points);
    // The ranking that is open shows them.
    const QStringList teams = grid_column("ergebnis_t.grid_movement", "Team");
    // The grid is ordered by rank, so the row of the home team is looked up by its number.
    const int home_team = static_cast<int>(teams.indexOf(QString::number(match.home_ns)));
    EXPECT_EQ(cell("ergebnis_t.grid_movement", home_team, "Pu3"), format_number(stored(match).spielp_h, 2));

    // Without it, "Ergebnis" reads first.
    close_window("spiel_t");
    close_window("ergebnis_t");
    correct({.round = 3, .board = board.board}, "4 SA", "=", 430);
    click("teilnehm.cmbstart");
    // 430 against 90 is a difference of 340, worth 8 IMPs.
    EXPECT_EQ(stored(board).imps_h, 8);
    EXPECT_EQ(stored(match).imps_h, 10);
    ASSERT_TRUE(is_open("ergebnis_t"));

    // Nor does anything read while the ranking alone shows, so the upload reads first, and ranks anew.
    correct({.round = 3, .board = board.board}, "5 SA", "=", 460);
    dialogs.expect_file(datapath() + "copy.sql");
    click("ergebnis_t.Command3");
    // 460 against 90 is a difference of 370, worth 9 IMPs. Unlike the pairs ranking, which closes,
    // this window stays open and shows the new victory points.
    EXPECT_EQ(stored(match).imps_h, 11);
    EXPECT_EQ(cell("ergebnis_t.grid_movement", home_team, "Pu3"), format_number(stored(match).spielp_h, 2));
}

TEST_F(ScoreServerEvening, AGroupThatStartsAfterAnotherIsTheOneServed)
{
    click("start.cmbneu");
    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.id <= 16) {
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
        }
    });
    // The handler is set before the choice that opens the dialog. Its button moves part of the
    // sixteen pairs into the new group, so that each group fills four tables.
    when_modal("newgroup", [] { click("newgroup.cmbmove"); });
    choose("teilnehm.Optgruppe", "neu");
    Group& group_b = *group().session().group(2);
    // Group B goes through the loop last and is therefore the group that started last, which is
    // the one the server has to write for.
    for (Group* each : {&group(), &group_b}) {
        application().show_entrants(*each);
        setup::set_rounds(*each, 7);
        setup::choose_movement(*each, "A");
        setup::number_in_order(*each);
        dialogs.expect_question("starten?", Answer::yes);
        click("teilnehm.cmbstart");
        server({"logon"});
    }

    server({"round", "1"});
    advance(2s);
    const auto played = [](Group& each) {
        return std::ranges::count_if(each.results(), [](const ResultRow& row) { return !row.is_open(); });
    };
    // Four tables with two boards each in group B, and nothing in group A, although it is running
    // too.
    EXPECT_EQ(played(group_b), 4 * 2);
    EXPECT_EQ(played(group()), 0);
}

TEST_F(ScoreServerEvening, ATeamRoundIsTotalledFromThePhones)
{
    start("Teamturnier", 8, "RR parallel", 3);
    const auto last_row = group().session().team_all().rows().back();
    int corrections = 0;
    // As in the pairs event, the director keeps changing a row while the server writes into the
    // same table. The counter is cut to two digits, and the check afterwards cuts it in the same
    // way.
    server({"round", "1"}, [&] {
        group().session().team_all().change(
            last_row, [&](TeamScoreRow& row) { row.lc_h = QString::number(++corrections % 100); });
    });
    advance(2s);

    EXPECT_EQ(group().session().team_all().get(last_row).lc_h.toInt(), corrections % 100);
    for (const TeamScoreRow& match : team_group(group()).summaries())
        EXPECT_EQ(match.imps_h, match.runde == 1 ? 4 : 0);
    EXPECT_EQ(text_of("spiel_t.spround"), "2");
    EXPECT_TRUE(is_visible("spiel_t.Shape1"));
}

TEST_F(ScoreServerEvening, ATeamHalfThatNoPlayCanHaveIsReportedOnceAndLeftOpen)
{
    start("Teamturnier", 8, "RR parallel", 3);
    // 3 SA needs nine tricks, so -10 would mean fewer than none. Only this half of the board is
    // refused.
    server({"round", "1", "1", "3 SA", "-10", "-1000"});
    advance(2s);
    const std::vector<TeamScoreRow> rows = team_rows(group());
    const TeamScoreRow board_1 =
        *std::ranges::find_if(rows, [](const TeamScoreRow& row) { return row.board == 1 && row.runde == 1; });
    const QString place = QString("Gruppe A, Tisch %1, Runde 1, Board 1").arg(board_1.tisch_h);
    EXPECT_THAT(dialogs.top_notices,
                ElementsAre(AllOf(HasText("Fehler, Ergebnis nicht gültig: 3 SA -10"), HasText(place))));
    EXPECT_EQ(board_1.ns_ew_h + '|' + board_1.contract_h + '|' + board_1.result_h, "||");
    EXPECT_EQ(board_1.resval_h, 0);
    EXPECT_EQ(board_1.resval_v, 90) << "the other half stays";
    // One half alone cannot be compared, so neither side gets IMPs until the table has sent its
    // score again.
    EXPECT_EQ(board_1.imps_h + board_1.imps_v, 0);
    for (const TeamScoreRow& match : team_group(group()).summaries()) {
        if (match.runde == 1) {
            // A summary is marked "ok" once its match is complete. That holds for every match of
            // the round except the one with the refused half.
            EXPECT_EQ(match.contract_h, is_same_match(match, board_1) ? "" : "ok") << match.home_ns;
        }
    }
    EXPECT_EQ(text_of("spiel_t.spround"), "1");

    advance(2s);
    server({"round", "1"});
    advance(2s);
    // Counts the notice from the first try; the complete round that follows adds none.
    EXPECT_EQ(dialogs.top_notices.size(), 1);
    for (const TeamScoreRow& match : team_group(group()).summaries())
        EXPECT_EQ(match.imps_h, match.runde == 1 ? 4 : 0);
    EXPECT_EQ(text_of("spiel_t.spround"), "2");
}

TEST_F(ScoreServerEvening, AWindowThatOpensKeepsTheRowsOfGroupsThatPlayOrHaveEnded)
{
    const auto tournament = start_tournament(club());
    Group& group_b = start_group(*tournament, 1, "B");
    Group& group_c = start_group(*tournament, 1, "C");
    // An end time is what marks group C as ended. Its notices still matter, because they are taken
    // when it is next scored.
    group_c.change([](TurnierRow& row) { row.end_zeit = "22:00:00"; });
    const score_server::Queue queue_of_b(group_b);
    const score_server::Queue queue_of_c(group_c);
    for (const int section : {2, 3, 4})
        score_server::open_shared_table<score_server::NewScoreRow>(data(), "newscores")->append({.section = section});

    // Section A begins its queue anew while B is running and C has ended, and the notices of both
    // have to survive that.
    score_server::Queue(tournament->first_group()).begin_anew();
    EXPECT_TRUE(queue_of_b.has_results());
    EXPECT_TRUE(queue_of_c.has_results()) << "taken at its next scoring run";

    // Once no group awaits any, the queue begins empty.
    group_b.change([](TurnierRow& row) { row.running = false; });
    group_c.change([](TurnierRow& row) {
        row.running = false;
        row.end_zeit = {};
    });
    score_server::Queue(tournament->first_group()).begin_anew();
    EXPECT_EQ(data().open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")->rows().size(), 0);
}

/// A correction that the server writes while "Trotzdem exportieren?" is asked, into a row that is open since its
/// phone's first try was refused, with the play window closed.
TEST_F(ScoreServerEvening, ARowWrittenWhileTheDirectorIsAskedToExportLeavesNothing)
{
    struct Event {
        const char* form;
        int entrants;
        const char* movement;
        int runden;
        const char* window;
        const char* homepage;
    };
    // The pairs and the team event take the same path through different windows and buttons.
    for (const Event& event : {Event{"Paarturnier", 9, "A", 9, "ergebnis_p", "cmbhomepage"},
                               Event{"Teamturnier", 8, "RR parallel", 3, "ergebnis_t", "Command3"}}) {
        SCOPED_TRACE(event.form);
        start(event.form, event.entrants, event.movement, event.runden);
        play_to_the_end();
        const bool teams = group().form() == Form::teams;
        const int board = teams ? 1 : first_played(event.runden).board;
        const ResultPlace place{.round = event.runden, .board = board};
        correct(place, "4 P", "+10", 920);
        advance(2s);
        ASSERT_THAT(dialogs.top_notices, ElementsAre(HasText("Fehler, Ergebnis nicht gültig: 4 P +10")));
        dialogs.take_messages();
        close_window(teams ? "spiel_t" : "spiel_p");
        // A team event shows its ranking by itself at the end of play. It is closed here so that
        // in both forms the click below opens the ranking anew.
        if (is_open(event.window))
            close_window(event.window);
        click("teilnehm.cmbstart");
        ASSERT_TRUE(is_open(event.window));

        const QString upload = datapath() + "export.sql";
        QFile::remove(upload);
        // The server writes while the question is up, with no play window open to read it. The
        // export itself has to look again after the Yes.
        dialogs.while_showing = [&] {
            dialogs.while_showing = {};
            correct(place, "3 SA", "=", 400);
        };
        dialogs.expect_question("Trotzdem exportieren?", Answer::yes);
        click(QString(event.window) + '.' + event.homepage);
        EXPECT_FALSE(is_open(event.window));
        EXPECT_FALSE(QFile::exists(upload)) << "its ranking does not count the board";
        // The director has said Yes and gets no upload, so a message has to tell him that a result
        // came in.
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("eingetroffen")));
        application().t_init();
        // The notices collect over the whole test and are not emptied by take_messages(), so the
        // next pass would count this one's as well.
        dialogs.top_notices.clear();
    }
}

/// The queue that the server writes to is another file than the one that the play window opened.
TEST_F(ScoreServerEvening, APlayWindowReadsTheQueueThatStandsInTheFolderNow)
{
    const QString queue = data().turniere() + "newscores.dbf";
    const std::vector<std::pair<const char*, Action>> changes{
        {"deleted", [&] { QFile::remove(queue); }},
        {"cut", [&] { platform::write_file_atomically(queue, platform::read_file(queue).left(20)); }},
        {"made anew",
         [&] {
             // The same bytes in a new file: on POSIX a handle opened earlier goes on reading the
             // removed file and would miss what the server appends to the new one.
             const QByteArray bytes = platform::read_file(queue);
             QFile::remove(queue);
             platform::write_file_atomically(queue, bytes);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        start("Paarturnier", 9, "A", 9);
        play_to_the_end();
        dialogs.take_messages();
        change();
        // The play window meets the changed queue first, and the server writes only after that.
        advance(2s);
        const ResultRow last = first_played(9);
        correct({.round = 9, .board = last.board}, "3 SA", "=", 400);
        advance(2s);
        EXPECT_EQ(group().session().results().get(last).resval_ew, -400);
        application().t_init();
    }
}

/// An individual and a team event play on whatever becomes of the queue during play.
struct QueueDuringPlay {
    const char* form;
    int entrants;
    const char* movement;
    int runden;
    const char* round; ///< The round display of the play window.
};

// The order is that of the names in name_of(), which uses the value as an index.
enum class QueueChange { deleted, cut, made_anew };

class QueueOfAnotherForm : public ScoreServerEvening,
                           public testing::WithParamInterface<std::tuple<QueueDuringPlay, QueueChange>> {};

// The play window has already read from the queue in round 1, so it holds something that the
// change can make out of date.
TEST_P(QueueOfAnotherForm, DuringPlayTheRoundEndsWhateverBecameOfTheQueue)
{
    const auto& [event, change] = GetParam();
    const QString queue = data().turniere() + "newscores.dbf";
    start(event.form, event.entrants, event.movement, event.runden);
    server({"logon"});
    server({"round", "1"});
    advance(2s);
    ASSERT_EQ(text_of(event.round), "2");

    // The bytes are taken before the file goes. A deleted queue needs no further step, which is
    // why only the other two changes have a branch.
    const QByteArray bytes = platform::read_file(queue);
    QFile::remove(queue);
    if (change == QueueChange::cut)
        platform::write_file_atomically(queue, bytes.left(20));
    else if (change == QueueChange::made_anew)
        platform::write_file_atomically(queue, bytes);
    // Time passes between the change and round 2, so the window has to cope with the missing or
    // damaged queue by itself before new results arrive.
    advance(2s);
    server({"round", "2"});
    advance(2s);
    EXPECT_EQ(text_of(event.round), "3");
}

std::string name_of(const testing::TestParamInfo<std::tuple<QueueDuringPlay, QueueChange>>& info)
{
    // Test names may hold only letters, digits and underscores, and must differ within the suite.
    // Form and change together give six different names, such as "IndividualCut".
    static const std::array<std::string, 3> changes{"Deleted", "Cut", "MadeAnew"};
    return std::get<0>(info.param).form + changes.at(static_cast<std::size_t>(std::get<1>(info.param)));
}

// Two forms with three changes each make six runs.
INSTANTIATE_TEST_SUITE_P(
    , QueueOfAnotherForm,
    testing::Combine(testing::Values(QueueDuringPlay{"Individual", 12, "IA", 11, "spiel_p.spround"},
                                     QueueDuringPlay{"Teamturnier", 8, "RR parallel", 3, "spiel_t.spround"}),
                     testing::Values(QueueChange::deleted, QueueChange::cut, QueueChange::made_anew)),
    name_of);

TEST_F(ScoreServerEvening, WhatARankingMadeInAPauseDoesNotCountIsNeitherPrintedNorSent)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    server({"round", "1"});
    advance(2s);
    click("spiel_p.chkpause");
    PaperTray& tray = PaperTray::put_on(desk());
    const QString upload = datapath() + "export.sql";
    for (const char* button : {"cmb_drucken", "cmbhomepage"}) {
        SCOPED_TRACE(button);
        click("spiel_p.cmb_ergebnis");
        ASSERT_TRUE(is_open("ergebnis_p"));
        // Each pass has the server write a round that the ranking just opened cannot have counted:
        // round 2 before printing, round 3 before the upload. The pause keeps the play window from
        // taking either.
        server({"round", button == std::string("cmb_drucken") ? "2" : "3"});
        QFile::remove(upload);
        click(QString("ergebnis_p.") + button);
        EXPECT_FALSE(is_open("ergebnis_p")) << "it does not count the rows of the pause";
        EXPECT_THAT(tray.jobs, IsEmpty());
        EXPECT_FALSE(QFile::exists(upload));
    }
}

TEST_F(ScoreServerEvening, AQueueThatLacksAFieldIsMadeAnewNamingTheBoards)
{
    const ResultRow last = correct_once_play_has_ended();
    const QString queue = data().turniere() + "newscores.dbf";
    // Builds a queue with every field but the section, copies the waiting notices into it and puts
    // it in the place of the real one. The file is sound as a table and still not usable as a
    // queue.
    const auto without_section =
        xbase::TableFile::in_memory(score_server::NewScoreRow::layout().schema().without({"section"}));
    without_section->append_from(*xbase::TableFile::open(queue, xbase::Access::read_only));
    // Without a notice in it, the test would not show that the correction survives.
    ASSERT_GT(without_section->record_count(), 0);
    without_section->save_as(queue);

    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("ergebnis_p"));
    const ResultRow stored = group().session().results().get(last);
    EXPECT_EQ(stored.resval_ew, -400);
    EXPECT_EQ(stored.mps_ns + stored.mps_ew, group().row().maxmps) << "one result, not a split board";
}

TEST_F(ScoreServerEvening, ANewTournamentLeavesTheNoticesOfAnEndedOneForIt)
{
    correct_once_play_has_ended();
    const int ended = group().turnierid();
    // Counts the notices of the ended tournament that are not yet processed, reading the file at
    // each call.
    const auto waiting = [&] {
        return std::ranges::count_if(
            data().open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")->rows(),
            [&](const score_server::NewScoreRow& row) { return row.turnierid == ended && !row.processed; });
    };
    ASSERT_GT(waiting(), 0);

    // Opening a play window begins the queue anew, which must not throw away what another
    // tournament still has to read.
    start("Paarturnier", 9, "A", 9);
    ASSERT_TRUE(is_open("spiel_p"));
    EXPECT_GT(waiting(), 0);
}

// The notice of an ended tournament is lost with a queue that another tournament's window finds damaged: the ended one
// judges its rows by their sign when it is next counted, once.
TEST_F(ScoreServerEvening, AQueueDamagedUnderAnotherTournamentLeavesAnEndedOneToCompleteItsCorrection)
{
    const ResultRow last = correct_once_play_has_ended();
    const TurnierRow ended = group().row();
    start("Paarturnier", 9, "A", 9);
    ASSERT_TRUE(is_open("spiel_p"));
    const QString queue = data().turniere() + "newscores.dbf";
    platform::write_file_atomically(queue, platform::read_file(queue).left(20));
    // The window of the second tournament finds the cut queue and makes it anew, without the
    // notice of the first, which it cannot know.
    advance(2s);
    close_window("spiel_p");

    // The row is read again from the table, because the copy was taken before the queue was
    // damaged and lacks what has been stored in it since.
    application().get_turnier(data().turnier().get(ended));
    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("ergebnis_p"));
    const ResultRow stored = group().session().results().get(last);
    EXPECT_EQ(stored.resval_ew, -400);
    EXPECT_EQ(stored.mps_ns + stored.mps_ew, group().row().maxmps) << "one result, not a split board";
    // The mark is taken back after the rows have been judged, so this happens a single time.
    EXPECT_FALSE(group().row().lostnotice);
}

// A board that a phone corrects to one nobody bid or played leaves its East-West score as it stood; with the notice
// lost in a damaged queue, that row too is named anew and counted as the keyboard would store it.
TEST_F(ScoreServerEvening, ABoardCorrectedToNoContractIsCompletedThoughItsNoticeIsLost)
{
    for (const char* word : {"PASS", "NG"}) {
        SCOPED_TRACE(word);
        start("Paarturnier", 9, "A", 9);
        play_to_the_end();
        dialogs.take_messages();
        close_window("spiel_p");
        const ResultRow last = first_played(9);
        // The score sent is 0. A check that looks only for two scores of the same sign would not
        // notice the old East-West score beside it.
        correct({.round = 9, .board = last.board}, word, "", 0);
        const QString queue = data().turniere() + "newscores.dbf";
        platform::write_file_atomically(queue, platform::read_file(queue).left(20));

        click("teilnehm.cmbstart");
        ASSERT_TRUE(is_open("ergebnis_p"));
        const ResultRow stored = group().session().results().get(last);
        EXPECT_EQ(stored.contract, word);
        EXPECT_EQ(stored.resval_ew, 0) << "no half of the played board's score stays";
        // Closes this event and clears its messages, so the second word starts from the same
        // state.
        application().t_init();
        dialogs.take_messages();
    }
}

TEST_F(ScoreServerEvening, ATeamHalfCorrectedToPassedOutIsComparedThoughItsNoticeIsLost)
{
    start("Teamturnier", 8, "RR parallel", 3);
    play_to_the_end();
    // Both windows are closed, so nothing reads the correction before "Ergebnis" is clicked.
    close_window("spiel_t");
    close_window("ergebnis_t");
    const std::vector<TeamScoreRow> rows = team_rows(group());
    const TeamScoreRow board =
        *std::ranges::find_if(rows, [](const TeamScoreRow& row) { return !row.is_summary() && row.runde == 3; });
    // The board counted 2 IMPs for the home side before the correction, so the 0 below shows that
    // it was compared again.
    ASSERT_EQ(board.imps_h, 2);
    correct({.round = 3, .board = board.board}, "PASS", "", 0);
    const QString queue = data().turniere() + "newscores.dbf";
    platform::write_file_atomically(queue, platform::read_file(queue).left(20));

    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("ergebnis_t"));
    const TeamScoreRow stored = group().session().team_all().get(board);
    EXPECT_EQ(stored.imps_h, 0);
    // 0 against 90 is a difference of 90, worth 3 IMPs, which now go to the other side.
    EXPECT_EQ(stored.imps_v, 3) << "passed out against 90 at the other table";
}

// The director types the score of a half before its table's phone sends it; the other table's phone sends its half
// and the notice is lost with a damaged queue. The board is compared all the same.
TEST_F(ScoreServerEvening, AHalfSentBesideATypedScoreIsComparedThoughItsNoticeIsLost)
{
    start("Teamturnier", 8, "RR parallel", 3);
    server({"logon"});
    // The first two rounds are played out in full, so round 3 is the one on display when the
    // director types.
    for (const char* round : {"1", "2"}) {
        server({"round", round});
        advance(2s);
    }
    ASSERT_EQ(text_of("spiel_t.spround"), "3");
    const std::vector<TeamScoreRow> rows = team_rows(group());
    const TeamScoreRow board =
        *std::ranges::find_if(rows, [](const TeamScoreRow& row) { return !row.is_summary() && row.runde == 3; });
    // Typed while round 3 is open and before the server has written anything for it, so the board
    // has one half and no IMPs.
    play::TeamEntry(group()).key_score(board, Half::home, 150);
    ASSERT_EQ(group().session().team_all().get(board).imps_h, 0) << "the other half is still owed";

    server({"round", "3"});
    const QString queue = data().turniere() + "newscores.dbf";
    platform::write_file_atomically(queue, platform::read_file(queue).left(20));
    advance(2s);
    const TeamScoreRow stored = group().session().team_all().get(board);
    EXPECT_EQ(stored.resval_v, 90);
    // A difference of 60 is worth 2 IMPs. The comparison has to come from the two scores in the
    // row, since no notice names the board any more.
    EXPECT_EQ(stored.imps_h, 2) << "150 against 90";
}

} // namespace
} // namespace kovelmar::test
