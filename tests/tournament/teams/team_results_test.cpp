/*
 * Checks team scoring from the single board up to the end of play. The first tests need little or
 * no stored play: they compare two halves of a board, build team names and look for faults in a
 * field. The TeamResults tests send halves one at a time into a match of two boards, as the score
 * server would, and watch the summary row of the match, the standings, the current round and the
 * run state change once the last half is in.
 */
#include "support/matchers.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_names.h"
#include "tournament/teams/team_results.h"
#include "tournament/teams/team_start.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

TEST(TeamBoard, OnlyScoresAreComparedAndAPassedOutBoardIsOne)
{
    struct Case {
        QString contract_h;
        int resval_h;
        QString contract_v;
        int resval_v;
        std::pair<int, int> imps;
    };
    // Marks a value already on the board. It has to survive a contract of "ok", while the other
    // cases must overwrite it, even with 0.
    const std::pair typed(7, 0);
    // A difference of 30 is 1 IMP, 10 is none and 420 is 9. Ten percent above average counts 3
    // IMPs, and the first percentage belongs to the team whose half it stands in, so "40%-60%" in
    // the visiting half gives the home team 3.
    for (const Case& c : std::vector<Case>{{"4 P", 450, "4 P", 420, {1, 0}},
                                           {"3 SA", 430, "4 P", 420, {0, 0}},
                                           {"PASS", 0, "4 P", 420, {0, 9}},
                                           {"NG", 0, "4 P", 420, {0, 0}},
                                           {"", 0, "4 P", 420, {0, 0}},
                                           {"60%-40%", 0, "4 P", 420, {3, 0}},
                                           {"4 P", 420, "60%-40%", 0, {0, 3}},
                                           {"=", 0, "40%-60%", 0, {3, 0}},
                                           {"50%-50%", 0, "4 P", 420, {0, 0}},
                                           {"ok", 0, "4 P", 420, typed}}) {
        TeamScoreRow board{.contract_h = c.contract_h,
                           .resval_h = c.resval_h,
                           .contract_v = c.contract_v,
                           .resval_v = c.resval_v,
                           .imps_h = typed.first};
        compare_halves(board);
        EXPECT_EQ(std::pair(board.imps_h, board.imps_v), c.imps) << qPrintable(c.contract_h + '|' + c.contract_v);
    }
}

TEST(TeamNames, KeepTitlesAndPutTheNorthSouthPairFirst)
{
    EXPECT_EQ(shortname("Berg, Prof. Dr. Anna"), "Prof. Dr. Berg");
    EXPECT_EQ(shortname("Berg, Anna von"), "von Berg");
    // A given name that merely begins with "von" is not taken for the particle, and the space in
    // front is dropped.
    EXPECT_EQ(shortname(" Dr. Berg, Vonda"), "Dr. Berg");

    TestClub club;
    const auto tournament = enter_teams(club.club(), {.teams = 2});
    // In team 1 the second line is now marked as North-South and moves to the front. Team 2 has no
    // marked line, so its order stays and the pairs are set apart by a bar.
    change_entrants(tournament->first_group(), [](TeilnehmRow& line) { line.ns = line.id == 2; });
    const TeamNames teams = maketeamnames(tournament->first_group());
    ASSERT_EQ(teams.size(), 2U);
    EXPECT_EQ(teams.at(1).names, "Ost1/West1/Nord1/Süd1");
    EXPECT_EQ(teams.at(1).dbv3, 101);
    EXPECT_EQ(teams.at(2).names, "Nord2/Süd2 | Ost2/West2");
}

TEST(TeamField, MustSuitItsMovement)
{
    struct Case {
        TeamPlan plan;
        int number_of_last_line;
        QString fault;
    };
    TestClub club;
    for (const Case& c : std::vector<Case>{{{4, "RR parallel", 3}, 4, ""},
                                           {{4, "RR parallel", 4}, 4, "leider nur 3 Runde(n)"},
                                           {{4, "RR parallel", 3}, 0, "ohne Teamnummer"},
                                           {{4, "RR parallel", 3}, 2, "korrigieren. 2"},
                                           {{4, "RR parallel", 3}, 9, "das Team 4 in"},
                                           {{7, "Schweizer", 4}, 7, ""},
                                           {{7, "Schweizer", 4, 1}, 7, "nur einem Board"},
                                           {{7, "Schweizer", 5}, 7, "ungeraden Anzahl"},
                                           {{7, "Schweizer", 6}, 7, "Sandkastens"}}) {
        const auto tournament = enter_teams(club.club(), c.plan);
        change_entrants(tournament->first_group(), [&](TeilnehmRow& line) {
            line.p_nummer = line.id == 2 * c.plan.teams ? c.number_of_last_line : line.p_nummer;
        });
        const std::optional<QString> fault = team_field_fault(tournament->first_group());
        EXPECT_EQ(fault.has_value(), !c.fault.isEmpty());
        EXPECT_THAT(fault.value_or(""), HasText(c.fault));
    }
}

class TeamResults : public testing::Test {
protected:
    /// Writes a half as the score server does.
    void send(int board, Half half, int score)
    {
        const TeamScoreRow row = group.session().team_all().change(match_row(group, 1, 2, board), [&](auto& stored) {
            stored.*fields_of(half).contract = "4 P";
            stored.*fields_of(half).resval = score;
        });
        ASSERT_TRUE(complete_team_row(group, row.id, 1));
    }

    // Without a board number match_row gives the row with the totals of the match.
    TeamScoreRow summary() { return match_row(group, 1, 2); }

    // The order of these members matters: each one is built from the one before it, and the group
    // belongs to the tournament.
    TestClub club;
    std::unique_ptr<Tournament> tournament = start_teams(club.club(), {.teams = 2, .runden = 1, .bpr = 2});
    Group& group = tournament->first_group();
};

TEST_F(TeamResults, TheLastHalfScoresItsMatchAndEndsPlay)
{
    send(1, Half::home, 420);
    send(2, Half::home, 450);
    EXPECT_EQ(std::pair(summary().contract_h, summary().contract_v), std::pair(half_complete, QString()));
    send(1, Half::visiting, -50);
    // Three of four halves are in, so no victory points are booked yet and the round stays open.
    EXPECT_EQ(summary().spielp_h, 0);
    EXPECT_EQ(getaktround(group), 1);

    send(2, Half::visiting, 480);
    // Board 1 is 420 against -50, a difference of 470 or 10 IMPs for the home team; board 2 is 450
    // against 480, 1 IMP for the visitors.
    EXPECT_EQ(std::pair(summary().imps_h, summary().imps_v), std::pair(10, 1));
    EXPECT_EQ(team_group(group).standings().front().punkte, summary().spielp_h);
    // The match was the whole of the only round, so the current round moves past it and the group
    // is finished.
    EXPECT_EQ(getaktround(group), 2);
    EXPECT_EQ(group.state(), RunState::finished);
}

TEST_F(TeamResults, RescoringNeitherBooksAnUnplayedMatchNorClosesOneInProgress)
{
    send(1, Half::home, 420);
    rescore_match(group, summary());
    EXPECT_EQ(summary().spielp_h, 0);

    send(1, Half::visiting, -50);
    rescore_match(group, summary());
    // Board 1 alone brings 10 IMPs, enough for a win on points, but board 2 is still open and play
    // goes on.
    EXPECT_GT(summary().spielp_h, 10);
    EXPECT_EQ(group.state(), RunState::running);
}

TEST_F(TeamResults, TypedTotalsStandUntilABoardChanges)
{
    // Enters totals of 23 to 13 without any boards, which rescoring must not reset.
    play_match(group, 1, 2, 23, 13);
    rescore_match(group, summary());
    EXPECT_EQ(summary().imps_v, 13);

    send(1, Half::home, 420);
    send(1, Half::visiting, 450);
    // Once a board is complete the totals come from the boards: 30 points for the visitors are 1
    // IMP.
    EXPECT_EQ(std::pair(summary().imps_h, summary().imps_v), std::pair(0, 1));
}

} // namespace
} // namespace kovelmar::test
