/*
 * Checks the pairing of teams for Swiss rounds. first_swiss_round and next_swiss_round take
 * strengths and earlier matches and return ordinary matches plus, for an odd field, a sandbox of
 * three teams. Below them nextpaar finds couples who have not met, and backtrack is the plain
 * search it is measured against.
 */
#include "engine/teams/pairing_search.h"
#include "engine/teams/swiss.h"
#include "support/sandbox.h"
#include "support/team_matches.h"

#include <numeric>
#include <random>
#include <set>

namespace kovelmar::test {
namespace {

using Couples = std::vector<TeamCouple>;
using HaveMet = std::function<bool(int, int)>;

constexpr SwissBoards four_boards{.boards = {.per_round = 4}};

TeamStrengths weakest_first(const std::vector<int>& teams)
{
    TeamStrengths strengths;
    // The strength is the number of teams entered so far, so the first gets 0 and each later one
    // is stronger.
    for (const int team : teams)
        strengths.emplace(team, strengths.size());
    return strengths;
}

std::vector<TeamMatch> played(const Couples& couples)
{
    std::vector<TeamMatch> matches;
    for (const auto& [team, other] : couples)
        matches.push_back(TeamMatch::within_round(team, other, 1, {}));
    return matches;
}

std::vector<int> teams_up_to(std::size_t count)
{
    std::vector<int> teams(count);
    std::iota(teams.begin(), teams.end(), 1);
    return teams;
}

std::optional<Couples> backtrack(const std::vector<int>& teams, const HaveMet& have_met)
{
    if (teams.empty())
        return Couples{};
    // Candidates are tried in the given order for the first team still free, so the first success
    // is the earliest pairing in that order. With an odd count one team is left without candidates
    // and the answer is empty.
    for (const int candidate : std::span(teams).subspan(1)) {
        if (have_met(teams.front(), candidate))
            continue;
        std::vector<int> rest(teams.begin() + 1, teams.end());
        std::erase(rest, candidate);
        if (auto couples = backtrack(rest, have_met)) {
            // The recursion finishes from the inside out; inserting at the front keeps the couples
            // in the order of their first teams.
            couples->emplace(couples->begin(), teams.front(), candidate);
            return couples;
        }
    }
    return std::nullopt;
}

TEST(Swiss, FirstRoundSetsTheHalvesAgainstEachOtherFromTheFirstBoard)
{
    // From the top the order is 3, 5, 1, 4, 2, 6, so 3 plays 4, 5 plays 2 and 1 plays 6.
    const SwissRound round = first_swiss_round(weakest_first({6, 2, 4, 1, 5, 3}), {.boards = {4, 11}});
    EXPECT_EQ(describe(round.matches), "1:6 r1 11-14, 2:5 r1 15-18, 3:4 r1 19-22");
    EXPECT_TRUE(round.sandbox.empty());
}

TEST(Swiss, TheMiddleOfAnOddFieldPlaysASandboxOverTwoRounds)
{
    // Teams 5, 3 and 4 are in the middle of the strengths. Their three matches last two rounds and
    // take boards 1 to 12, so the others begin at 13.
    const SwissRound first = first_swiss_round(weakest_first({1, 2, 5, 3, 4, 6, 7}), four_boards);
    EXPECT_EQ(describe(first.sandbox), "3:5 r1+2 1-4, 4:3 r1+2 5-8, 5:4 r1+2 9-12");
    EXPECT_EQ(describe(first.matches), "1:6 r1 13-16, 2:7 r1 17-20");

    std::vector<TeamMatch> earlier = first.sandbox;
    earlier.insert(earlier.end(), first.matches.begin(), first.matches.end());
    // In binary 0.1 + 0.2 is slightly more than 0.3, yet teams 2 and 7 are meant to be level.
    // Teams 3, 4 and 5 are still busy with their sandbox and are not paired.
    const TeamStrengths standings{{1, 10}, {2, 0.1 + 0.2}, {3, 0}, {4, 0}, {5, 0}, {6, 10}, {7, 0.3}};
    const SwissRound second = next_swiss_round(2, standings, earlier, four_boards);
    EXPECT_TRUE(second.sandbox.empty());
    EXPECT_EQ(describe(second.matches), "6:7 r2 13-16, 1:2 r2 17-20");
    // With the flag set, the boards start again from the first one instead of after those of the
    // sandbox.
    EXPECT_EQ(describe(next_swiss_round(2, standings, earlier, {four_boards.boards, true}).matches),
              "6:7 r2 1-4, 1:2 r2 5-8");
    EXPECT_EQ(describe(next_swiss_round(2, standings, earlier, {{.per_round = 4, .first = 9}, true}).matches),
              "6:7 r2 9-12, 1:2 r2 13-16");
}

TEST(Swiss, ALaterSandboxStartsFromTheLastTeamAndAvoidsRepeatsWhereItCan)
{
    // Team 5 is the weakest. In the first case it has met 4, so 3 and 2 join it; in the second, 3
    // has met 4 and 2 has met 5, which leaves 4 and 1.
    const struct {
        Couples met;
        std::vector<int> hosts;
        int conflicts;
    } cases[] = {
        {{{5, 4}}, {5, 3, 2}, 0},
        {{{4, 3}, {5, 2}}, {5, 4, 1}, 0},
        {{{5, 4}, {5, 3}, {5, 2}}, {5, 4, 1}, 1},
        {{{5, 4}, {3, 2}, {3, 1}}, {5, 3, 4}, 1},
        {{{5, 4}, {5, 3}, {5, 2}, {4, 1}}, {5, 4, 3}, 2},
    };
    for (const auto& each : cases) {
        const SwissRound round = next_swiss_round(3, weakest_first({5, 4, 3, 2, 1}), played(each.met), four_boards);
        std::vector<int> hosts;
        // Each sandbox team is at home once, so the home teams name the three.
        std::ranges::transform(round.sandbox, std::back_inserter(hosts), &TeamMatch::home);
        EXPECT_EQ(hosts, each.hosts);
        EXPECT_EQ(round.sandbox_conflicts, each.conflicts);
    }
}

TEST(SwissPairing, FindsJustWhatBacktrackingFinds)
{
    std::mt19937 random(1);
    int unpairable = 0;
    for (unsigned trial = 0; trial < 3000; ++trial) {
        // The sizes run through the even numbers from 4 to 14, small enough for backtrack. The
        // share of couples who have met varies from 40 to 86 percent.
        const std::vector<int> teams = teams_up_to(4 + 2 * (trial % 6));
        std::set<TeamCouple> met;
        for (const int team : teams)
            for (int other = 1; other < team; ++other)
                if (random() % 100 < 40 + trial % 47)
                    met.emplace(other, team);
        // Couples are stored with the smaller number first, so the query must be ordered the same
        // way.
        const HaveMet have_met = [&](int a, int b) { return met.contains(std::minmax(a, b)); };
        const auto expected = backtrack(teams, have_met);
        ASSERT_EQ(nextpaar(teams, have_met), expected) << "trial " << trial;
        unpairable += expected ? 0 : 1;
    }
    // Fields with and without a pairing must both be common for the comparison to mean anything.
    EXPECT_GT(unpairable, 500);
    EXPECT_LT(unpairable, 2500);
}

TEST(SwissPairing, AnswersForFortyTeamsWhereBacktrackingNeverWould)
{
    const std::vector<int> teams = teams_up_to(40);
    // Teams may only play within 1 to 37 or within 38 to 40. Both camps are odd, so one team in
    // each is left over, but plain backtracking would try the pairings of the large camp before
    // giving up.
    const HaveMet two_odd_camps = [](int a, int b) { return (a <= 37) != (b <= 37); };
    EXPECT_EQ(nextpaar(teams, two_odd_camps), std::nullopt);

    // Among couples from different camps, only 1 and 40 have the product 40. That match has to be
    // played, and it leaves even camps of 36 and 2.
    const HaveMet one_bridge = [&](int a, int b) { return two_odd_camps(a, b) && a * b != 40; };
    EXPECT_EQ(nextpaar(teams, one_bridge).value().front(), TeamCouple(1, 40));
}

} // namespace
} // namespace kovelmar::test
