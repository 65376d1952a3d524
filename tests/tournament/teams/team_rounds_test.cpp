/*
 * Plays team events on empty score and standing tables: enter() books a group, maketeamround()
 * lays out its matches, key_imps() fills in boards and calcteamround() turns them into points and
 * places. The groups of a test share both tables and differ by section, so one must leave
 * another's rows alone. Pairings are compared as text, such as "1:6 r1 25-32" for home team 1,
 * visitors 6, round 1 and boards 25 to 32.
 */
#include "core/movement_library.h"
#include "support/team_matches.h"
#include "support/test_club.h"
#include "tournament/teams/calcteamround.h"
#include "tournament/teams/maketeamround.h"
#include "tournament/teams/team_group.h"

#include <gmock/gmock.h>

#include <set>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using enum TeamRoundOutcome;

class TeamRounds : public testing::Test {
protected:
    // A test with several groups must give each its own section, since the tables are shared. The
    // standing table needs room for every round, so its schema is upgraded to this group's count
    // before rows go in.
    TeamGroup enter(int teams, const QString& movement, int runden, int section = 1, int firstboard = 1)
    {
        teammove.upgrade(TeamStandingRow::schema(runden));
        for (int team = 1; team <= teams; ++team)
            teammove.append({.section = section, .team_nr = team});
        const TurnierRow row = club.data().turnier().append(
            {.movement = movement, .runden = runden, .bpr = 8, .firstboard = firstboard, .start_zeit = "19:00:00"});
        return {club.club(), row, section, team_all, teammove};
    }

    // Reads one match from each summary row; round 0 stands for all rounds. The result is a copy,
    // so callers may change the score table while walking through it.
    static std::vector<TeamMatch> matches(const TeamGroup& group, int runde = 0)
    {
        std::vector<TeamMatch> found;
        for (const TeamScoreRow& row : group.summaries())
            if (runde == 0 || row.runde == runde)
                found.push_back(match_of(row));
        return found;
    }

    static TeamStandingRow team(const TeamGroup& group, int number)
    {
        const std::vector<TeamStandingRow> rows = group.standings();
        return *std::ranges::find(rows, number, &TeamStandingRow::team_nr);
    }

    /// Gives the first board of a match to the home team and the last to the visitors.
    void key_imps(const TeamMatch& match, int imps_h, int imps_v)
    {
        team_all.change_where([&](const TeamScoreRow& row) { return match_of(row) == match; },
                              [&](TeamScoreRow& row) {
                                  // Every other board gets 0, so the board sums are exactly imps_h
                                  // and imps_v, and whatever was keyed before is gone.
                                  row.imps_h = row.board == match.boards.low ? imps_h : 0;
                                  row.imps_v = row.board == match.boards.high ? imps_v : 0;
                              });
    }

    /// Scores the matches that end in this round, from their second table. True when that ends play.
    bool play_round(const TeamGroup& group, int round)
    {
        bool ended = false;
        for (const TeamMatch& match : matches(group)) {
            if (match.rueckru != round)
                continue;
            // Only the last match scored may report the end of play; an earlier true is caught
            // here at the next match.
            EXPECT_FALSE(ended);
            key_imps(match, 23, 13);
            ended = calcteamround(group, round, {match.visitors, match.home}, MatchTotals::from_boards);
        }
        return ended;
    }

    TurnierRow stored_row(const TeamGroup& group) { return club.data().turnier().get(group.turnier); }
    QString messages() { return club.dialogs.take_messages().join('|'); }

    TestClub club;
    xbase::Table<TeamScoreRow> team_all = xbase::Table<TeamScoreRow>::create(club.datapath() + "play_1.dbf");
    xbase::Table<TeamStandingRow> teammove{
        xbase::TableFile::create(club.datapath() + "res_1a.dbf", TeamStandingRow::schema(1), xbase::Access::exclusive)};
};

TEST_F(TeamRounds, ASwissOfSevenPlaysFourRoundsWithTwoSandboxes)
{
    const TeamGroup group = enter(7, "Schweizer", 4);
    ASSERT_EQ(maketeamround(group, 1), made);
    // Seven teams do not pair off, so 3, 4 and 5 play a triangle over rounds 1 and 2. Only 1:6 and
    // 2:7 end in round 1, which is why round 2 adds just two matches.
    EXPECT_EQ(describe(matches(group)), "3:5 r1+2 1-8, 4:3 r1+2 9-16, 5:4 r1+2 17-24, 1:6 r1 25-32, 2:7 r1 33-40");
    EXPECT_FALSE(play_round(group, 1));

    ASSERT_EQ(maketeamround(group, 2), made);
    EXPECT_EQ(describe(matches(group, 2)), "1:2 r2 25-32, 6:7 r2 33-40");
    EXPECT_FALSE(play_round(group, 2));
    // Each match goes 23:13 to the home team, worth 13.78 to 6.22. Team 3 is at home to 5 and
    // visits 4, so it has one of each.
    EXPECT_EQ(team(group, 3).round(1), (TeamStandingRow::Round{5, 13.78, true}));
    EXPECT_EQ(team(group, 3).round(2), (TeamStandingRow::Round{4, 6.22, true}));
    EXPECT_EQ(team(group, 6).round(1), (TeamStandingRow::Round{1, 6.22, false}));
    std::vector<std::pair<int, int>> places;
    for (const TeamStandingRow& row : group.standings())
        places.emplace_back(row.platz, row.team_nr);
    // Team 1 won twice for 27.56 and team 7 lost twice for 12.44. The five between have a win and
    // a loss, 20.00 each, so places 2 to 6 rest on more than the points.
    EXPECT_EQ(places, (decltype(places){{1, 1}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 7}}));

    ASSERT_EQ(maketeamround(group, 3), made);
    EXPECT_EQ(describe(matches(group, 3)).left(16), "7:1 r3+4 1-8, 3:");
    EXPECT_FALSE(play_round(group, 3));
    ASSERT_EQ(maketeamround(group, 4), made);
    EXPECT_TRUE(play_round(group, 4));

    for (const TeamStandingRow& row : group.standings()) {
        // Five distinct values with 0 among them mean four different opponents and no round
        // without one.
        const std::set<int> met{0, row.round(1).gegner, row.round(2).gegner, row.round(3).gegner, row.round(4).gegner};
        EXPECT_EQ(met.size(), 5U) << "team " << row.team_nr;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(TeamRounds, GroupsShareTheTablesAndARestartTakesUpFreeRows)
{
    const TeamGroup a = enter(2, "Schweizer", 1);
    const TeamGroup b = enter(4, "Schweizer", 3, 2, 11);
    ASSERT_EQ(maketeamround(a, 1), made);
    key_imps(matches(a).front(), 9, 9);
    team_all.change_where([](const TeamScoreRow&) { return true; }, [](TeamScoreRow& row) { row.section = 0; });

    ASSERT_EQ(maketeamround(b, 1, {{1, seeding_value(900, 30)}, {4, seeding_value(0, 0)}}), made);
    EXPECT_EQ(describe(matches(b)), "2:4 r1 11-18, 1:3 r1 19-26");
    // A match of eight boards takes nine rows, its summary included. Group b needs 18, nine of
    // them freed by group a through section 0; without reuse there would be 27. A reused row must
    // also lose the IMPs keyed into it.
    EXPECT_EQ(team_all.rows().size(), 18U);
    for (const TeamScoreRow& row : team_all.rows())
        EXPECT_EQ(std::pair(row.id, row.imps_h), std::pair(row.recno, 0));
    EXPECT_EQ(team(a, 1).round(1).gegner, 2);
    // The standings of a still name its opponent, yet the round can be made again, since its score
    // rows are gone.
    EXPECT_EQ(maketeamround(a, 1), made);
}

TEST_F(TeamRounds, ARoundIsNeitherMadeTwiceNorWithRepeats)
{
    const TeamGroup group = enter(2, "Schweizer", 2);
    ASSERT_EQ(maketeamround(group, 1), made);
    EXPECT_EQ(maketeamround(group, 1), existed);
    EXPECT_TRUE(messages().contains("trotzdem korrekt"));
    EXPECT_EQ(maketeamround(group, 2), failed);
    EXPECT_TRUE(messages().contains("keine mögliche Paarung"));
    EXPECT_EQ(group.summaries().size(), 1U);
}

TEST_F(TeamRounds, EveryTeamMeetsEveryOtherInARoundRobin)
{
    int section = 0;
    for (const auto& [teams, movement] :
         {std::pair{2, "RR parallel"}, {8, "RR parallel"}, {5, "RR AWLM Std."}, {15, "RR AWLM Erw."}}) {
        SCOPED_TRACE(movement);
        const TeamGroup group = enter(teams, movement, teams - 1, ++section);
        ASSERT_EQ(maketeamround(group, 1), made);
        // The first call lays out the whole round robin, for example 28 matches for 8 teams and
        // 105 for 15.
        EXPECT_EQ(std::ssize(matches(group)), teams * (teams - 1) / 2);
        for (const TeamStandingRow& row : group.standings()) {
            // With 0 and the team's own number already in the set, insert fails on a missing
            // opponent, on the team itself and on a repeat.
            std::set<int> met{0, row.team_nr};
            for (int round = 1; round < teams; ++round)
                EXPECT_TRUE(met.insert(row.round(round).gegner).second && !row.round(round).sk);
        }
    }
}

TEST_F(TeamRounds, AMissingMovementIsReportedAndMakesNothing)
{
    EXPECT_EQ(maketeamround(enter(30, "RR parallel", 29), 1), failed);
    EXPECT_EQ(messages(), "Fehler: Ein Howell-Movement für 15 Tisch(e) und 29 Runde(n) fehlt.");
    EXPECT_EQ(maketeamround(enter(4, "RR AWLM Std.", 3, 2), 1), failed);
    EXPECT_EQ(messages(), "Fehler im Movement!");
    EXPECT_TRUE(team_all.rows().empty());
}

TEST_F(TeamRounds, ATableBookedTwiceGivesANoticeAndKeepsTheStartTime)
{
    // The first and third rows book the same table, for 1 against 2 and then for 1 against 3. The
    // first booking stands, the other is left out with one notice, and the round still counts as
    // made.
    MovementLibrary(club.data())
        .add({{Form::teams, 3, 1, "RR krumm"}}, {{1, 1, 1, 2, 1}, {1, 2, 2, 1, 1}, {1, 1, 1, 3, 2}, {1, 3, 3, 1, 2}});
    const TeamGroup group = enter(3, "RR krumm", 1);
    EXPECT_EQ(maketeamround(group, 1), made);
    EXPECT_EQ(describe(matches(group)), "1:2 r1 1-8");
    EXPECT_THAT(club.dialogs.notices, ElementsAre("Datenfehler:"));
    EXPECT_EQ(stored_row(group).start_zeit, "19:00:00");
}

TEST_F(TeamRounds, TypedTotalsStandUntilTheBoardsAreAddedUpAgain)
{
    const TeamGroup group = enter(4, "RR parallel", 3);
    ASSERT_EQ(maketeamround(group, 1), made);
    const TeamMatch match = matches(group).front();
    key_imps(match, 50, 0);
    // The typed 12:12 contradicts the 50:0 on the boards, so the points tell which source was
    // used: 10.0 for the draw, 20.0 for the boards.
    team_all.change(group.summaries().front(), [](TeamScoreRow& row) { row.imps_h = row.imps_v = 12; });
    group.change_team(match.home, [](TeamStandingRow& row) {
        row.gleichdiff = 40;
        row.v_flag = "V";
    });

    calcteamround(group, 1, {match.home, match.visitors}, MatchTotals::from_summary);
    TeamStandingRow home = team(group, match.home);
    EXPECT_EQ(std::tie(home.punkte, home.platz, home.v_flag), std::tuple(10.0, 2, ""));

    calcteamround(group, 1, {match.home, match.visitors}, MatchTotals::from_boards);
    home = team(group, match.home);
    EXPECT_EQ(std::tie(home.punkte, home.platz), std::tuple(20.0, 1));
    const TeamScoreRow summary = group.summaries().front();
    EXPECT_EQ(std::tie(summary.imps_h, summary.imps_v, summary.spielp_v), std::tuple(50, 0, 0.0));

    // The two teams do not meet in round 2, so nothing is scored and the standing stays as it was.
    EXPECT_FALSE(calcteamround(group, 2, {match.home, match.visitors}, MatchTotals::from_boards));
    EXPECT_EQ(team(group, match.home), home);
}

} // namespace
} // namespace kovelmar::test
