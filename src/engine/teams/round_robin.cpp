/*
 * A match is two rows of a movement, one at each team's table, and this code joins them into one
 * TeamMatch. One path looks up the return half by opponents and board set, and gives up unless
 * there is exactly one. The other builds both halves from a Howell, after which one row is enough
 * to stand for the match.
 */
#include "engine/teams/round_robin.h"

#include "engine/comparison.h"

#include <algorithm>

namespace kovelmar {
namespace {

/// A match with the team that decides its place in the schedule.
struct Fixture {
    int first_team;
    TeamMatch match;
};

Fixture fixture_of(const MovementRow& half, const MovementRow& other, MatchBoards boards)
{
    // Halves in one round take their place by the higher team number: 3 against 7 has 3 at home
    // but is sorted by 7.
    if (half.runde == other.runde)
        return {std::max(half.ns, half.ew), TeamMatch::within_round(half.ns, half.ew, half.runde, boards)};
    const MovementRow& earlier = half.runde < other.runde ? half : other;
    return {earlier.ns, {earlier.ns, earlier.ew, earlier.runde, std::max(half.runde, other.runde), boards}};
}

int parallel_board_set(const MovementRow& half, const QString& movement)
{
    // The longer name must be tested first, since it also begins with the shorter one.
    if (begins_with(movement, "RR para. Bo=; OMI"))
        return half.runde;
    return begins_with(movement, "RR para. Bo=") ? 1 : half.boardsatz;
}

} // namespace

std::optional<std::vector<TeamMatch>> round_robin_matches(const Movement& halves, TeamBoards boards)
{
    std::vector<Fixture> fixtures;
    for (const MovementRow& half : halves) {
        const auto is_return = [&](const MovementRow& other) {
            return other.ns == half.ew && other.ew == half.ns && other.boardsatz == half.boardsatz;
        };
        // Each match is taken from the row whose North-South team has the lower number, so it is
        // not listed twice.
        if (half.ns >= half.ew)
            continue;
        if (std::ranges::count_if(halves, is_return) != 1)
            return std::nullopt;
        fixtures.push_back(fixture_of(half, *std::ranges::find_if(halves, is_return), boards.set(half.boardsatz)));
    }
    std::ranges::stable_sort(fixtures, {}, [](const Fixture& f) { return std::pair(f.match.runde, f.first_team); });

    std::vector<TeamMatch> matches(fixtures.size());
    std::ranges::transform(fixtures, matches.begin(), &Fixture::match);
    return matches;
}

Movement parallel_round_robin(const Movement& howell)
{
    Movement games = howell;
    std::ranges::stable_sort(games, {},
                             [](const MovementRow& game) { return std::pair(game.runde, std::min(game.ns, game.ew)); });
    Movement halves;
    for (const MovementRow& game : games) {
        // The sort has put a round's games together, so the set of the last half written counts on
        // within a round and falls back to 1 in the next.
        const int set = !halves.empty() && halves.back().runde == game.runde ? halves.back().boardsatz + 1 : 1;
        const auto [lower, higher] = std::minmax(game.ns, game.ew);
        halves.push_back({.runde = game.runde, .tischnr = lower, .ns = lower, .ew = higher, .boardsatz = set});
        halves.push_back({.runde = game.runde, .tischnr = higher, .ns = higher, .ew = lower, .boardsatz = set});
    }
    return halves;
}

std::vector<TeamMatch> parallel_matches(const Movement& halves, const QString& movement, TeamBoards boards)
{
    std::vector<TeamMatch> matches;
    for (const MovementRow& half : halves)
        if (half.ns < half.ew)
            matches.push_back(
                TeamMatch::within_round(half.ns, half.ew, half.runde, boards.set(parallel_board_set(half, movement))));
    return matches;
}

} // namespace kovelmar
