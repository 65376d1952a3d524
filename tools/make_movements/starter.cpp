/*
 * Finds the first round of a cyclic movement by random search and unrolls it into a whole
 * schedule. A starter comes first, from `howell_starter` for pairs or `whist_starter` for single
 * players; `find_adder` then gives its tables their board offsets, and `develop` moves entrants
 * and boards on round by round. Because the rounds are rotations of the first, conditions on a
 * whole cycle are tested on the first round alone, by distances and by the sets of entrant 0. The
 * searches draw from the caller's `Dice`, so the order of calls decides the result.
 */
#include "make_movements/starter.h"

#include <algorithm>

namespace kovelmar::designs {
namespace {

/// Two seats this far apart hold every two entrants that are this far apart, once in a cycle.
int distance(int a, int b, int cycle)
{
    // Takes the shorter way round: in a cycle of 7, entrants 1 and 6 are 2 apart, not 5. Both must
    // lie below `cycle`.
    const int difference = std::abs(a - b);
    return std::min(difference, cycle - difference);
}

/// Pairs off neighbours in `order`, if the distances all differ and none is half the cycle, which would come twice.
std::optional<std::vector<Seating>> moving_tables(const std::vector<int>& order, int count, int cycle)
{
    std::vector<Seating> tables;
    // Half an even cycle counts as used from the start, so the one test below rejects it together
    // with repeated distances. `order` must hold at least 2 * `count` entrants.
    Bits distances = cycle % 2 == 0 ? bit(cycle / 2) : 0;
    for (int table = 0; table < count; ++table) {
        const int ns = order[2 * table];
        const int ew = order[2 * table + 1];
        if (distances & bit(distance(ns, ew, cycle)))
            return std::nullopt;
        distances |= bit(distance(ns, ew, cycle));
        tables.push_back({{ns}, {ew}});
    }
    return tables;
}

/// Fills the seats one by one, North, South, East, West, counting partners and opponents by their distance.
class WhistSearch {
public:
    // With 4k players the highest is stationary and takes the first seat, with 0 as his partner;
    // with 4k + 1 all of them move and one gets no seat. So 12 players have a cycle of 11 and 12
    // seats, and 13 have a cycle of 13 and also 12 seats.
    WhistSearch(int players, int most_oppositions, Dice& dice)
        : cycle_(players % 4 == 0 ? players - 1 : players), seat_count_(players / 4 * 4),
          most_oppositions_(most_oppositions), order_(dice.shuffled(cycle_))
    {
        if (cycle_ < players)
            seats_.push_back(cycle_);
        seats_.push_back(0);
    }

    int cycle() const { return cycle_; }
    const std::vector<int>& seats() const { return seats_; }

    // Fills the next seat by trying the players in the random order, and steps back when none
    // fits. The stationary player needs no bit in `seated`, as `order_` does not contain him.
    bool fill(Bits seated = bit(0))
    {
        if (std::ssize(seats_) == seat_count_)
            return true;
        for (const int player : order_) {
            // Once the steps are used up, all further candidates are skipped at all depths, so the
            // recursion unwinds and the attempt fails.
            if (seated & bit(player) || ++steps_ > steps_per_attempt)
                continue;
            if (count_meetings(player, +1)) {
                seats_.push_back(player);
                if (fill(seated | bit(player)))
                    return true;
                seats_.pop_back();
            }
            // The counts were changed even if the player was refused, so they are taken back in
            // both cases. This must come after `pop_back`, because the number of seats filled says
            // which seat is meant.
            count_meetings(player, -1);
        }
        return false;
    }

private:
    /// Adds or takes back the meetings of `player` in the next seat; true while all stay within their limits.
    bool count_meetings(int player, int change)
    {
        const std::size_t seat = seats_.size();
        bool allowed = true;
        // Looks back no further than the first seat of the same table: seat 6 is compared with 4
        // and 5, both opponents, and seat 7 with 6 as partner too.
        for (std::size_t other = seat / 4 * 4; other < seat; ++other) {
            // The stationary player has no distance to the others: in a full cycle all of them
            // pass through the other seats at his table.
            if (seats_[other] == cycle_)
                continue;
            const bool partners = other / 2 == seat / 2;
            int& count = (partners ? partnerships_ : oppositions_)[distance(player, seats_[other], cycle_)];
            count += change;
            // The loop goes on after a limit is broken, so that taking back undoes exactly what
            // was added. There are as many moving partnerships as distances, 5 of each for 12
            // players, so at most one per distance means exactly one.
            allowed = allowed && count <= (partners ? 1 : most_oppositions_);
        }
        return allowed;
    }

    int cycle_;
    int seat_count_;
    int most_oppositions_;
    std::vector<int> order_;
    std::vector<int> seats_;
    // Indexed by distance. The size comes from `cycle_`, which must therefore stay declared above.
    std::vector<int> partnerships_ = std::vector<int>(cycle_);
    std::vector<int> oppositions_ = std::vector<int>(cycle_);
    int steps_ = 0;
};

/// The sets that entrant 0 plays at a table that is `ahead` of table 0: he takes the seat of p in round -p.
Bits sets_played_at(const Seating& table, int ahead, int cycle)
{
    // In a cycle of 7, at a table 3 ahead, entrant 0 takes the seat of 5 in round 2 and plays set
    // 5, which is (3 - 5 + 7) % 7.
    Bits sets = 0;
    for (const Line* line : {&table.ns, &table.ew}) {
        for (const int entrant : *line) {
            if (entrant < cycle)
                sets |= bit((ahead - entrant + cycle) % cycle);
        }
    }
    return sets;
}

Line moved_on(Line line, int rounds, int cycle)
{
    for (int& entrant : line) {
        if (entrant < cycle)
            entrant = (entrant + rounds) % cycle;
    }
    return line;
}

} // namespace

// Draws orders until the distances fit, with no limit on the attempts. Four tables with a cycle of
// 5 give pair 7 against 0, one table of two moving pairs, and the stationary pairs 6 and 5 against
// the two movers left.
Starter howell_starter(int tables, int cycle, Dice& dice)
{
    const int without_stationary_pair = cycle - tables;
    std::vector<int> order;
    std::optional<std::vector<Seating>> moving;
    while (!moving) {
        order = dice.shuffled(cycle);
        std::erase(order, 0);
        moving = moving_tables(order, without_stationary_pair, cycle);
    }

    int stationary = 2 * tables - 1;
    Starter starter{.entrants = 2 * tables, .cycle = cycle, .tables = {{{stationary}, {0}}}};
    starter.tables.insert(starter.tables.end(), moving->begin(), moving->end());
    for (std::size_t index = 2 * moving->size(); index < order.size(); ++index)
        starter.tables.push_back({{--stationary}, {order[index]}});
    return starter;
}

std::optional<Starter> whist_starter(int players, int most_oppositions, Dice& dice)
{
    WhistSearch search(players, most_oppositions, dice);
    if (!search.fill())
        return std::nullopt;
    Starter starter{.entrants = players, .cycle = search.cycle()};
    for (auto seat = search.seats().begin(); seat != search.seats().end(); seat += 4)
        starter.tables.push_back({{seat[0], seat[1]}, {seat[2], seat[3]}});
    return starter;
}

std::optional<Adder> find_adder(const Starter& starter, Dice& dice)
{
    const std::vector<int> order = dice.shuffled(starter.cycle);
    // One element: table 0 is ahead of itself by 0. The search below appends the other tables in
    // turn.
    Adder adder{0};
    int steps = 0;
    // `taken` holds the offsets in use, since two tables with the same one would share boards in
    // every round; `played` holds the sets entrant 0 has met so far. The lambda gets itself as an
    // argument in order to recurse.
    const auto complete = [&](auto& self, Bits taken, Bits played) -> bool {
        if (adder.size() == starter.tables.size())
            return true;
        for (const int ahead : order) {
            if (taken & bit(ahead) || ++steps > steps_per_attempt)
                continue;
            const Bits sets = sets_played_at(starter.tables[adder.size()], ahead, starter.cycle);
            if (sets & played)
                continue;
            adder.push_back(ahead);
            if (self(self, taken | bit(ahead), played | sets))
                return true;
            adder.pop_back();
        }
        return false;
    };
    if (!complete(complete, bit(0), sets_played_at(starter.tables[0], 0, starter.cycle)))
        return std::nullopt;
    return adder;
}

Schedule develop(const Starter& starter, const Adder& adder, int rounds)
{
    std::vector<int> room(starter.tables.size());
    std::iota(room.begin(), room.end(), 0);
    // Offsets rise down the room, so a set moves towards table 0 as the rounds go on. Table 0 has
    // offset 0 and stays first.
    std::ranges::stable_sort(room, {}, [&](int table) { return adder[table]; });

    Schedule schedule{.entrants = starter.entrants, .tables = static_cast<int>(room.size()), .rounds = rounds};
    for (int round = 0; round < rounds; ++round) {
        for (int table = 0; table < schedule.tables; ++table) {
            const auto& [ns, ew] = starter.tables[room[table]];
            schedule.games.push_back(
                {.round = round,
                 .table = table,
                 .set = (round + adder[room[table]]) % starter.cycle,
                 .seating = {moved_on(ns, round, starter.cycle), moved_on(ew, round, starter.cycle)}});
        }
    }
    return schedule;
}

} // namespace kovelmar::designs
