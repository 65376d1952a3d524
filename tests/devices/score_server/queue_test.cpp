/*
 * Plays the score server's part by writing rows of a group and naming them in the shared table
 * newscores, then lets Queue take them in. Taking a result completes its row, or opens it again
 * with a notice when no play could give that result, and signals tell the group which round has
 * news. Some tests instead call complete_rows, or spoil the shared table, to see the rows
 * themselves brought in order. What unites the cases is restraint: other sessions, stray notices
 * and the director's own entries must be left alone.
 */
#include "devices/score_server/queue.h"
#include "devices/score_server/registry.h"
#include "devices/score_server/shared_tables.h"
#include "platform/file.h"
#include "support/pairs_event.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "tournament/teams/team_results.h"

#include <gmock/gmock.h>

namespace kovelmar::score_server {
namespace {

class QueueTest : public testing::Test, public test::TestClub {
protected:
    QueueTest()
    {
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    }

    /// As the server names a result that it has written into one of the group's rows of that round.
    void queue_result(const Group& group, int round)
    {
        // Picks the first row of the round. The notice carries the row's id along with event,
        // round and section, which is what lets a queue tell its own from others.
        const std::vector<ResultRow> rows = group.results();
        const auto row = std::ranges::find(rows, round, &ResultRow::round);
        ASSERT_NE(row, rows.end());
        open_shared_table<NewScoreRow>(data(), "newscores")
            ->append({.id = row->id, .turnierid = group.turnierid(), .round = round, .section = group.section()});
    }

    /// Board 1 played in both halves, 3 SA = (400) against 1 SA = (90), with these IMPs for the home team.
    static TeamScoreRow played_on_board_one(xbase::Table<TeamScoreRow>& team_all, int imps_h = 0)
    {
        // The result of find is used unchecked, so the event must have a row for board 1.
        return team_all.change(*team_all.find([](const TeamScoreRow& row) { return row.board == 1; }),
                               [&](TeamScoreRow& row) {
                                   row.ns_ew_h = row.ns_ew_v = "N";
                                   row.contract_h = "3 SA";
                                   row.contract_v = "1 SA";
                                   row.result_h = row.result_v = "=";
                                   row.resval_h = 400;
                                   row.resval_v = 90;
                                   row.imps_h = imps_h;
                               });
    }

    /// The first row of round 1 with a played contract by North: the score of North-South as given, and East-West's.
    static ResultRow played_in_round_one(Group& group, const QString& contract, const QString& result, int resval_ns,
                                         int resval_ew = 0)
    {
        xbase::Table<ResultRow>& results = group.session().results();
        // Needs a row in round 1. Unless a test gives another East-West score it stays 0, the half
        // that the server leaves to be completed.
        return results.change(*results.find([](const ResultRow& row) { return row.round == 1; }), [&](ResultRow& row) {
            row.ns_ew = "N";
            row.contract = contract;
            row.result = result;
            row.resval_ns = resval_ns;
            row.resval_ew = resval_ew;
            row.status = ResultRow::status_done;
        });
    }
};

TEST_F(QueueTest, ASessionTakesNoneOfTheRowsOfAnotherSession)
{
    const auto tournament = test::start_tournament(club());
    Group& first = tournament->first_group();
    // The first session is ended before the second starts, so the two follow each other within one
    // event.
    first.change([](TurnierRow& row) { row.end_zeit = "22:00:00"; });
    Group& second = test::start_group(*tournament, 2, "A");
    queue_result(second, 3);

    // The director looks at the first session while the second plays on at its phones.
    Queue earlier(first);
    // The notice in the table belongs to the second session; it is neither seen nor used up here,
    // as the later queue still finds it.
    EXPECT_FALSE(earlier.has_results());
    EXPECT_FALSE(earlier.take_results());
    queue_result(first, 1);
    EXPECT_TRUE(earlier.take_results());

    std::vector<int> rounds;
    QObject::connect(&second, &Group::results_arrived, &second, [&](int round) { rounds.push_back(round); });
    Queue later(second);
    EXPECT_TRUE(later.take_results());
    // One signal, with the round that was queued; the notice of the first session's round 1 adds
    // none.
    EXPECT_EQ(rounds, std::vector{3});
}

TEST_F(QueueTest, ARestartDropsOnlyItsOwnGroupsResults)
{
    const auto tournament = test::start_tournament(club());
    Group& first = tournament->first_group();
    Group& second = test::start_group(*tournament, 2, "A");
    Registry phones(club());
    phones.seat_players(first);
    // Both groups have a notice waiting in the same shared table, so clearing the whole table
    // would show in the last check.
    queue_result(first, 2);
    queue_result(second, 3);

    phones.forget_group(first, false);
    EXPECT_FALSE(Queue(first).has_results());
    EXPECT_TRUE(Queue(second).has_results());
}

TEST_F(QueueTest, OnlyAResultThatNoPlayOfItsContractCanHaveIsTakenBack)
{
    struct Written {
        QString contract;
        QString result;
        QString rem_ns;
        bool taken_back;
        int scoregrupp = 1;
        // Takes the value of the member before it, so a case names the group afterwards only where
        // it is expected to change; rem_after follows rem_ns in the same way.
        int scoregrupp_after = scoregrupp;
        /// A board without a contract scores 0, whatever score came with it, and one not played everybody's average.
        bool scores_nothing = false;
        QString rem_after = rem_ns;
        int resval_ns = 100;
    };
    // A contract of level n needs n + 6 tricks. "2 K" needs 8 and cannot fail by 9, while "1 T"
    // needs 7, so +6 and -7 are the outermost results that can still occur and both stay.
    const std::vector<Written> cases{
        {"4 P", "+10", {}, true},
        {"2 K", "-9", {}, true},
        {"4 P", "", {}, true},
        {"3 NT", "+10", {}, true},
        {"1 T", "+6", {}, false},
        {"1 T", "-7", {}, false},
        {"PASS", "", {}, false, 1, 1, true},
        {"NG", "", {}, false, 1, 0, true, "="},
        {"8 P", "=", {}, true},
        {"XYZ", "=", {}, true},
        {"3 SA", "=", {}, true, 1, 1, false, {}, 7610}, // beyond any board's score
        {"", "", "60+", false, 0},
        // A fouled board keeps its group; an artificial score that comes with a contract goes.
        {"3 SA", "+8", {}, true, 3},
        {"3 SA", "+8", "50", true, 0, 1},
    };
    // The cases need a row each in round 1, hence a field of this size; the check below stops the
    // test if there are too few.
    const auto tournament = test::start_tournament(club(), {.entrants = 16, .movement = "Mitchell", .runden = 5});
    Group& group = tournament->first_group();
    std::vector<ResultRow> rows =
        group.session().results().select([](const ResultRow& row) { return row.round == 1 && row.is_open(); });
    ASSERT_GE(rows.size(), cases.size());
    rows.resize(cases.size());
    for (size_t index = 0; index < cases.size(); ++index) {
        const Written& written = cases[index];
        // resval_ew is left unwritten on purpose: the -100 expected further down can then come
        // only from the queue completing the row.
        group.session().results().change(rows[index], [&](ResultRow& row) {
            row.ns_ew = "N";
            row.contract = written.contract;
            row.result = written.result;
            row.resval_ns = written.resval_ns;
            row.rem_ns = written.rem_ns;
            row.scoregrupp = written.scoregrupp;
            row.status = ResultRow::status_done;
        });
        open_shared_table<NewScoreRow>(data(), "newscores")
            ->append({.id = rows[index].id, .turnierid = group.turnierid(), .round = 1, .section = 1});
    }

    Queue queue(group);
    ASSERT_TRUE(queue.take_results());
    for (size_t index = 0; index < cases.size(); ++index) {
        const Written& written = cases[index];
        const ResultRow row = group.session().results().get(rows[index]);
        // Being open again is the sign of a row taken back. Its contract, remark and East-West
        // score are emptied with it.
        EXPECT_EQ(row.is_open(), written.taken_back) << written.contract.toStdString() << written.result.toStdString();
        EXPECT_EQ(row.resval_ew, written.taken_back || written.scores_nothing ? 0 : -100)
            << written.contract.toStdString();
        EXPECT_EQ(row.contract, written.taken_back ? "" : written.contract);
        EXPECT_EQ(row.rem_ns, written.taken_back ? "" : written.rem_after);
        EXPECT_EQ(row.scoregrupp, written.scoregrupp_after) << written.contract.toStdString();
    }
    // There is one notice for each row taken back and none for those that were completed or
    // cleared.
    EXPECT_EQ(dialogs.top_notices.size(), std::ranges::count(cases, true, &Written::taken_back));
    EXPECT_FALSE(queue.take_results()) << "each row is reported once";
}

TEST_F(QueueTest, ARowThatNamesNoResultOfItsRoundIsTakenAndDoesNothingElse)
{
    const auto tournament = test::start_tournament(club(), {.entrants = 6, .runden = 5});
    Group& group = tournament->first_group();
    xbase::Table<ResultRow>& results = group.session().results();
    const ResultRow open = *results.find([](const ResultRow& row) { return row.round == 1; });
    // Written by a phone, but named in another round: the server completes nothing that it does not name.
    const ResultRow written =
        results.change(*results.find([](const ResultRow& row) { return row.round == 2; }), [](ResultRow& row) {
            // The result is impossible, so if the queue touched this row despite the wrong round,
            // it would be opened again and reported.
            row.contract = "3 SA";
            row.result = "+10";
            row.resval_ns = 400;
            row.status = ResultRow::status_done;
        });
    // The first three name an open row in rounds that are not its own, the fourth names the
    // written row in round 1 although it belongs to round 2, and the last id belongs to no row.
    const std::vector<std::pair<int, int>> strays{
        {open.id, 6}, {open.id, 99}, {open.id, 0}, {written.id, 1}, {written.id + 1000, 1}};
    for (const auto& [id, round] : strays) {
        open_shared_table<NewScoreRow>(data(), "newscores")
            ->append({.id = id, .turnierid = group.turnierid(), .round = round, .section = 1});
    }

    std::vector<int> rounds;
    QObject::connect(&group, &Group::results_arrived, &group, [&](int round) { rounds.push_back(round); });
    int changes = 0;
    QObject::connect(&group, &Group::device_results_changed, &group, [&] { ++changes; });
    Queue queue(group);
    // True although no result came of it: the notices were used up, and a queue that left them
    // would meet them again on each pass.
    EXPECT_TRUE(queue.take_results());
    EXPECT_FALSE(queue.has_results());
    EXPECT_THAT(rounds, testing::IsEmpty());
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(dialogs.top_notices, testing::IsEmpty());
    EXPECT_EQ(results.get(open), open);
    EXPECT_EQ(results.get(written), written);
}

TEST_F(QueueTest, AQueueMadeAnewNamesATeamBoardWhoseImpsDoNotFollowFromItsHalves)
{
    const auto tournament = test::start_teams(club());
    Group& group = tournament->first_group();
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    // The IMPs stay at 0 although the halves differ, which is how the board looks before its IMPs
    // have been worked out.
    const TeamScoreRow board = played_on_board_one(team_all);
    // The server's two notices are lost with the queue.
    platform::write_file_atomically(data().turniere() + "newscores.dbf", QByteArray(20, 'x'));

    Queue queue(group);
    EXPECT_TRUE(queue.take_results());
    // The difference of 310 lies in the step from 270 to 310, which is worth 7 IMPs.
    EXPECT_EQ(team_all.get(board).imps_h, 7) << "400 against 90";
}

// A ranking that counts the rows closes once for what they changed, a refusal among it.
TEST_F(QueueTest, BringingTheRowsWholeAnnouncesARefusalOnce)
{
    const auto tournament = test::start_tournament(club(), {.entrants = 6, .runden = 5});
    Group& group = tournament->first_group();
    xbase::Table<ResultRow>& results = group.session().results();
    const ResultRow written = played_in_round_one(group, "4 P", "+10", 100);
    // The row is now both named in the queue and visibly wrong in itself, two ways in which it
    // could be reported.
    queue_result(group, 1);
    int changes = 0;
    QObject::connect(&group, &Group::device_results_changed, &group, [&] { ++changes; });
    EXPECT_TRUE(complete_rows(group));
    EXPECT_TRUE(results.get(written).is_open());
    // One signal for the whole pass, and one notice for the refused row, however it was found.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(dialogs.top_notices, testing::SizeIs(1));
}

// Only a lost notice makes a row's own sign the server's: what the director types is his, a split score over a contract
// or IMPs typed over a board's two halves, during play and after its end.
TEST_F(QueueTest, WhatTheDirectorTypesOverARowIsNotTakenForTheServersHalf)
{
    const auto pairs = test::start_tournament(club(), {.entrants = 6, .runden = 5});
    Group& group = pairs->first_group();
    xbase::Table<ResultRow>& results = group.session().results();
    // With 400 for North-South the completed half would be -400, so the -300 shows at once whether
    // the row was overwritten.
    const ResultRow split = played_in_round_one(group, "3 SA", "=", 400, -300);
    // The second pass repeats the check on the same row after the event has ended; false means
    // that nothing had to be changed.
    for (const bool ended : {false, true}) {
        if (ended)
            group.change([](TurnierRow& row) { row.end_zeit = "22:00:00"; });
        EXPECT_FALSE(complete_rows(group)) << ended;
        EXPECT_EQ(results.get(split).resval_ew, -300) << ended;
    }

    const auto teams = test::start_teams(club());
    Group& match = teams->first_group();
    xbase::Table<TeamScoreRow>& team_all = match.session().team_all();
    // The halves would give 7 IMPs, so 3 can only be the typed value, and it has to survive.
    const TeamScoreRow typed = played_on_board_one(team_all, 3);
    complete_rows(match);
    EXPECT_EQ(team_all.get(typed).imps_h, 3);
}

} // namespace
} // namespace kovelmar::score_server
