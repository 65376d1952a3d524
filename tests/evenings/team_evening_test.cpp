#include "devices/bridgemate/bmpro.h"
#include "devices/score_server/shared_tables.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "support/stand_in.h"
#include "support/team_event.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_results.h"
#include "tournament/transfer/transfer.h"
#include "ui/look.h"

#include <QWidget>

#include <set>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const QString grid = "spiel_t.gridakt_runde";
const QString pairing = "t_paarung.Grid1";

// Names without a value count on from the one before, so home_contract is 3, home_imps 7 and
// visiting_contract 13. Columns 4 and 5 have no name: a typed contract goes on to its declarer and
// then its result, so the home result is reached as home_contract + 2.
enum Column {
    home_team = 2,
    home_contract,
    home_score = 6,
    home_imps,
    home_points,
    boards,
    visiting_points,
    visiting_imps,
    visiting_score,
    visiting_contract
};

class TeamEvening : public Evening {
protected:
    // Looks the group up on each call, because a restart leaves no tournament open until
    // get_turnier has run again. Call it only while one is open.
    Group& group() { return application().tournament()->first_group(); }

    void enter(const TeamPlan& plan)
    {
        key_row = enter_teams(club(), plan)->first_group().row();
        application().get_turnier(key_row);
        settle();
    }

    // Queues the questions in the order in which the start asks them. The one about the server
    // comes only with terminals, and the one about starting only for a group that has not been
    // started, so a resumed one passes false.
    void press_start(bool first_time = true)
    {
        if (club().basics().bridgemate)
            dialogs.expect_question("Server kann nicht gefunden", Answer::yes);
        if (first_time)
            dialogs.expect_question("Jetzt starten?", Answer::yes);
        click("teilnehm.cmbstart");
    }

    void start(const TeamPlan& plan)
    {
        enter(plan);
        press_start();
    }

    // Needs enter() to have run, since the row kept there is all that leads back to the
    // tournament.
    void resume_after_power_cut()
    {
        restart();
        application().get_turnier(key_row);
        settle();
        press_start(false);
    }

    /// Types 23:13 for the home team of each of these rows.
    void type_totals(int first_row, int count)
    {
        // One click is enough: after the visiting IMPs Enter moves to the home IMPs of the next
        // row, so the rows must follow each other without a gap.
        click_cell(grid, first_row, home_imps);
        for (int row = 0; row < count; ++row)
            type("23{Enter}13{Enter}");
    }

    // A copy, so it outlasts the restart that closes the tournament it came from.
    TurnierRow key_row;
};

TEST_F(TeamEvening, ARoundRobinByHandSurvivesABreakBetweenRounds)
{
    start({.bpr = 2});
    EXPECT_THAT(dialogs.questions.back().text, HasText("4 Tischen.\nGespielt werden 3 Runden mit je 2 Boards.\n"
                                                       "Movement: Round Robin parallel"));
    EXPECT_EQ(text_of("t_paarung.lblrunde"), "Runde 1  Gruppe A");
    advance(2s);
    EXPECT_FALSE(is_open("t_paarung") || is_checked("spiel_t.chkpaarung"));

    type_totals(0, 1);
    // Read while the row still stands for a whole match and shows a range of boards; its font is
    // compared below with that of a single board.
    const QFont range = cell_font(grid, 0, boards);
    EXPECT_TRUE(header_font(grid, boards).bold());
    click("spiel_t.chkshowall");
    EXPECT_FALSE(header_font(grid, boards).bold());
    EXPECT_LT(range.pointSizeF(), cell_font(grid, 3, boards).pointSizeF());
    click_cell(grid, 3, home_score);
    // Scores are typed without their last zero and with the sign behind: 42 is 420, and after
    // Enter has gone down to row 4, 11- is -110.
    type("42{Enter}11-");
    click_cell(grid, 3, visiting_contract);
    type("4p{Enter}n{Enter}+1{Enter}");
    // The visitors' 4 P +1 is worth 450 against 420, and a difference of 30 gives 1 IMP. The match
    // in row 5 has no victory points yet, as its second board lacks a score.
    EXPECT_EQ(cell(grid, 3, visiting_imps), "1");
    EXPECT_EQ(cell(grid, 5, visiting_points), "");
    click_cell(grid, 4, visiting_score);
    type("10{Enter}{F2}{Enter}");
    EXPECT_EQ(cell(grid, 4, home_score) + cell(grid, 4, visiting_score), "-110100");
    // Board two is -110 against 100, a difference of 210 or 5 IMPs, which with the 1 IMP of the
    // first board makes 6.
    EXPECT_EQ(cell(grid, 5, visiting_imps), "6");
    screenshot("spiel_t", "spiel_t_boards");

    PaperTray& tray = PaperTray::put_on(desk());
    // Set up before the click, because that click brings up the modal preview.
    when_modal("prpreview", print_from_preview);
    click("spiel_t.contnavi.cmb_drucken");
    EXPECT_THAT(tray.last_text(), HasText("4 P N +1"));

    click("spiel_t.cmbnext");
    // Taken after the step to round 2, so that the comparison covers only the power cut and the
    // opening of the result.
    const std::vector<TeamScoreRow> before = team_rows(group());
    resume_after_power_cut();
    EXPECT_EQ(text_of("spiel_t.spround"), "2");
    click("t_paarung.cmbclose");
    click("spiel_t.contnavi.cmb_ergebnis");
    EXPECT_EQ(team_rows(group()), before);
    EXPECT_EQ(group().state(), RunState::running);
}

TEST_F(TeamEvening, FiveTeamsPlayTheLibrarysRoundRobinToItsEnd)
{
    start({5, "RR AWLM Std.", 4, 4});
    EXPECT_THAT(text_of("t_paarung.lblowpaare"), HasText("Ost/West-Paare gehen"));
    screenshot("t_paarung", "t_paarung_round_robin");
    for (int round = 1; round <= 4; ++round) {
        click("t_paarung.cmbclose");
        type_totals(0, 5);
        // Read before the click, since the last round's label is gone once play has ended.
        EXPECT_EQ(text_of("spiel_t.cmbnext"), round == 4 ? "Ausrechnen" : "Nächste Runde");
        click("spiel_t.cmbnext");
    }
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_FALSE(is_visible("spiel_t.cmbnext") || is_open("t_paarung"));
    // Five teams that each meet the other four make 5 * 4 / 2 = 10 matches.
    EXPECT_THAT(grid_column(grid, home_team), testing::AllOf(testing::SizeIs(10), testing::Contains("1")));
    EXPECT_EQ(focused(), grid);
}

TEST_F(TeamEvening, ASwissByHandWaitsForEveryMatchAndPairsOnAfterABreak)
{
    start({8, "Schweizer", 3});
    advance(5s);
    click("t_paarung.cmbclose");
    // Leaves the fourth match, 4 against 8, without a result, which is what the refusal below
    // names.
    type_totals(0, 3);
    EXPECT_EQ(cell(grid, 0, home_points) + " : " + cell(grid, 0, visiting_points), "13,78 : 6,22");
    EXPECT_EQ(cell_colour(grid, 3, home_team), colour::rgbachtung);

    click("spiel_t.contnavi.cmb_ergebnis");
    click("spiel_t.cmbnext");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es fehlen noch Ergebnisse (4 gegen 8).")));

    type_totals(3, 1);
    // Round 1 is now complete, but the next round has not been asked for again: the pairing of
    // round 2 has to come from resuming.
    resume_after_power_cut();
    EXPECT_EQ(text_of("t_paarung.lblrunde"), "Runde 2  Gruppe A");
    EXPECT_EQ(grid_column(pairing, "Team 1").size(), 4);
    EXPECT_TRUE(DataFolder::has_table(datapath(), "backup1"));
}

TEST_F(TeamEvening, EnterGoesDownTheBoardsAndTheClockComesAndGoes)
{
    start({.bpr = 2});
    click("t_paarung.cmbclose");
    click("spiel_t.chkshowall");
    click_cell(grid, 0, home_imps);
    type("0{Enter}5{Enter}{Down}12{Enter}{Enter}");
    // With two boards a match, rows 0 and 1 are the boards of the first match and row 2 is its
    // total.
    EXPECT_EQ(cell(grid, 2, home_imps) + ':' + cell(grid, 2, visiting_imps), "12:5");

    click_cell(grid, 5, boards);
    EXPECT_EQ(text_of("spiel_t.contteilung.spboard"), "3");

    click("spiel_t.cmbuhr");
    const QString full_time = text_of("spiel_t.lblrestzeit");
    advance(3s);
    EXPECT_NE(text_of("spiel_t.lblrestzeit"), full_time);
    click("spiel_t.cmbreset");
    fill("spiel_t.spround", "3");
    advance(2s);
    // Two more seconds have passed since the reset, so an unchanged time shows that the clock
    // stands still.
    EXPECT_EQ(text_of("spiel_t.lblrestzeit"), full_time);
    EXPECT_EQ(text_of("spiel_t.cmbnext"), "Ausrechnen");
    click("spiel_t.lblrestzeit");
    EXPECT_TRUE(is_visible("spiel_t.cmbuhr") && !is_visible("spiel_t.chkpause"));

    click("spiel_t.chkpaarung");
    advance(5s);
    EXPECT_EQ(text_of("t_paarung.lblrunde"), "Runde 3  Gruppe A");
}

TEST_F(TeamEvening, AResumedRoundRobinKeepsTheServerAndLoadsTheRoundThatWasDue)
{
    StandIn stand_in(club());
    start({.bpr = 2});
    stand_in.await("uploaded");
    stand_in.key({"round 1"});
    advance(1s);
    EXPECT_EQ(text_of("t_paarung.lblrunde"), "Runde 2  Gruppe A");

    // Round 2 is complete, but the power fails before round 3 is loaded.
    for (const TeamScoreRow& match : team_group(group()).summaries()) {
        if (match.runde == 2)
            play_match(group(), match.home_ns, match.visit_ns, 5, 0);
    }
    bridgemate::end_bmpro();
    resume_after_power_cut();
    // A first start launches the control program with /s, as the seven-team Swiss checks; a
    // resumed one must leave it out.
    EXPECT_THAT(stand_in.await("launch"), testing::Not(HasText(" /s")));
    // The terminals know the round in play as their round 1, so this keys round 3 of the
    // tournament, the last one.
    stand_in.key({"wait 1", "round 1"});
    advance(1s);
    EXPECT_EQ(group().state(), RunState::finished);
}

TEST_F(TeamEvening, WhatThePhonesSendIsTakenAlsoWhileTheTerminalsPlay)
{
    StandIn stand_in(club());
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    start({.bpr = 2});
    stand_in.await("uploaded");

    // The score server has stored both halves of a board of round 1, and names the second in its queue.
    const std::vector<TeamScoreRow> rows = team_rows(group());
    const TeamScoreRow board =
        *std::ranges::find_if(rows, [](const TeamScoreRow& row) { return row.board == 1 && row.runde == 1; });
    // Sets the scores but no IMPs, so that the 10 expected below can only come from the program:
    // 420 against -50 is a difference of 470.
    group().session().team_all().change(board, [](TeamScoreRow& row) {
        row.contract_h = row.contract_v = "4 P";
        row.ns_ew_h = row.ns_ew_v = "N";
        row.result_h = "=";
        row.result_v = "-1";
        row.resval_h = 420;
        row.resval_v = -50;
    });
    data()
        .open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")
        ->append({.id = board.id, .turnierid = group().turnierid(), .round = 1, .section = 1});
    advance(1s);
    EXPECT_EQ(group().session().team_all().get(board).imps_h, 10);
}

TEST_F(TeamEvening, ARestartBeginsAgainWithNothing)
{
    start({});
    click("t_paarung.cmbclose");
    // No cell is clicked first: once the pairing is closed, the keys go to the IMPs of the first
    // match.
    type("23{Enter}13{Enter}");
    EXPECT_GT(team_group(group()).standings().front().punkte, 10);
    EXPECT_TRUE(turnierexport(club(), {.zumturnier = key_row.id, .silent = true}).path);
    close_window("spiel_t");

    focus("teilnehm.cmbstart");
    dialogs.expect_question("alle bisherigen Ergebnisse", Answer::yes);
    click("teilnehm.cmbneustart");
    press_start();
    EXPECT_THAT(grid_column(grid, home_points), ElementsAre("", ""));
    EXPECT_THAT(team_group(group()).standings(),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Field(&TeamStandingRow::punkte, 0))));
}

TEST_F(TeamEvening, AStartWithoutMatchesLeavesTheGroupUnstarted)
{
    enter({});
    // Changed only after the tournament has been opened, so that it is the start that meets the
    // unknown movement.
    group().change([](TurnierRow& row) { row.movement = "RR unbekannt"; });
    press_start();
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Fehler im Movement!"));
    EXPECT_EQ(group().state(), RunState::not_running);
    EXPECT_FALSE(is_open("spiel_t"));
}

TEST_F(TeamEvening, SevenTeamsPlayASwissWithBridgemates)
{
    StandIn stand_in(club());
    start({7, "Schweizer", 4});
    EXPECT_THAT(stand_in.await("/f:"), HasText("/s"));
    // With seven teams, 3, 4 and 5 play each other in a triangle over two rounds, while 1 and 2
    // have an opponent each: five rows, and at eight boards each the numbers run to 40.
    EXPECT_THAT(grid_column(pairing, "Team 1"),
                ElementsAre("3 NS Nord3/Süd3", "4 NS Nord4/Süd4", "5 NS Nord5/Süd5", "1  Nord1/Süd1", "2  Nord2/Süd2"));
    EXPECT_THAT(grid_column(pairing, "Boards"), ElementsAre("1-8", "9-16", "17-24", "25-32", "33-40"));
    screenshot("t_paarung");

    // The first result starts the clock, eight minutes in.
    const int minutes = text_of("spiel_t.lblrestzeit").section(u':', 0, 0).toInt();
    stand_in.key({"logon", "random 1 1 1 25"});
    advance(1s);
    EXPECT_FALSE(is_open("t_paarung") || is_checked("spiel_t.chkpause"));
    EXPECT_EQ(text_of("spiel_t.lblrestzeit"), QString("%1:00").arg(minutes - 8));
    screenshot("spiel_t");

    stand_in.key({"round 1"});
    advance(1s);
    EXPECT_EQ(text_of("t_paarung.lblmischen"), "Nicht mischen an den Tischen: 3,4,5");
    stand_in.await("update 1 7");

    // A correction of round 1 makes no round, and the terminals' results outlast a power cut.
    stand_in.key({R"(result 1 3 1 1 N "7 NT" =)"});
    advance(1s);
    EXPECT_EQ(last_paired_round(group()), 2);
    EXPECT_TRUE(is_checked("spiel_t.chkpause"));
    // No time passes between these results and the power cut, so they are still waiting at the
    // terminals when play resumes.
    stand_in.key({"round 2"});
    resume_after_power_cut();

    // The pause lets the control program take up the new round first.
    for (const int round : {2, 3, 4}) {
        EXPECT_EQ(text_of("spiel_t.spround"), QString::number(round));
        stand_in.key({"wait 1", "round 1"});
        // In the second round of a triangle its matches are the terminals' round 2, while the
        // others are round 1. Round 2 of the tournament needs this as well, but had it keyed
        // before the power cut.
        if (round == 4)
            stand_in.key({"round 2"});
        advance(1s);
    }

    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_TRUE(is_open("ergebnis_t"));
    EXPECT_EQ(grid_column(grid, boards).size(), 14);
    double points = 0;
    for (const TeamStandingRow& team : team_group(group()).standings()) {
        std::set<int> opponents;
        for (int round = 1; round <= 4; ++round)
            opponents.insert(team.round(round).gegner);
        // Four different opponents in four rounds, none of them 0, mean that no team met another
        // twice or sat out.
        EXPECT_TRUE(opponents.size() == 4 && !opponents.contains(0));
        points += team.punkte;
    }
    // Each match shares out 20 points, as in 13,78 : 6,22, so 7 * 4 / 2 = 14 matches give 280. The
    // tolerance is for adding up fractions.
    EXPECT_NEAR(points, 14 * 20, 0.001);
}

TEST_F(TeamEvening, AResultThatNoContractOfThatLevelCanHaveIsRefused)
{
    start({.bpr = 2});
    click("t_paarung.cmbclose");
    click("spiel_t.chkshowall");
    click_cell(grid, 0, home_contract);
    // Four spades need ten tricks, so +3 is the most that thirteen allow. It scores 420 + 90 = 510
    // below.
    type("4p{Enter}n{Enter}+7{Enter}");
    EXPECT_THAT(dialogs.notices, ElementsAre(HasText("Ergebnis nicht gültig")));
    EXPECT_EQ(cell(grid, 0, home_score), "");

    type("{Escape}");
    click_cell(grid, 0, home_contract + 2);
    type("+3{Enter}");
    EXPECT_EQ(cell(grid, 0, home_score), "510");

    click_cell(grid, 1, home_contract);
    // One no trump needs seven tricks and can fail by seven at most. West's -7 gives the home
    // North-South 7 * 50 = 350.
    type("1sa{Enter}w{Enter}-8{Enter}{Escape}");
    click_cell(grid, 1, home_contract + 2);
    type("-7{Enter}");
    EXPECT_EQ(dialogs.notices.size(), 2);
    EXPECT_EQ(cell(grid, 1, home_score), "350");
}

TEST_F(TeamEvening, AContractEmptiedInTheGridLeavesItsScoredMatchOpen)
{
    start({.bpr = 2});
    click("t_paarung.cmbclose");
    click("spiel_t.chkshowall");
    click_cell(grid, 0, home_contract);
    type("3sa{Enter}n{Enter}={Enter}");
    click_cell(grid, 0, visiting_contract);
    type("3sa{Enter}n{Enter}-1{Enter}");
    click_cell(grid, 1, home_contract);
    type("2p{Enter}n{Enter}={Enter}");
    click_cell(grid, 1, visiting_contract);
    type("2p{Enter}n{Enter}={Enter}");
    const TeamScoreRow match = team_group(group()).summaries().front();
    // Reads the match afresh on each call, because the row copied above does not follow later
    // changes.
    const auto summary = [&] {
        const TeamScoreRow row = group().session().team_all().get(match);
        return QString("%1|%2 %3:%4").arg(row.contract_h, row.contract_v).arg(row.imps_h).arg(row.imps_v);
    };
    // Board 1 is 400 against -50, a difference of 450 or 10 IMPs, and board 2 is level.
    ASSERT_EQ(summary(), "ok|ok 10:0");

    click_cell(grid, 0, visiting_contract);
    type("{Backspace}{Enter}");
    EXPECT_EQ(cell(grid, 0, visiting_contract), "");
    // Without the visitors' contract board 1 no longer counts, which leaves only the level board
    // 2, and the visiting half loses its ok.
    EXPECT_EQ(summary(), "ok| 0:0");
    EXPECT_EQ(cell(grid, 2, home_imps), "0");
}

TEST_F(TeamEvening, ThePairingOfTheNextRoundShowsItsMatchesInFull)
{
    start({8, "Schweizer", 3});
    click("t_paarung.cmbclose");
    type_totals(0, 4);
    click("spiel_t.cmbnext");
    // Lets the window finish its layout before it is measured.
    settle();
    const QWidget& pairing_window = widget("t_paarung");
    EXPECT_GE(pairing_window.width(), pairing_window.sizeHint().width());
    EXPECT_GE(pairing_window.height(), pairing_window.sizeHint().height());
}

} // namespace
} // namespace kovelmar::test
