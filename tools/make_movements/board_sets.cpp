/*
 * Finds new board sets for a schedule by backtracking. SetSearch takes the game at table 0 as the
 * start of each set and adds games until everyone is seated, then goes on to the next set from
 * within the same recursion, so a dead end can also undo earlier sets. Sets are written to the
 * schedule only once the whole search has succeeded.
 */
#include "make_movements/board_sets.h"

#include <bit>

namespace kovelmar::designs {
namespace {

Bits entrants_of(const Game& game)
{
    Bits entrants = 0;
    for (const Line* line : {&game.seating.ns, &game.seating.ew}) {
        for (const int entrant : *line)
            entrants |= bit(entrant);
    }
    return entrants;
}

/// Builds one set after the other, each from games that between them seat every entrant once.
class SetSearch {
public:
    explicit SetSearch(Schedule& schedule) : schedule_(schedule), games_of_(schedule.entrants)
    {
        for (int game = 0; game < std::ssize(schedule.games); ++game) {
            entrants_.push_back(entrants_of(schedule.games[game]));
            for (int entrant = 0; entrant < schedule.entrants; ++entrant) {
                if (entrants_.back() & bit(entrant) && schedule.games[game].table != 0)
                    games_of_[entrant].push_back(game);
            }
        }
    }

    bool build_from(int set, int may_share)
    {
        // Relies on the games being stored round by round with table 0 first, so that this index
        // is table 0 of round `set`.
        return set == schedule_.rounds || extend(set, entrants_[set * schedule_.tables], bit(set), may_share);
    }

private:
    bool extend(int set, Bits seated, Bits rounds, int may_share)
    {
        // The lowest entrant without a seat: 0b1011 gives 2. Every full set must seat this one, so
        // trying only their games misses nothing.
        const int entrant = std::countr_one(seated);
        if (entrant == schedule_.entrants)
            return build_from(set + 1, may_share);
        for (const int game : games_of_[entrant]) {
            const Bits round = bit(schedule_.games[game].round);
            const int shared = rounds & round ? 1 : 0;
            // A step is counted only for a game that passes the other tests. Once the limit is
            // exceeded, every candidate is skipped and the search unwinds to false.
            if (has_set_[game] || seated & entrants_[game] || shared > may_share || ++steps_ > most_steps)
                continue;
            has_set_[game] = true;
            if (extend(set, seated | entrants_[game], rounds | round, may_share - shared)) {
                // Reached only on the way back from a complete solution.
                schedule_.games[game].set = set;
                return true;
            }
            has_set_[game] = false;
        }
        return false;
    }

    static constexpr int most_steps = 200'000;

    Schedule& schedule_;
    std::vector<Bits> entrants_;             ///< By game.
    std::vector<std::vector<int>> games_of_; ///< By entrant, without the games of table 0.
    std::vector<bool> has_set_ = std::vector<bool>(schedule_.games.size());
    int steps_ = 0;
};

} // namespace

bool assign_board_sets(Schedule& schedule, int most_shared)
{
    return SetSearch(schedule).build_from(0, most_shared);
}

} // namespace kovelmar::designs
