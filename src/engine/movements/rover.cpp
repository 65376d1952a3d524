#include "engine/movements/rover.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace kovelmar {
namespace {

/// For each round still to be placed, the seats that are open to the rover, in order of preference.
using OpenSeats = std::vector<std::vector<RoverSeat>>;

/// What may not occur twice along a path.
constexpr std::array unrepeatable{&RoverSeat::boardsatz, &RoverSeat::opponent, &RoverSeat::kicked};

/// Far beyond what any playable movement needs.
constexpr int most_dead_ends = 5'000;

OpenSeats all_seats_of(Movement movement, int first_round, int last_round)
{
    std::ranges::stable_sort(movement, {}, &MovementRow::tischnr);
    OpenSeats open(std::max(last_round - first_round + 1, 0));
    for (const MovementRow& row : movement) {
        if (row.runde < first_round || row.runde > last_round || std::min({row.ns, row.ew, row.boardsatz}) <= 0)
            continue;
        for (const Side side : {Side::north_south, Side::east_west}) {
            open[row.runde - first_round].push_back({.runde = row.runde,
                                                     .tischnr = row.tischnr,
                                                     .side = side,
                                                     .opponent = row.pair(opponents(side)),
                                                     .kicked = row.pair(side),
                                                     .boardsatz = row.boardsatz});
        }
    }
    return open;
}

OpenSeats still_open_after(const RoverSeat& taken, std::span<const std::vector<RoverSeat>> later_rounds)
{
    OpenSeats open(later_rounds.begin(), later_rounds.end());
    for (auto& seats : open) {
        std::erase_if(seats, [&](const RoverSeat& seat) {
            return std::ranges::any_of(unrepeatable, [&](auto field) { return seat.*field == taken.*field; });
        });
    }
    return open;
}

/// Whether every round can have a value of `field` to itself: a bipartite matching, found by augmenting paths.
bool has_distinct_values(const OpenSeats& open, int RoverSeat::*field)
{
    std::map<int, std::size_t> round_holding;
    std::set<int> visited;
    const auto give_a_value = [&](auto& self, std::size_t round) -> bool {
        const auto is_free = [&](const RoverSeat& seat) { return !round_holding.contains(seat.*field); };
        const auto can_be_freed = [&](const RoverSeat& seat) {
            return visited.insert(seat.*field).second && self(self, round_holding[seat.*field]);
        };
        auto seat = std::ranges::find_if(open[round], is_free);
        if (seat == open[round].end())
            seat = std::ranges::find_if(open[round], can_be_freed);
        if (seat == open[round].end())
            return false;
        round_holding[(*seat).*field] = round;
        return true;
    };
    for (std::size_t round = 0; round < open.size(); ++round) {
        visited.clear();
        if (!give_a_value(give_a_value, round))
            return false;
    }
    return true;
}

/// Depth first. Only branches without a path are cut, so the pruning never changes which path is found.
bool complete_path(std::vector<RoverSeat>& path, const OpenSeats& open, int& dead_ends)
{
    if (open.empty())
        return true;
    if (std::ranges::all_of(unrepeatable, [&](auto field) { return has_distinct_values(open, field); })) {
        for (const RoverSeat& seat : open.front()) {
            if (dead_ends > most_dead_ends)
                return false;
            path.push_back(seat);
            if (complete_path(path, still_open_after(seat, std::span(open).subspan(1)), dead_ends))
                return true;
            path.pop_back();
        }
    }
    ++dead_ends;
    return false;
}

/// How often each passing pair is the higher number at `table`. A pair that is so more than twice belongs to the table.
std::map<int, int> visits_of_passing_pairs(const Movement& movement, int table)
{
    std::map<int, int> visits;
    for (const MovementRow& row : movement) {
        if (row.tischnr == table)
            ++visits[std::max(row.ns, row.ew)];
    }
    std::erase_if(visits, [](const auto& entry) { return entry.second > 2; });
    return visits;
}

} // namespace

std::vector<RoverSeat> makerover(const Movement& movement, int first_round, int last_round)
{
    std::vector<RoverSeat> path;
    int dead_ends = 0;
    complete_path(path, all_seats_of(movement, first_round, last_round), dead_ends);
    return path;
}

std::optional<int> fixed_rover_table(const Movement& movement, int tables, int rounds)
{
    if (rounds == tables)
        return std::nullopt;

    int rounds_of_passing_pairs = 0;
    for (const auto& [pair, visits] : visits_of_passing_pairs(movement, tables))
        rounds_of_passing_pairs += visits;
    if (rounds_of_passing_pairs >= rounds)
        return tables;

    for (int table = tables; table >= 1; --table) {
        if (std::ssize(visits_of_passing_pairs(movement, table)) >= rounds - 1)
            return table;
    }
    return std::nullopt;
}

} // namespace kovelmar
