/*
 * Each round starts from the teams sorted weakest first: an odd field gives up three teams to the
 * sandbox, and the rest are coupled and given consecutive boards. Round 1 couples by position;
 * later rounds reverse the order and leave the choice to nextpaar. A sandbox begins in an odd
 * round, and the even round after it finds those matches again in `earlier`, so the caller must
 * pass them on.
 */
#include "engine/teams/swiss.h"

#include "engine/comparison.h"
#include "engine/rounding.h"
#include "engine/teams/pairing_search.h"

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

constexpr int sandbox_size = 3;
using Teams = std::vector<int>;

/// Who has met whom.
class OldOpponents {
public:
    explicit OldOpponents(std::span<const TeamMatch> matches)
    {
        // Stored with the lower number first, so 7 against 3 is found as 3 against 7.
        for (const TeamMatch& match : matches)
            couples_.insert(std::minmax(match.home, match.visitors));
    }

    bool operator()(int team, int other) const { return couples_.contains(std::minmax(team, other)); }

private:
    std::set<TeamCouple> couples_;
};

/// Among equals the lower team number counts as the weaker.
Teams weakest_first(const TeamStrengths& strengths)
{
    constexpr int significant_decimals = 9;
    Teams teams;
    for (const auto& entry : strengths)
        teams.push_back(entry.first);
    // The map hands out teams by rising number and the sort is stable, which puts the lower number
    // first among equals. Comparing at nine decimals keeps binary noise from splitting equal
    // figures.
    std::ranges::stable_sort(teams, {},
                             [&](int team) { return fixed_point(strengths.at(team), significant_decimals); });
    return teams;
}

bool needs_sandbox(const Teams& teams)
{
    return teams.size() % 2 == 1 && teams.size() >= sandbox_size;
}

std::vector<TeamMatch> makesandbox(const Teams& three, int round, TeamBoards boards)
{
    // Each of the three is at home once, on a board set of its own; remove_teams_of relies on this
    // when it erases home teams only.
    return {{three[0], three[2], round, round + 1, boards.set(1)},
            {three[1], three[0], round, round + 1, boards.set(2)},
            {three[2], three[1], round, round + 1, boards.set(3)}};
}

/// The last team and the next ones above it that are new to each other. Counts a conflict for each that is not found.
Teams choose_sandbox(const Teams& teams, const OldOpponents& have_met, int& conflicts)
{
    const int first = teams.front();
    const auto leader = teams.end() - 1;

    const auto found = std::find_if(teams.begin() + 1, leader, [&](int team) { return !have_met(first, team); });
    const int second = found != leader ? *found : teams[1];
    conflicts += found == leader ? 1 : 0;

    // Starting at `found` misses nobody, as each team passed over has already met the first. With
    // 9, 4, 7, 2, 5 and only 9 against 4 played, 7 comes second and 2 third.
    const auto third = std::find_if(found, teams.end(), [&](int team) {
        return team != second && !have_met(first, team) && !have_met(second, team);
    });
    if (third != teams.end())
        return {first, second, *third};
    ++conflicts;
    return {first, second, teams[1] != second ? teams[1] : teams[2]};
}

void remove_teams_of(std::span<const TeamMatch> sandbox, Teams& teams)
{
    for (const TeamMatch& match : sandbox)
        std::erase(teams, match.home);
}

/// Gives each couple the next boards that the sandbox in play leaves free.
std::vector<TeamMatch> matches_of(std::span<const TeamCouple> couples, int round, std::span<const TeamMatch> sandbox,
                                  SwissBoards plan)
{
    // With boards of its own, the sandbox leaves the others to begin at the group's first board.
    int last_board = plan.boards.first - 1;
    // With 8 boards a round from board 1, the sandbox takes 1-24 and the next match gets 25-32.
    if (!plan.extrabs)
        for (const TeamMatch& match : sandbox)
            last_board = std::max(last_board, match.boards.high);

    std::vector<TeamMatch> matches;
    for (const auto& [team, other] : couples) {
        matches.push_back(TeamMatch::within_round(team, other, round, plan.boards.after(last_board)));
        last_board = matches.back().boards.high;
    }
    return matches;
}

} // namespace

bool is_swiss(const QString& movement)
{
    return begins_with(movement, "Schweiz");
}

SwissRound first_swiss_round(const TeamStrengths& seeding, SwissBoards boards)
{
    SwissRound result;
    Teams teams = weakest_first(seeding);
    if (needs_sandbox(teams)) {
        // Of 7 teams, indexes 2 to 4 go to the sandbox; 0, 1, 5 and 6 stay and meet as 0-5 and
        // 1-6.
        const auto middle = teams.begin() + (std::ssize(teams) - sandbox_size) / 2;
        Teams three(middle, middle + sandbox_size);
        std::ranges::sort(three);
        result.sandbox = makesandbox(three, 1, boards.boards);
        remove_teams_of(result.sandbox, teams);
    }

    const std::size_t half = teams.size() / 2;
    std::vector<TeamCouple> couples;
    for (std::size_t i = 0; i < half; ++i)
        couples.emplace_back(teams[i], teams[half + i]);
    result.matches = matches_of(couples, 1, result.sandbox, boards);
    return result;
}

SwissRound next_swiss_round(int round, const TeamStrengths& standings, std::span<const TeamMatch> earlier,
                            SwissBoards boards)
{
    SwissRound result;
    const OldOpponents have_met(earlier);
    Teams teams = weakest_first(standings);
    if (needs_sandbox(teams) && round % 2 == 1)
        result.sandbox = makesandbox(choose_sandbox(teams, have_met, result.sandbox_conflicts), round, boards.boards);

    std::vector<TeamMatch> in_play = result.sandbox;
    // An ordinary match has its own round as rueckru, so is_split keeps it out. What is left is a
    // sandbox now in its return half, whose teams are busy.
    std::ranges::copy_if(earlier, std::back_inserter(in_play),
                         [&](const TeamMatch& match) { return match.is_split() && match.rueckru == round; });
    remove_teams_of(in_play, teams);

    std::ranges::reverse(teams);
    const auto couples = nextpaar(teams, have_met);
    // A failure leaves `matches` empty but keeps a new sandbox. When a sandbox takes the whole
    // field of three, nobody is left to pair, and the empty list counts as paired.
    result.is_paired = couples.has_value();
    if (couples)
        result.matches = matches_of(*couples, round, in_play, boards);
    return result;
}

} // namespace kovelmar
