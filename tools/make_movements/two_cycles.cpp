/*
 * Searches at random for a Howell of two cycles and arranges it as a schedule. `Search` pairs off
 * the first round and gives its games their sets, while bit sets rule out repeated meetings and
 * repeated boards. `games` then turns both cycles through all their steps and adds the games of
 * the last round and the last set. Those games have neither their final set numbers nor their
 * tables until `arrange_room` has run.
 */
#include "make_movements/two_cycles.h"

#include <algorithm>
#include <bit>

namespace kovelmar::designs {
namespace {

/// A game of the first round.
struct Opening {
    int ns;
    int ew;
    int set;
};

/// Builds the first round and the first board set together; the cycles give the others.
class Search {
public:
    // The opponent in the last round is drawn from the second cycle without its first pair, which
    // pair 0 already meets on the last set. The draws follow the order in which the members are
    // declared, so reordering those changes the results.
    Search(int cycle, Dice& dice)
        : cycle_(cycle), last_opponent_(cycle + 1 + dice.below(cycle - 1)), pairs_(dice.shuffled(2 * cycle)),
          sets_(dice.shuffled(cycle))
    {
    }

    bool run()
    {
        const Bits twice_in_a_cycle = meeting(0, cycle_ / 2) | meeting(cycle_, cycle_ + cycle_ / 2);
        // Books the games that `games` adds by itself: 0 against `cycle_` on the last set, and 0
        // against `last_opponent_` in the last round, where they play set 0.
        return extend({.seated = bit(0) | bit(cycle_),
                       .meetings = twice_in_a_cycle | meeting(0, cycle_) | meeting(0, last_opponent_),
                       .played_first_set = bit(0) | bit(last_opponent_)});
    }

    std::vector<Game> games() const
    {
        std::vector<Game> games;
        for (int step = 0; step < cycle_; ++step) {
            const auto add = [&](int round, int set, int ns, int ew) {
                games.push_back({.round = round, .set = set, .seating = {{moved(ns, step)}, {moved(ew, step)}}});
            };
            for (const auto& [ns, ew, set] : openings_)
                add(step, (set + step) % cycle_, ns, ew);
            add(step, cycle_, 0, cycle_);
            add(cycle_, step, 0, last_opponent_);
        }
        return games;
    }

private:
    struct Used {
        Bits seated = 0;
        Bits meetings = 0;
        Bits played_first_set = 0;
        Bits sets = 0;
    };

    // Turns a pair within its own cycle: with cycles of 6, pair 10 moved by 3 becomes 7, not 13 or
    // 1.
    int moved(int pair, int steps) const { return pair / cycle_ * cycle_ + (pair + steps) % cycle_; }

    /// One bit for all the meetings that the cycles make of this one.
    Bits meeting(int lower, int higher) const
    {
        // `lower` must be the smaller number. With cycles of 6, meetings between the cycles take
        // bits 0 to 5, those within the first 7 to 9, and those within the second 10 to 12.
        const int difference = (higher - lower) % cycle_;
        if (lower / cycle_ != higher / cycle_)
            return bit(difference);
        return bit(cycle_ + lower / cycle_ * cycle_ / 2 + std::min(difference, cycle_ - difference));
    }

    bool extend(const Used& used)
    {
        // The lowest pair without a seat comes next, so the same round is not tried again with its
        // tables in another order. It also makes `ns` smaller than `ew`, as `meeting` needs.
        const int ns = std::countr_one(used.seated);
        if (ns == 2 * cycle_)
            return true;
        for (const int ew : pairs_) {
            if (ew == ns || used.seated & bit(ew) || used.meetings & meeting(ns, ew))
                continue;
            for (const int set : sets_) {
                // The pairs that this game brings to set 0. With cycles of 6, a game on set 2 gets
                // there after 4 steps, when pair 1 has become pair 5. If no pair comes to set 0
                // twice, the rotation ensures the same for the other moving sets.
                const Bits playing = bit(moved(ns, cycle_ - set)) | bit(moved(ew, cycle_ - set));
                if (used.sets & bit(set) || used.played_first_set & playing || ++steps_ > steps_per_attempt)
                    continue;
                openings_.push_back({ns, ew, set});
                // The next level gets its own copy of the bits, so only `openings_` has to be
                // undone.
                if (extend({used.seated | bit(ns) | bit(ew), used.meetings | meeting(ns, ew),
                            used.played_first_set | playing, used.sets | bit(set)}))
                    return true;
                openings_.pop_back();
            }
        }
        return false;
    }

    int cycle_;
    int last_opponent_; ///< Of pair 0.
    std::vector<int> pairs_;
    std::vector<int> sets_;
    std::vector<Opening> openings_;
    int steps_ = 0;
};

/// Seats the highest pair North-South on set r in round r, and lays each round's sets out from there in rising order.
void arrange_room(Schedule& schedule)
{
    const Line stationary{schedule.entrants - 1};
    std::vector<int> new_number(schedule.rounds);
    for (Game& game : schedule.games) {
        if (game.seating.ew == stationary)
            std::swap(game.seating.ns, game.seating.ew);
        // The stationary pair plays another set in each round, so all the new numbers get filled.
        if (game.seating.ns == stationary)
            new_number[game.set] = game.round;
    }
    // Needs a loop of its own: a set may be played before the round in which the stationary pair
    // meets it.
    for (Game& game : schedule.games)
        game.set = new_number[game.set];
    // Orders a round by the distance from the stationary pair's set, which puts that pair at table
    // 0. With 5 sets, round 3 runs 3, 4, 0, 1, 2, less the set that is not in play.
    std::ranges::sort(schedule.games, {}, [&](const Game& game) {
        return std::pair(game.round, (game.set - game.round + schedule.rounds) % schedule.rounds);
    });
    for (int index = 0; Game & game : schedule.games)
        game.table = index++ % schedule.tables;
}

} // namespace

std::optional<Schedule> howell_of_two_cycles(int tables, Dice& dice)
{
    Search search(tables, dice);
    if (!search.run())
        return std::nullopt;
    Schedule schedule{
        .entrants = 2 * tables, .tables = tables, .rounds = tables + 1, .cyclic = false, .games = search.games()};
    arrange_room(schedule);
    return schedule;
}

} // namespace kovelmar::designs
