#include "core/formats.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "devices/bridgemate/link.h"
#include "devices/score_server/shared_tables.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/result_evening.h"
#include "engine/teams/team_club_points.h"
#include "results/teams/ranking.h"
#include "support/pdf.h"
#include "support/stand_in.h"
#include "support/team_event.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"
#include "ui/sandbox_colour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const QString list = "ergebnis_t.grid_movement";
const QString matrix = "ergebnis_t.grid_matrix";
const QString overall = "ergebnis_t.grid_gesamt";

class TeamResult : public ResultEvening {
protected:
    Group& group(int durchgang = 1) { return application().tournament()->session(durchgang)->first_group(); }

    void open_teams(const TeamPlan& plan = {})
    {
        const TurnierRow key_row = start_teams(club(), plan)->first_group().row();
        application().get_turnier(key_row);
        settle();
    }

    /// The director's way, through the play window.
    void press_result()
    {
        focus("teilnehm");
        click("teilnehm.cmb_spiel");
        focus("spiel_t");
        click("spiel_t.cmb_ergebnis");
    }

    QStringList listed(const char* header)
    {
        if (!is_visible(list))
            click("ergebnis_t.chkmatrix");
        return grid_column(list, header);
    }

    /// "turnier_id: place, club points" for each record of a member.
    QStringList records_of(int dbv_nr)
    {
        QStringList records;
        for (const ClubpunkteRow& row : data().clubpunkte().rows()) {
            if (row.dbv_nr == dbv_nr)
                records << QString("%1: %2, %3").arg(row.turnier_id).arg(row.platz).arg(row.cps);
        }
        return records;
    }

    /// Adds a session in the entrants window, and starts it.
    void start_second_session()
    {
        dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
        focus("teilnehm");
        choose("teilnehm.Optdurchgang", "neu");
        EXPECT_FALSE(is_open("ergebnis_t"));
        group(2).change([&, first = group(1).row()](TurnierRow& row) {
            row.movement = first.movement;
            row.runden = first.runden;
        });
        dialogs.expect_question("Jetzt starten?", Answer::yes);
        click("teilnehm.cmbstart");
    }
};

TEST(TeamClubPoints, TheUpperHalfOfUpToFiftyTablesIsPaid)
{
    for (int tables = 2; tables <= 50; ++tables) {
        EXPECT_GT(team_club_points(tables, (tables + 1) / 2, 1), 0) << tables;
        EXPECT_EQ(team_club_points(tables, (tables + 1) / 2 + 1, 1), 0) << tables;
    }
    EXPECT_EQ(team_club_points(50, 1, 2), 300);
    EXPECT_EQ(team_club_points(19, 10, 0.5), 1);
    EXPECT_EQ(team_club_points(8, 1, 0), 0);
    EXPECT_EQ(team_club_points(51, 1, 1), 0);
}

TEST_F(TeamResult, EightTeamsGetTheirClubPointsPaperAPageAndAnUpload)
{
    WebServer server;
    use(server);
    club().change_basics([](BasicsRow& basics) { basics.sendtdata = true; });
    open_teams({.teams = 8, .runden = 7});
    change_entrants(group(), [](TeilnehmRow& line) { line.name1.replace("Nord2", "<B>&Böhm"); });
    application().tournament()->spieler().append({.name = "Nord1, Nina", .dbv_nr = 101});
    play_all_matches(group());
    press_result();

    EXPECT_THAT(text_of("ergebnis_t"), HasText("Ergebnisse-A - "));
    EXPECT_FALSE(is_visible("ergebnis_t.cmb_gesamt") || is_enabled("ergebnis_t.cmb_ergebnis"));
    EXPECT_THAT(grid_column(matrix, "CPs"), ElementsAre("43", "26", "16", "10", "", "", "", ""));
    EXPECT_EQ(cell(matrix, 0, "T 8") + cell(matrix, 0, "T 1") + cell(matrix, 7, "T 1"),
              "12,8:7,2\n(8:1)7,2:12,8\n(1:8)");
    EXPECT_LT(cell_font(matrix, 0, "T 8").pointSizeF(), cell_font(matrix, 0, "Team").pointSizeF());
    screenshot("ergebnis_t", "ergebnis_t_matrix");
    EXPECT_THAT(listed("G"), Each(""));
    screenshot("ergebnis_t");
    EXPECT_THAT(records_of(204) + records_of(801), ElementsAre("1: 2, 26", "1: 8, 0"));
    const auto nina =
        application().tournament()->spieler().find([](const SpielerRow& row) { return row.dbv_nr == 101; });
    EXPECT_EQ(std::pair(nina->cps, nina->tage), std::pair(43, 1));

    click("ergebnis_t.cmb_drucken");
    EXPECT_THAT(tray.last_text(), AllOf(HasText("Dateiname:res_1.dbf"), HasText("1 1 Nord1/Süd1/Ost1/West1 ")));
    when_modal("prpreview", [] { close_window("prpreview"); });
    click("ergebnis_t.cmburkunde");
    EXPECT_THAT(tray.last_text(), HasText("errang das Team\nNord3/Süd3/Ost3/West3\nden 3. Platz von 8 Teams"));
    EXPECT_THAT(pdf_pages(tray.jobs.back()), SizeIs(3));

    click("ergebnis_t.Command2");
    const QString points = format_number(*parse_number(cell(list, 1, "Punkte")));
    const QStringList page = lines_of("ergebnis.html");
    EXPECT_THAT(page.at(1), HasText("charset=windows-1252"));
    EXPECT_EQ(page.at(9), "<td>2</td><td>2:&lt;B&gt;&amp;Böhm/Süd2/Ost2/West2</td><td>" + points + "</td><td>26</td>");
    EXPECT_THAT(QGuiApplication::clipboard()->text(),
                HasText("\n2\t2:<B>&Böhm/Süd2/Ost2/West2\t" + points + "\t26\r\n"));
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("ergebnis.html gespeichert\n")));
    EXPECT_THAT(browser.opened, SizeIs(1));

    click("ergebnis_t.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("erfolgreich"), "Turnierdaten zum Server gesendet."));
    EXPECT_THAT(QString::fromLatin1(server.requests().at(0).files.at(0).content),
                HasText(",1,43,'Nord1/Süd1/Ost1/West1',101,102,103,104),"));
    click("ergebnis_t.Command4");
    EXPECT_THAT(lines_of("export.sql").first(3), ElementsAre("Version: 1.2", "delete", "2"));
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("vom Server gelöscht")));

    server.set_answer("Erfolg \r\n");
    click("ergebnis_t.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("erfolgreich"), HasText("Turnierdaten zum")))
        << "trailing white space is ignored, as for pairs";
    EXPECT_THAT(server.requests().back().files.at(0).name, HasText("exportid0."));
    server.set_answer("Kein Platz");
    click("ergebnis_t.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("der Ergebnisse:"), HasText("der Turnierdaten:")));
}

TEST_F(TeamResult, ThreeLevelTeamsAreSeparatedAndACorrectionMovesTheClubPoints)
{
    open_teams();
    // A circle of wins beyond the top of the scale, so that only the IMPs differ.
    play_match(group(), 1, 2, 50, 0);
    play_match(group(), 2, 3, 80, 0);
    play_match(group(), 3, 1, 60, 0);
    for (const int team : {1, 2, 3})
        play_match(group(), team, 4, 50, 0);
    press_result();
    EXPECT_THAT(listed("Punkte"), ElementsAre("40,00", "40,00", "40,00", "0,00"));
    EXPECT_THAT(listed("Team"), ElementsAre("2", "1", "3", "4"));
    EXPECT_THAT(listed("G"), ElementsAre("I", "I", "I", ""));
    EXPECT_THAT(records_of(101), ElementsAre("1: 2, 15"));

    play_match(group(), 1, 4, 99, 0);
    emit group().results_changed();
    EXPECT_THAT(listed("Team"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(records_of(101), ElementsAre("1: 1, 25"));
}

// A player who stood in for another after the ranking takes his award when it is made again, as for pairs: the one he
// replaced holds none.
TEST_F(TeamResult, AStandInTakesTheAwardOfThePlayerHeReplaced)
{
    open_teams();
    play_all_matches(group());
    press_result();
    const QStringList award = records_of(101);
    ASSERT_THAT(award, SizeIs(1));

    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.dbv_nr_s1 == 101)
            std::tie(line.name1, line.dbv_nr_s1) = std::pair("Ersatz, Erik", 9901);
    });
    emit group().results_changed();
    EXPECT_THAT(records_of(101), IsEmpty());
    EXPECT_EQ(records_of(9901), award);
}

TEST_F(TeamResult, TieValuesBeyondTheirFieldAreStoredAtItsEndButRankAsTheyAre)
{
    open_teams();
    // Teams 3 and 4 draw and lose to the others by so much that neither tie value fits: team 3's is -115, team 4's
    // -135.
    for (const auto& [winner, loser, imps] : {std::tuple(1, 2, 10), {1, 3, 700}, {2, 3, 700}, {1, 4, 800}, {2, 4, 800}})
        play_match(group(), winner, loser, imps, 0);
    play_match(group(), 3, 4, 0, 0);
    ASSERT_TRUE(application().show_result(group()));
    EXPECT_THAT(grid_column(matrix, "Team"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(grid_column(matrix, "Platz"), ElementsAre("1", "2", "3", "4"));

    const std::vector<TeamStandingRow> standings = team_group(group()).standings();
    ASSERT_THAT(standings, SizeIs(4));
    for (const int place : {2, 3})
        EXPECT_EQ(std::tuple(standings[place].gleichdiff, standings[place].v_flag), std::tuple(-99.9, "I"));

    // A score during play clears the tie values, and the places that they gave: level teams follow their numbers.
    play_match(group(), 1, 2, 10, 0);
    std::vector<int> order;
    for (const TeamStandingRow& team : team_group(group()).standings())
        order.push_back(team.team_nr);
    EXPECT_THAT(order, ElementsAre(1, 2, 4, 3));
}

TEST_F(TeamResult, ClosesForAKeyedMatchAndFollowsKeyedVictoryPoints)
{
    const QString grid = "spiel_t.gridakt_runde";
    enum Column { home_imps = 7, home_points, visiting_imps = 11 };
    open_teams();
    play_match(group(), 1, 2, 50, 0);
    play_match(group(), 3, 4, 50, 0);
    press_result();
    EXPECT_THAT(listed("Team"), ElementsAre("3", "1", "4", "2"));

    // The first match shown is team 1 against team 4, which team 4 wins: the ranking shown no longer holds.
    click("t_paarung.cmbclose");
    focus("spiel_t");
    click_cell(grid, 0, visiting_imps);
    type("60{Enter}");
    EXPECT_FALSE(is_open("ergebnis_t"));
    click("spiel_t.cmb_ergebnis");
    EXPECT_THAT(listed("Punkte"), ElementsAre("20,00", "20,00", "20,00", "0,00"));
    EXPECT_EQ(listed("Team").last(), "2");

    // Team 2 against team 3 without IMPs, and a correction that the window has not heard of.
    focus("spiel_t");
    click_cell(grid, 1, home_imps);
    type("0{Enter}");
    EXPECT_FALSE(is_open("ergebnis_t"));
    click("spiel_t.cmb_ergebnis");
    play_match(group(), 1, 4, 90, 0);
    focus("spiel_t");
    click_cell(grid, 1, home_points);
    type("12{Enter}");
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_THAT(listed("Team"), ElementsAre("1", "3", "2", "4"));

    focus("spiel_t");
    click("spiel_t.cmbnext");
    EXPECT_FALSE(is_open("ergebnis_t"));
}

enum class Device { terminals, phones };

/// What a North player declares and makes, and the score that a phone sends with it.
struct Played {
    QString contract;
    QString result;
    int resval_ns = 0;
};

class TeamDevices : public TeamResult, public testing::WithParamInterface<Device> {
protected:
    TeamDevices()
    {
        if (GetParam() == Device::terminals)
            stand_in.emplace(club());
        else
            club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    }

    /// Starts the teams, four unless planned otherwise, on two boards a round in the entrants window, which opens the
    /// play window.
    void start(TeamPlan plan = {.bpr = 2})
    {
        plan.bpr = 2;
        const TurnierRow key_row = enter_teams(club(), plan)->first_group().row();
        application().get_turnier(key_row);
        settle();
        press_start();
    }

    /// Starts the session shown in the entrants window, and closes the pairing of its first round.
    void press_start()
    {
        if (stand_in)
            dialogs.expect_question("Server kann nicht gefunden", Answer::yes);
        dialogs.expect_question("Jetzt starten?", Answer::yes);
        click("teilnehm.cmbstart");
        if (stand_in)
            stand_in->await("uploaded");
        click("t_paarung.cmbclose");
    }

    /// Sends a half of a board of a session as the device does, and lets the play window take it in.
    void send(const TeamScoreRow& board, Half half, const Played& played, int durchgang = 1)
    {
        const HalfFields& fields = fields_of(half);
        if (stand_in) {
            stand_in->key({QString(R"(result 1 %1 1 %2 N "%3" %4)")
                               .arg(board.*fields.table)
                               .arg(board.board)
                               .arg(played.contract, played.result)});
        } else {
            group(durchgang).session().team_all().change(board, [&](TeamScoreRow& row) {
                row.*fields.ns_ew = "N";
                row.*fields.contract = played.contract;
                row.*fields.result = played.result;
                row.*fields.resval = played.resval_ns;
            });
            data()
                .open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")
                ->append({.id = board.id,
                          .turnierid = group(durchgang).turnierid(),
                          .round = board.*fields.round,
                          .section = 1});
        }
        advance(1s);
    }

    /// Takes a half's result back as the device can: a terminal erases it, and the server stores a phone's result that
    /// no play can have, which the program reports and opens again.
    void take_back(const TeamScoreRow& board, Half half)
    {
        if (!stand_in)
            return send(board, half, {"3 NT", "+10", 0});
        stand_in->key(
            {QString(R"(remark 1 %1 1 %2 "Result erased")").arg(board.*fields_of(half).table).arg(board.board)});
        advance(1s);
    }

    /// A board of the match, counted from 1.
    TeamScoreRow board_of(const TeamScoreRow& match, int board)
    {
        return match_row(group(), match.home_ns, match.visit_ns, match_of(match).boards.low + board - 1);
    }

    /// Plays both boards of a match with partscores, which are worth the same at any vulnerability: the home team
    /// wins the first board by 2 IMPs, and the second is halved.
    void play(const TeamScoreRow& match)
    {
        send(board_of(match, 1), Half::home, {"3 S", "=", 140});
        send(board_of(match, 1), Half::visiting, {"1 NT", "=", 90});
        for (const Half half : both_halves)
            send(board_of(match, 2), half, {"2 S", "=", 110});
    }

    /// Plays every match of the round that the play window shows, and lets the window go on to the next.
    void play_round(int round)
    {
        if (!stand_in) {
            for (const TeamScoreRow& match : team_group(group()).summaries())
                if (match.runde == round)
                    play(match);
            return;
        }
        // The terminals hold every team round as their first, once they have taken it up.
        stand_in->key({"wait 500", "round 1"});
        advance(1s);
    }

    /// The director closes the program, and carries on in the entrants window.
    void resume()
    {
        const TurnierRow key_row = group().row();
        restart();
        application().get_turnier(key_row);
        settle();
        if (stand_in)
            dialogs.expect_question("Server kann nicht gefunden", Answer::yes);
        click("teilnehm.cmbstart");
    }

    void press_result_in_play()
    {
        focus("spiel_t");
        click("spiel_t.cmb_ergebnis");
    }

    std::optional<StandIn> stand_in;
};

TEST_P(TeamDevices, ACorrectionWithinTheRoundClosesTheRankingThatItChanges)
{
    start();
    const TeamScoreRow match = team_group(group()).summaries().front();
    const int home = match.home_ns;
    const int visitors = match.visit_ns;
    const QString booked = QString("%1: %2, %3").arg(group().turnierid());
    const TeamScoreRow board_1 = match_row(group(), home, visitors, 1);
    const TeamScoreRow board_2 = match_row(group(), home, visitors, 2);

    // The home team wins board 1 by 10 IMPs and halves board 2; the other match of the round has not begun.
    send(board_1, Half::home, {"3 NT", "=", 400});
    send(board_1, Half::visiting, {"3 NT", "-1", -50});
    for (const Half half : both_halves)
        send(board_2, half, {"3 NT", "=", 600});
    press_result_in_play();
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(home));
    EXPECT_THAT(records_of(100 * home + 1), ElementsAre(booked.arg(1).arg(25)));

    // A terminal's correction that no play can have is refused: the board keeps its score, and the ranking holds.
    // The server has already stored a phone's: the half is opened again, for the table to key it anew.
    send(board_1, Half::visiting, {"3 NT", "+10", 0});
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Ergebnis nicht gültig: 3 NT +10")));
    const TeamScoreRow corrected = group().session().team_all().get(board_1);
    EXPECT_EQ(corrected.resval_v, stand_in ? -50 : 0);
    EXPECT_EQ(corrected.contract_v, stand_in ? "3 SA" : "");
    if (stand_in) {
        ASSERT_TRUE(is_open("ergebnis_t"));
        EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(home));
    }

    // The visitors' North corrects his score on board 1, and the visitors win the match.
    send(board_1, Half::visiting, {"6 NT", "=", 990});
    EXPECT_EQ(group().session().team_all().get(match).imps_v, 11);
    EXPECT_FALSE(is_open("ergebnis_t"));

    press_result_in_play();
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(visitors));
    EXPECT_EQ(cell(matrix, 0, "CPs"), "25");
    EXPECT_THAT(records_of(100 * visitors + 1) + records_of(100 * home + 1),
                ElementsAre(booked.arg(1).arg(25), booked.arg(2).arg(15)));

    // Another correction comes while the director is asked whether to export without the other match: no file.
    dialogs.while_showing = [&] {
        dialogs.while_showing = {};
        send(board_1, Half::visiting, {"3 NT", "-1", -50});
    };
    dialogs.expect_question("Trotzdem exportieren?", Answer::yes);
    click("ergebnis_t.Command3");
    EXPECT_FALSE(is_open("ergebnis_t"));
    EXPECT_FALSE(QFile::exists(datapath() + "export.sql"));
}

TEST_P(TeamDevices, TheResultThatEndsPlayStaysOpenOverTheRankingBeforeIt)
{
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    const TeamScoreRow board_1 = match_row(group(), match.home_ns, match.visit_ns, 1);
    const TeamScoreRow board_2 = match_row(group(), match.home_ns, match.visit_ns, 2);
    for (const Half half : both_halves)
        send(board_1, half, {"3 NT", "=", 400});
    send(board_2, Half::home, {"3 NT", "=", 600});
    press_result_in_play();
    ASSERT_TRUE(is_open("ergebnis_t"));

    // The last half of play, in which the visitors bid and make a vulnerable slam: 13 IMPs.
    send(board_2, Half::visiting, {"6 NT", "=", 1440});
    EXPECT_EQ(group().state(), RunState::finished);
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(match.visit_ns));
    EXPECT_EQ(cell(matrix, 0, "CPs"), "15");
    const std::string against_home = "T " + std::to_string(match.home_ns);
    EXPECT_THAT(cell(matrix, 0, against_home.c_str()), HasText("(13:0)"));
    EXPECT_THAT(records_of(100 * match.visit_ns + 1), ElementsAre(QString("%1: 1, 15").arg(group().turnierid())));
}

TEST_P(TeamDevices, ACorrectionAfterTheOverallResultClosesItAndTheAwardFollowsWhenItIsMadeAgain)
{
    start();
    play_all_matches(group(1));
    close_window("spiel_t");
    group(1).change([](TurnierRow& row) { row.cpsforall = true; });
    application().tournament()->spieler().append({.name = "Nord1, Nina", .dbv_nr = 101});
    dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
    focus("teilnehm");
    choose("teilnehm.Optdurchgang", "neu");
    ASSERT_TRUE(group(2).row().cpsforall);
    press_start();

    // In the second session the home team of the first match wins it by 10 IMPs.
    const TeamScoreRow match = team_group(group(2)).summaries().front();
    const TeamScoreRow board_1 = match_row(group(2), match.home_ns, match.visit_ns, 1);
    const TeamScoreRow board_2 = match_row(group(2), match.home_ns, match.visit_ns, 2);
    send(board_1, Half::home, {"3 NT", "=", 400}, 2);
    send(board_1, Half::visiting, {"3 NT", "-1", -50}, 2);
    for (const Half half : both_halves)
        send(board_2, half, {"3 NT", "=", 600}, 2);

    // Each player of the overall list holds the award of the place shown, and nobody another.
    const auto expect_booked_as_shown = [&] {
        const QString booked = QString("%1: %2, %3").arg(group(1).turnierid());
        const QStringList teams = grid_column(overall, "Team");
        ASSERT_THAT(teams, SizeIs(4));
        for (int place = 1; place <= 4; ++place) {
            const QString cps = cell(overall, place - 1, "CPs");
            EXPECT_THAT(records_of(100 * teams[place - 1].toInt() + 1),
                        ElementsAre(booked.arg(place).arg(cps.isEmpty() ? "0" : cps)));
        }
        EXPECT_EQ(data().clubpunkte().rows().size(), 16U);
        const auto nina =
            application().tournament()->spieler().find([](const SpielerRow& row) { return row.dbv_nr == 101; });
        EXPECT_EQ(nina->cps, records_of(101).front().section(", ", 1).toInt());
    };
    press_result_in_play();
    click("ergebnis_t.cmb_gesamt");
    expect_booked_as_shown();
    const QStringList before = grid_column(overall, "Team");

    // The visitors' North corrects his score on board 1: the visitors win the match.
    send(board_1, Half::visiting, {"6 NT", "=", 990}, 2);
    EXPECT_FALSE(is_open("ergebnis_t"));

    press_result_in_play();
    click("ergebnis_t.cmb_gesamt");
    EXPECT_NE(grid_column(overall, "Team"), before);
    expect_booked_as_shown();
    when_modal("prpreview", [] { close_window("prpreview"); });
    click("ergebnis_t.cmburkunde");
    EXPECT_THAT(tray.last_text(), HasText(QString("errang das Team\nNord%1/").arg(cell(overall, 0, "Team"))));
}

/// What the phones send the score server stores at once; the terminals' results wait in their database.
using TeamTerminals = TeamDevices;

/// The late-results question for a correction of board 2 of the match to "6 NT -1" at the visitors' table.
QString slam_one_down_question(const TeamScoreRow& match, const TeamScoreRow& board_2)
{
    return QString("Nach Spielende wurden an den Tischen diese Ergebnisse eingegeben:\n"
                   "Tisch %1, Runde 1, Board 2: 6 NT -1 (Team %2 gegen Team %3)\n"
                   "Übernehmen?")
        .arg(board_2.tisch_v)
        .arg(match.home_ns)
        .arg(match.visit_ns);
}

TEST_P(TeamTerminals, ACorrectionAfterTheEndOfPlayIsTakenWhenTheDirectorAgreesAndReranksTheResult)
{
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    const TeamScoreRow board_1 = match_row(group(), match.home_ns, match.visit_ns, 1);
    const TeamScoreRow board_2 = match_row(group(), match.home_ns, match.visit_ns, 2);
    for (const Half half : both_halves)
        send(board_1, half, {"3 NT", "=", 400});
    send(board_2, Half::home, {"3 NT", "=", 600});
    send(board_2, Half::visiting, {"6 NT", "=", 1440});
    ASSERT_EQ(group().state(), RunState::finished);
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(match.visit_ns));

    // The visitors' North finds that the slam went one down.
    send(board_2, Half::visiting, {"6 NT", "-1", -100});
    EXPECT_EQ(group().session().team_all().get(board_2).resval_v, 1440) << "nothing is taken unasked";
    const QString question = slam_one_down_question(match, board_2);
    dialogs.expect_question(question, Answer::no);
    press_result_in_play();
    EXPECT_EQ(dialogs.questions.back().text, question);
    EXPECT_EQ(group().session().team_all().get(board_2).resval_v, 1440);
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(match.visit_ns));

    close_window("spiel_t");
    dialogs.expect_question(question, Answer::yes);
    focus("teilnehm");
    click("teilnehm.cmb_spiel");
    const TeamScoreRow corrected = group().session().team_all().get(board_2);
    EXPECT_EQ(std::tuple(corrected.resval_v, corrected.imps_h, corrected.imps_v), std::tuple(-100, 12, 0));
    const TeamScoreRow totals = group().session().team_all().get(match);
    EXPECT_EQ(std::tuple(totals.imps_h, totals.imps_v), std::tuple(12, 0));
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(match.home_ns));
    EXPECT_THAT(records_of(100 * match.home_ns + 1), ElementsAre(QString("%1: 1, 15").arg(group().turnierid())));

    // Nothing waits any longer.
    focus("teilnehm");
    click("teilnehm.cmbstart");
    EXPECT_EQ(cell(matrix, 0, "Team"), QString::number(match.home_ns));
}

// After the end a half that the director types leaves the table's waiting correction as it came: "Nein" keeps the
// director's, also after a power cut, and "Ja" takes the table's.
TEST_P(TeamTerminals, AHalfTypedAfterTheEndKeepsTheTablesCorrectionWaitingThroughARestart)
{
    const QString grid = "spiel_t.gridakt_runde";
    enum Column { visiting_score = 12, visiting_team = 16 };
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    const TeamScoreRow board_2 = match_row(group(), match.home_ns, match.visit_ns, 2);
    play(match);
    ASSERT_EQ(group().state(), RunState::finished);
    send(board_2, Half::visiting, {"6 NT", "-1", -100});

    focus("spiel_t");
    click("spiel_t.chkshowall");
    int row = 0;
    const QStringList boards = grid_column(grid, "Boards");
    while (row < std::ssize(boards) &&
           !(boards[row] == "2" && cell(grid, row, visiting_team).toInt() == match.visit_ns))
        ++row;
    ASSERT_LT(row, std::ssize(boards));
    click_cell(grid, row, visiting_score);
    type("99{Enter}");
    ASSERT_EQ(group().session().team_all().get(board_2).resval_v, 990);

    const QString question = slam_one_down_question(match, board_2);
    dialogs.expect_question(question, Answer::no);
    press_result_in_play();
    EXPECT_EQ(dialogs.questions.back().text, question);
    EXPECT_EQ(group().session().team_all().get(board_2).resval_v, 990);

    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    ASSERT_EQ(text_of("teilnehm.cmbstart"), "Ergebnis");
    dialogs.expect_question(question, Answer::yes);
    click("teilnehm.cmbstart");
    EXPECT_EQ(dialogs.questions.back().text, question);
    const TeamScoreRow taken = group().session().team_all().get(board_2);
    EXPECT_EQ(std::tuple(taken.contract_v, taken.result_v, taken.resval_v), std::tuple("6 SA", "-1", -100));
}

TEST_P(TeamTerminals, ACorrectionThatCannotBeMarkedClosesTheRankingThatItChanges)
{
    start();
    const TeamScoreRow match = team_group(group()).summaries().front();
    const TeamScoreRow board_1 = match_row(group(), match.home_ns, match.visit_ns, 1);
    for (const Half half : both_halves)
        send(board_1, half, {"3 NT", "=", 400});
    press_result_in_play();
    ASSERT_TRUE(is_open("ergebnis_t"));

    ASSERT_TRUE(application().bridgemate_link().con_hand().execute(
        "CREATE TRIGGER [Refusal] BEFORE UPDATE ON [ReceivedData] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    send(board_1, Half::visiting, {"6 NT", "=", 990});
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));
    EXPECT_EQ(group().session().team_all().get(board_1).resval_v, 990);
    EXPECT_FALSE(is_open("ergebnis_t"));
}

// The terminals hold every team round under round 1, or 2 for the second half of a split match: a row that names
// another can come from no table, and is put aside after the end of play as in pairs, not taken for the match.
TEST_P(TeamTerminals, ALateRowNamingARoundThatTheTerminalsLackIsPutAsideWithoutAWord)
{
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    const TeamScoreRow board_1 = match_row(group(), match.home_ns, match.visit_ns, 1);
    play(match);
    ASSERT_EQ(group().state(), RunState::finished);
    const TeamScoreRow played = group().session().team_all().get(board_1);

    bridgemate::Database& database = application().bridgemate_link().con_hand();
    ASSERT_TRUE(database.insert("ReceivedData", {{"Section", 1},
                                                 {"Table", board_1.tisch_h},
                                                 {"Round", 9},
                                                 {"Board", board_1.board},
                                                 {"PairNS", board_1.home_ns},
                                                 {"PairEW", board_1.visit_ns},
                                                 {"NS/EW", "N"},
                                                 {"Contract", "7 NT"},
                                                 {"Result", "="},
                                                 {"DateLog", QDateTime::currentDateTime()},
                                                 {"Processed", 0}}));
    const std::size_t asked = dialogs.questions.size();
    press_result_in_play();
    EXPECT_EQ(dialogs.questions.size(), asked);
    EXPECT_EQ(database.select("SELECT COUNT(*) FROM [ReceivedData] WHERE [Processed] = 0")->front()[0].toInt(), 0);
    EXPECT_EQ(group().session().team_all().get(board_1), played);
}

// A half that the director types while the clock is hidden, and the intake with it, is the later word: what the table
// sent before it and what waits meanwhile does not undo it once the clock shows again.
TEST_P(TeamTerminals, AHalfTypedInAPauseStaysOverTheTablesResultThatWaitedThrough)
{
    const QString grid = "spiel_t.gridakt_runde";
    enum Column { home_team = 2, visiting_score = 12, visiting_team = 16 };
    start();
    focus("spiel_t");
    click("spiel_t.chkshowall");
    const int row = grid_column(grid, "Boards").indexOf("1");
    ASSERT_GE(row, 0);
    const TeamScoreRow board_1 =
        match_row(group(), cell(grid, row, home_team).toInt(), cell(grid, row, visiting_team).toInt(), 1);
    send(board_1, Half::home, {"3 NT", "=", 400});

    click("spiel_t.lblrestzeit");
    ASSERT_TRUE(is_visible("spiel_t.cmbuhr"));
    send(board_1, Half::visiting, {"3 NT", "-1", -50});
    ASSERT_EQ(group().session().team_all().get(board_1).resval_v, 0) << "nothing is taken while the clock is hidden";
    click_cell(grid, row, visiting_score);
    type("99{Enter}");
    ASSERT_EQ(group().session().team_all().get(board_1).resval_v, 990);

    click("spiel_t.cmbuhr");
    advance(2s);
    const TeamScoreRow typed = group().session().team_all().get(board_1);
    EXPECT_EQ(std::tuple(typed.resval_v, typed.imps_h, typed.imps_v), std::tuple(990, 0, 11));
    const auto waiting = application().bridgemate_link().con_hand().select(
        "SELECT COUNT(*) FROM [ReceivedData] WHERE [Processed] = 0 OR [Processed] IS NULL");
    EXPECT_EQ(waiting->front()[0].toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(, TeamTerminals, testing::Values(Device::terminals),
                         [](const auto&) { return "FromTheTerminals"; });

// A match is complete only while all its boards are: one whose half a device takes back counts the boards that it has,
// keeps play going and is not sent unasked, until the half comes again.
TEST_P(TeamDevices, AScoredMatchWhoseHalfIsTakenBackIsOpenUntilItComesAgain)
{
    start();
    for (const int round : {1, 2})
        play_round(round);
    ASSERT_EQ(text_of("spiel_t.spround"), "3");
    std::vector<TeamScoreRow> matches = team_group(group()).summaries();
    std::erase_if(matches, [](const TeamScoreRow& match) { return match.runde != 3; });
    ASSERT_THAT(matches, SizeIs(2));
    const TeamScoreRow& match = matches.front();
    const auto summary = [&] {
        const TeamScoreRow row = group().session().team_all().get(match);
        return QString("%1|%2 %3:%4").arg(row.contract_h, row.contract_v).arg(row.imps_h).arg(row.imps_v);
    };
    const auto against_visitors = [&] {
        const int place = grid_column(matrix, "Team").indexOf(QString::number(match.home_ns));
        return cell(matrix, place, QString("T %1").arg(match.visit_ns).toUtf8().constData());
    };
    play(match);
    ASSERT_EQ(summary(), "ok|ok 2:0");

    const TeamScoreRow board_1 = board_of(match, 1);
    take_back(board_1, Half::visiting);
    EXPECT_EQ(summary(), "ok| 0:0");
    EXPECT_EQ(group().session().team_all().get(board_1).status, "") << "the board is open for the phones, too";

    play(matches.back());
    EXPECT_EQ(group().state(), RunState::running);
    EXPECT_FALSE(is_open("ergebnis_t"));
    EXPECT_EQ(text_of("spiel_t.spround"), "3");
    press_result_in_play();
    EXPECT_THAT(against_visitors(), HasText("(0:0)"));
    dialogs.expect_question("Trotzdem exportieren?", Answer::no);
    click("ergebnis_t.Command3");
    EXPECT_FALSE(QFile::exists(datapath() + "export.sql"));

    resume();
    EXPECT_EQ(text_of("spiel_t.spround"), "3");
    EXPECT_EQ(summary(), "ok| 0:0");

    send(board_1, Half::visiting, {"1 NT", "=", 90});
    EXPECT_EQ(summary(), "ok|ok 2:0");
    EXPECT_EQ(group().state(), RunState::finished);
    ASSERT_TRUE(is_open("ergebnis_t"));
    EXPECT_THAT(against_visitors(), HasText("(2:0)"));
}

// One table of a match has sent its halves, the other none: without one complete board the match counts nothing, before
// and after a half is taken back, and is not taken for played.
TEST_P(TeamDevices, AMatchWithoutACompleteBoardCountsNothingWhenAHalfIsTakenBack)
{
    start();
    const TeamScoreRow match = team_group(group()).summaries().front();
    const auto summary = [&] {
        const TeamScoreRow row = group().session().team_all().get(match);
        return QString("%1|%2 %3:%4 %5:%6")
            .arg(row.contract_h, row.contract_v)
            .arg(row.imps_h)
            .arg(row.imps_v)
            .arg(row.spielp_h)
            .arg(row.spielp_v);
    };
    const auto points = [&] {
        QStringList booked;
        for (const TeamStandingRow& team : team_group(group()).standings()) {
            if (team.team_nr == match.home_ns || team.team_nr == match.visit_ns)
                booked << QString("%1:%2").arg(team.team_nr).arg(team.punkte);
        }
        return booked.join(' ');
    };
    send(board_of(match, 1), Half::home, {"3 S", "=", 140});
    send(board_of(match, 2), Half::home, {"2 S", "=", 110});
    ASSERT_EQ(summary(), "ok| 0:0 0:0");
    const QString nothing = points();

    take_back(board_of(match, 1), Half::home);
    EXPECT_EQ(summary(), "| 0:0 0:0");
    EXPECT_EQ(points(), nothing);
    send(board_of(match, 1), Half::home, {"3 S", "=", 140});
    EXPECT_EQ(summary(), "ok| 0:0 0:0");
    EXPECT_EQ(points(), nothing);
}

/// The terminals hold the round in play alone, so that none can reach a board of an earlier one.
using TeamPhones = TeamDevices;

// A phone's result of an earlier round is taken back: the tables play on, and the match waits for its half until the
// rounds after it are through.
TEST_P(TeamPhones, AMatchOfAnEarlierRoundWaitsForItsHalfTakenBackAfterTheLastRound)
{
    start();
    play_round(1);
    const TeamScoreRow match = team_group(group()).summaries().front();
    ASSERT_EQ(match.runde, 1);
    const TeamScoreRow board_1 = board_of(match, 1);
    take_back(board_1, Half::visiting);
    EXPECT_EQ(group().session().team_all().get(match).contract_v, "");

    play_round(2);
    EXPECT_EQ(text_of("spiel_t.spround"), "3");
    advance(3s);
    EXPECT_EQ(text_of("spiel_t.spround"), "3") << "the clock starts in the round in play";
    resume();
    EXPECT_EQ(text_of("spiel_t.spround"), "3");
    play_round(3);
    EXPECT_EQ(group().state(), RunState::running);
    EXPECT_EQ(text_of("spiel_t.spround"), "1");

    send(board_1, Half::visiting, {"1 NT", "=", 90});
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_TRUE(is_open("ergebnis_t"));
}

// The overall result counts the sessions as the server has left them: what it wrote with no window open to read it is
// brought whole first.
TEST_P(TeamPhones, TheOverallResultCountsWhatTheServerWroteSinceTheSessionWasRanked)
{
    start();
    play_all_matches(group(1));
    close_window("spiel_t");
    dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
    focus("teilnehm");
    choose("teilnehm.Optdurchgang", "neu");
    press_start();
    const TeamScoreRow match = team_group(group(2)).summaries().front();
    const TeamScoreRow board_1 = match_row(group(2), match.home_ns, match.visit_ns, 1);
    send(board_1, Half::home, {"3 NT", "=", 400}, 2);
    send(board_1, Half::visiting, {"3 NT", "-1", -50}, 2);
    press_result_in_play();
    close_window("spiel_t");
    ASSERT_EQ(group(2).session().team_all().get(board_1).imps_h, 10);

    send(board_1, Half::visiting, {"6 NT", "=", 990}, 2);
    click("ergebnis_t.cmb_gesamt");
    const TeamScoreRow counted = group(2).session().team_all().get(board_1);
    EXPECT_EQ(std::pair(counted.imps_h, counted.imps_v), std::pair(0, 11)) << "400 against 990";
}

// What the server writes while "Vorher neu auswerten?" is asked counts as well: nothing is added up from the match as
// it stood before.
TEST_P(TeamPhones, TheOverallResultCountsWhatTheServerWroteWhileItAsked)
{
    start();
    play_all_matches(group(1));
    close_window("spiel_t");
    results::calcall(group(1));
    dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
    focus("teilnehm");
    choose("teilnehm.Optdurchgang", "neu");
    press_start();
    const TeamScoreRow match = team_group(group(2)).summaries().front();
    const TeamScoreRow board_1 = match_row(group(2), match.home_ns, match.visit_ns, 1);
    send(board_1, Half::home, {"3 NT", "=", 400}, 2);
    send(board_1, Half::visiting, {"3 NT", "-1", -50}, 2);
    press_result_in_play();
    close_window("spiel_t");
    play_match(group(1), 4, 1, 90, 0);

    bool sent = false;
    dialogs.while_showing = [&] {
        if (!std::exchange(sent, true))
            send(board_1, Half::visiting, {"6 NT", "=", 990}, 2);
    };
    dialogs.expect_question("Durchgang 1, Gruppe A", Answer::no);
    click("ergebnis_t.cmb_gesamt");
    const TeamScoreRow counted = group(2).session().team_all().get(board_1);
    EXPECT_EQ(std::pair(counted.imps_h, counted.imps_v), std::pair(0, 11)) << "400 against 990";
    EXPECT_FALSE(QFile::exists(data().turniere() + group(2).dbges() + ".dbf")) << "added up from 400 against -50";
}

// A tournament that is not open leaves for another computer with what the server wrote after the end of play counted:
// the board's IMPs follow from its halves, and the match from its boards.
TEST_P(TeamPhones, ATournamentThatIsNotOpenLeavesWithTheServersHalvesCounted)
{
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    play(match);
    ASSERT_EQ(group().state(), RunState::finished);
    const int db_id = group().session().db_id();
    close_window("ergebnis_t");
    close_window("spiel_t");
    const TeamScoreRow board_1 = board_of(match, 1);
    send(board_1, Half::visiting, {"6 NT", "=", 990});
    restart();
    ASSERT_EQ(application().tournament(), nullptr);

    const QTemporaryDir stick;
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("start.cmbexport");
    const auto stored = data().open_dat<TeamScoreRow>(data().turniere(), score_table_name(db_id));
    const TeamScoreRow board = stored->get(board_1);
    EXPECT_EQ(std::pair(board.imps_h, board.imps_v), std::pair(0, 13)) << "140 against 990";
    const TeamScoreRow totals = stored->get(match);
    EXPECT_EQ(std::pair(totals.imps_h, totals.imps_v), std::pair(0, 13));
}

// A passed-out half counts 0 whatever score the phone gave it; a contract that is none and a score beyond any board's
// are refused, and the half is open again.
TEST_P(TeamPhones, AHalfWithoutAContractCountsAsKeyedAndNoScoreBeyondAnyBoardsIsCounted)
{
    start({.teams = 2, .runden = 1});
    const TeamScoreRow match = team_group(group()).summaries().at(0);
    const TeamScoreRow board_1 = board_of(match, 1);
    const TeamScoreRow board_2 = board_of(match, 2);
    send(board_1, Half::home, {"PASS", "", 420});
    send(board_1, Half::visiting, {"1 NT", "=", 90});
    send(board_2, Half::home, {"XYZ", "=", 400});
    send(board_2, Half::visiting, {"3 NT", "=", 9990});

    const TeamScoreRow passed = group().session().team_all().get(board_1);
    EXPECT_EQ(std::tuple(passed.resval_h, passed.imps_h, passed.imps_v), std::tuple(0, 0, 3));
    const TeamScoreRow refused = group().session().team_all().get(board_2);
    EXPECT_EQ(std::tuple(refused.contract_h, refused.resval_h, refused.contract_v, refused.resval_v),
              std::tuple(QString(), 0, QString(), 0));
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("XYZ ="), HasText("3 NT =")));
}

INSTANTIATE_TEST_SUITE_P(, TeamPhones, testing::Values(Device::phones), [](const auto&) { return "FromThePhones"; });

INSTANTIATE_TEST_SUITE_P(, TeamDevices, testing::Values(Device::terminals, Device::phones), [](const auto& info) {
    return info.param == Device::terminals ? "FromTheTerminals" : "FromThePhones";
});

TEST_F(TeamResult, BetweenTwoSwissRoundsPlayGoesOn)
{
    open_teams({8, "Schweizer", 3});
    ASSERT_TRUE(application().show_result(group()));
    EXPECT_THAT(grid_column(matrix, "Platz"), AllOf(SizeIs(8), Each("")));
    EXPECT_THAT(records_of(101), IsEmpty());
    dialogs.expect_question("Trotzdem exportieren?", Answer::no);
    click("ergebnis_t.Command3");

    play_all_matches(group());
    ASSERT_TRUE(application().show_result(group()));
    EXPECT_EQ(cell(matrix, 0, "CPs"), "43");
    EXPECT_EQ(group().state(), RunState::running);
}

TEST_F(TeamResult, TheSandboxIsMarkedInBothItsRounds)
{
    open_teams({7, "Schweizer", 4});
    play_all_matches(group());
    ASSERT_TRUE(application().show_result(group()));
    const int row = static_cast<int>(listed("Team").indexOf("4"));
    for (const char* header : {"Geg1", "Pu1", "Geg2", "Pu2"})
        EXPECT_TRUE(cell_colour(list, row, header) == sandbox_colour && !cell(list, row, header).isEmpty()) << header;
    EXPECT_FALSE(cell_colour(list, row, "Geg3").isValid());
}

TEST_F(TeamResult, ACompleteGroupEndsButIsNotSentWhileAnotherPlays)
{
    club().change_basics([](BasicsRow& basics) { basics.sendnow = true; });
    open_teams();
    play_all_matches(group());
    group().change([](TurnierRow& row) { row.end_zeit.clear(); });
    const TeamScoreRow elsewhere = group().session().team_all().append({.section = 2, .runde = 1});
    ASSERT_TRUE(application().show_result(group()));
    for (const char* window : {"ergebnis_t", "teilnehm", "ergebnis_t"})
        focus(window);
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_EQ(text_of("ergebnis_t").count(" - Zwischenergebnis"), 1);

    group().session().team_all().change(elsewhere, fill_empty_contracts);
    focus("teilnehm");
    dialogs.expect_question("sofort zur Homepage senden?", Answer::no);
    focus("ergebnis_t");
}

TEST_F(TeamResult, TeamsLevelOverallAreSeparatedByBothTheirMatchesTogether)
{
    open_teams();
    start_second_session();
    for (const int durchgang : {1, 2}) {
        play_match(group(durchgang), 4, 1, 50, 0);
        play_match(group(durchgang), 3, 2, 50, 0);
    }
    play_match(group(1), 1, 2, 90, 0);
    play_match(group(2), 2, 1, 50, 0);
    const results::TeamRanking ranking = results::rank_teams_overall(group(2)).value();
    EXPECT_EQ(ranking.at(2).punkte, ranking.at(3).punkte);
    EXPECT_EQ(std::tuple(ranking[2].team_nr, ranking[2].gleichdiff, ranking[2].v_flag), std::tuple(1, 40, "V"));
}

// A match of the first session changes after its standings were ranked: "Gesamt", pressed again in the second
// session's window, asks whether to rank that session again, and adds up its new club points.
TEST_F(TeamResult, AsksWhetherToRankAgainASessionWhoseMatchesHaveChangedSinceItsStandings)
{
    open_teams();
    play_all_matches(group(1));
    ASSERT_TRUE(application().show_result(group(1)));
    start_second_session();
    play_all_matches(group(2));
    ASSERT_TRUE(application().show_result(group(2)));
    const auto overall_cps = [] {
        std::map<QString, QString> cps;
        const QStringList teams = grid_column(overall, "Team");
        for (qsizetype row = 0; row < teams.size(); ++row)
            cps[teams[row]] = cell(overall, row, "CPs");
        return cps;
    };
    click("ergebnis_t.cmb_gesamt");
    const std::map<QString, QString> before = overall_cps();

    play_match(group(1), 4, 1, 90, 0);
    dialogs.expect_question("Durchgang 1, Gruppe A", Answer::yes);
    click("ergebnis_t.cmb_gesamt");
    std::map<QString, QString> expected;
    std::map<int, int> sums;
    for (const int durchgang : {1, 2})
        for (const results::TeamRankingRow& team : results::session_ranking(group(durchgang)))
            sums[team.team_nr] += team.cps;
    for (const auto& [team_nr, cps] : sums)
        expected[QString::number(team_nr)] = cps > 0 ? QString::number(cps) : QString();
    EXPECT_EQ(overall_cps(), expected);
    EXPECT_NE(overall_cps(), before);
}

TEST_F(TeamResult, OverallTieValuesBeyondTheirFieldRankAsTheyAre)
{
    open_teams();
    start_second_session();
    // In each session teams 3 and 4 draw and lose to the others, team 4 by more: over both their tie values are -115
    // and -135.
    for (const int durchgang : {1, 2}) {
        for (const auto& [winner, loser, imps] :
             {std::tuple(1, 2, 10), {1, 3, 350}, {2, 3, 350}, {1, 4, 400}, {2, 4, 400}, {3, 4, 0}})
            play_match(group(durchgang), winner, loser, imps, 0);
    }
    ASSERT_TRUE(application().show_result(group(2)));
    click("ergebnis_t.cmb_gesamt");
    EXPECT_THAT(grid_column(overall, "Team"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(grid_column(overall, "G"), ElementsAre("", "", "I", "I"));
    std::vector<std::pair<int, double>> stored;
    for (const results::TeamRankingRow& team :
         data().open_dat<results::TeamRankingRow>(data().turniere(), group(2).dbges())->rows())
        stored.emplace_back(team.team_nr, team.gleichdiff);
    EXPECT_THAT(stored, ElementsAre(std::pair(1, 0.0), std::pair(2, 0.0), std::pair(3, -99.9), std::pair(4, -99.9)));
}

TEST_F(TeamResult, EveryoneWhoPlayedForATeamHoldsItsOverallAwardOnceWhereverItIsMade)
{
    // Six teams play the first session and four the second, where 9901 plays for team 4 in the place of 401.
    open_teams({.teams = 6, .runden = 5});
    group().change([](TurnierRow& row) { row.cpsforall = true; });
    dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
    focus("teilnehm");
    choose("teilnehm.Optdurchgang", "neu");
    group(2).change([](TurnierRow& row) {
        row.movement = "RR parallel";
        row.runden = 3;
    });
    change_entrants(group(2), [](TeilnehmRow& line) {
        if (line.p_nummer > 4)
            line.name1 = line.name2 = {};
        if (line.dbv_nr_s1 == 401)
            std::tie(line.name1, line.dbv_nr_s1) = std::pair("Ersatz, Erik", 9901);
    });
    dialogs.expect_question("Jetzt starten?", Answer::yes);
    click("teilnehm.cmbstart");
    ASSERT_EQ(field_size(group(2)).tischzahl, 4);

    // Team 4 wins all its matches, and the lower number wins each of the others.
    for (const int durchgang : {1, 2}) {
        for (const TeamScoreRow& match : team_group(group(durchgang)).summaries()) {
            const bool fours = match.home_ns == 4 || match.visit_ns == 4;
            play_match(group(durchgang), match.home_ns, match.visit_ns, fours ? (match.home_ns == 4 ? 30 : 0) : 10,
                       fours ? (match.home_ns == 4 ? 0 : 30) : 0);
        }
    }

    // Pressed in either window, and in either order, the award is that of six teams, for all who played.
    const QString booked = QString("%1: %2, %3").arg(group(1).turnierid());
    for (const int durchgang : {2, 1, 2}) {
        focus("teilnehm");
        choose("teilnehm.Optdurchgang", QString::number(durchgang));
        click("teilnehm.cmb_ergebnis");
        click("ergebnis_t.cmb_gesamt");
        EXPECT_THAT(grid_column(overall, "Team"), ElementsAre("4", "1", "2", "3", "5", "6")) << durchgang;
        EXPECT_THAT(grid_column(overall, "CPs"), ElementsAre("35", "21", "13", "", "", "")) << durchgang;
        EXPECT_THAT(
            records_of(401) + records_of(9901) + records_of(402) + records_of(101),
            ElementsAre(booked.arg(1).arg(35), booked.arg(1).arg(35), booked.arg(1).arg(35), booked.arg(2).arg(21)))
            << durchgang;
        EXPECT_EQ(data().clubpunkte().rows().size(), 6U * 4 + 1) << durchgang;
    }

    // Each session's own ranking, made again, leaves the overall award as it is.
    for (const int durchgang : {1, 2}) {
        focus("teilnehm");
        choose("teilnehm.Optdurchgang", QString::number(durchgang));
        click("teilnehm.cmb_ergebnis");
        EXPECT_THAT(records_of(401) + records_of(9901), ElementsAre(booked.arg(1).arg(35), booked.arg(1).arg(35)))
            << durchgang;
        EXPECT_EQ(data().clubpunkte().rows().size(), 6U * 4 + 1) << durchgang;
    }
}

/// A team's IMPs against another.
using MatchResult = std::function<std::pair<int, int>(int team, int other)>;

struct SessionPlan {
    QString movement;
    bool cpsforall = false;

    friend void PrintTo(const SessionPlan& plan, std::ostream* out)
    {
        *out << plan.movement.toStdString() << (plan.cpsforall ? ", club points for the whole" : "");
    }
};

class TwoTeamSessions : public TeamResult, public testing::WithParamInterface<SessionPlan> {
protected:
    /// Keys the IMP totals of each round's matches into the play window, and goes on to the next round.
    void play_session(int durchgang, const MatchResult& result)
    {
        const QString grid = "spiel_t.gridakt_runde";
        enum Column { home_team = 2, home_imps = 7, visiting_imps = 11, visiting_team = 16 };
        focus("teilnehm");
        click("teilnehm.cmb_spiel");
        for (int round = 1; round <= group(durchgang).g_runden(); ++round) {
            if (is_open("t_paarung"))
                click("t_paarung.cmbclose");
            focus("spiel_t");
            for (int row = 0; row < 2; ++row) {
                const auto [imps, other_imps] =
                    result(cell(grid, row, home_team).toInt(), cell(grid, row, visiting_team).toInt());
                // The visiting team's first: after 0:0 Enter would go on to the victory points.
                click_cell(grid, row, visiting_imps);
                type(QString("%1{Enter}").arg(other_imps));
                click_cell(grid, row, home_imps);
                type(QString("%1{Enter}").arg(imps));
            }
            click("spiel_t.cmbnext");
        }
        ASSERT_EQ(group(durchgang).state(), RunState::finished);
    }

    /// The same overall result as "Gesamt" in the window of the session shown.
    void expect_overall_result()
    {
        click("ergebnis_t.cmb_gesamt");
        EXPECT_THAT(grid_column(overall, "Team"), ElementsAre("3", "1", "2", "4"));
        EXPECT_EQ(cell(overall, 0, "Namen"), "Nord3, Nina/Süd3, Sven   Ost3, Olga/West3, Willi");
        EXPECT_EQ(cell(overall, 0, "Punkte"), "89,14");
        EXPECT_THAT(grid_column(overall, "CPs"),
                    GetParam().cpsforall ? ElementsAre("25", "15", "", "") : ElementsAre("25", "25", "15", "15"));
    }

    /// Club points and club-point days of a player.
    std::pair<int, int> totals_of(int dbv_nr)
    {
        const auto player = application().tournament()->spieler().find(
            [dbv_nr](const SpielerRow& row) { return row.dbv_nr == dbv_nr; });
        return {player->cps, player->tage};
    }
};

TEST_P(TwoTeamSessions, AddUpToTheOverallStandingsBookedOnceWhereverTheyAreMade)
{
    const bool cpsforall = GetParam().cpsforall;
    open_teams({.movement = GetParam().movement});
    group().change([&](TurnierRow& row) { row.cpsforall = cpsforall; });
    application().tournament()->spieler().append({.name = "Nord1, Nina", .dbv_nr = 101});
    // Each team beats those with higher numbers, by the difference of their numbers.
    play_session(1, [](int team, int other) { return std::pair(other, team); });
    press_result();
    start_second_session();
    click("spiel_t.cmb_ergebnis");
    click("ergebnis_t.cmb_gesamt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Das Ergebnis für Durchgang 2 Gruppe A fehlt noch."));

    // The first session the other way round, but for team 3, which wins all its matches.
    play_session(2, [](int team, int other) {
        return team == 3 ? std::pair(50, 0) : other == 3 ? std::pair(0, 50) : std::pair(team, other);
    });
    press_result();
    expect_overall_result();
    screenshot("ergebnis_t", "ergebnis_t_overall");
    EXPECT_EQ(data().open_dat<results::TeamRankingRow>(data().turniere(), "ges_2")->get(1).team_nr, 3);

    // The list and the certificates are of the overall result while it shows, as it has no other way to paper.
    click("ergebnis_t.cmb_drucken");
    EXPECT_THAT(tray.last_text(), AllOf(HasText("Gesamtergebnis"), HasText("89,14"), Not(HasText("Tische:"))));
    when_modal("prpreview", [] { close_window("prpreview"); });
    click("ergebnis_t.cmburkunde");
    EXPECT_THAT(tray.last_text(), HasText("errang das Team\nNord1/Süd1/Ost1/West1\nden 2. Platz von 4 Teams"));
    click("ergebnis_t.cmb_ergebnis");
    EXPECT_THAT(grid_column(list, "Team"), ElementsAre("3", "4", "2", "1"));
    EXPECT_FALSE(is_visible(overall));

    // Made again in the first session's window, the overall award replaces the one made in the second, and one that
    // an earlier version booked under the second session's row.
    if (cpsforall)
        data().clubpunkte().append({.turnier_id = group(2).turnierid(), .dbv_nr = 101, .cps = 15, .platz = 2});
    focus("teilnehm");
    choose("teilnehm.Optdurchgang", "1");
    click("teilnehm.cmb_ergebnis");
    expect_overall_result();
    if (cpsforall) {
        EXPECT_THAT(records_of(101), ElementsAre("1: 2, 15"));
        EXPECT_EQ(totals_of(101), std::pair(15, 1));
    } else {
        EXPECT_THAT(records_of(101), ElementsAre("1: 1, 25", "2: 4, 0"));
        EXPECT_EQ(totals_of(101), std::pair(25, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(, TwoTeamSessions,
                         testing::Values(SessionPlan{"RR parallel", false}, SessionPlan{"RR parallel", true},
                                         SessionPlan{"Schweizer", false}, SessionPlan{"Schweizer", true}),
                         [](const auto& info) {
                             return QString("%1WithClubPointsFor%2")
                                 .arg(info.param.movement.startsWith("RR") ? "RoundRobin" : "Swiss",
                                      info.param.cpsforall ? "TheWhole" : "EachSession")
                                 .toStdString();
                         });

} // namespace
} // namespace kovelmar::test
