/*
 * Measures how evenly a schedule compares its entrants, and turns games so that it does so more
 * evenly. Competition holds a symmetric matrix of the comparisons and updates it as games turn, so
 * a trial costs far less than a new count. Choice adds which switches are thrown and how the sum
 * of squares has changed since the start. choose_directions() searches on such copies and alters
 * the schedule only at the end.
 */
#include "make_movements/balance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kovelmar::designs {
namespace {

// Entrants index arrays of this size, so a schedule must not have more of them.
constexpr int most_entrants = 24;

/// One number for each entrant; of a fixed size, so that the compiler can work on many at once.
using PerEntrant = std::array<std::int16_t, most_entrants>;

/// The competition between every two entrants, kept up to date while lines change direction.
class Competition {
public:
    // Every board set gives +1 to two entrants who sit in the same direction and -1 to opposite
    // ones. Those who meet in a game are corrected by the number of tables: with 3 tables,
    // opponents get 3 - 1 = 2 and partners -3 + 1 = -2. The directions of all games have to be
    // known before the second loop adds them up.
    explicit Competition(const Schedule& schedule) : schedule_(&schedule), direction_(schedule.rounds)
    {
        for (const Game& game : schedule.games) {
            PerEntrant& direction = direction_[game.set];
            for_each_entrant(game, [&](int entrant, int sign) { direction[entrant] = sign; });
            for_each_entrant(game, [&](int a, int sign_a) {
                for_each_entrant(game, [&](int b, int sign_b) { between_[a][b] -= schedule.tables * sign_a * sign_b; });
            });
        }
        for (int a = 0; a < schedule.entrants; ++a) {
            for (const PerEntrant& direction : direction_) {
                for (int b = 0; b < most_entrants; ++b)
                    between_[a][b] += direction[a] * direction[b];
            }
            between_[a][a] = 0;
        }
    }

    int between(int a, int b) const { return between_[a][b]; }

    /// Lets the two lines of each game swap seats, and tells by how much the sum of squares grows.
    int turn(const Switch& games)
    {
        // Only the directions kept here change, not the schedule, and turning the same games again
        // restores the former state.
        int growth = 0;
        for (const int game : games)
            growth += turn(schedule_->games[game]);
        return growth;
    }

private:
    static void for_each_entrant(const Game& game, auto visit)
    {
        for (const int entrant : game.seating.ns)
            visit(entrant, +1);
        for (const int entrant : game.seating.ew)
            visit(entrant, -1);
    }

    int turn(const Game& game)
    {
        PerEntrant& direction = direction_[game.set];
        // Those within the game all turn together, so their comparisons with each other stay as
        // they are. Zeros here leave them out.
        PerEntrant elsewhere = direction;
        for_each_entrant(game, [&](int entrant, int) { elsewhere[entrant] = 0; });

        int growth = 0;
        for_each_entrant(game, [&](int a, int) {
            direction[a] = -direction[a];
            // The product of two directions goes from -d to d, a change of 2d, where d is the new
            // one.
            const int step = 2 * direction[a];
            PerEntrant row = between_[a];
            for (int b = 0; b < most_entrants; ++b) {
                const std::int16_t change = step * elsewhere[b];
                // This is (r + c)² - r² = c(2r + c). With r = 3 and c = -2 it gives -8, as 9
                // becomes 1. Each pair counts once, because b is never in the game.
                growth += change * static_cast<std::int16_t>(2 * row[b] + change);
                row[b] += change;
            }
            between_[a] = row;
            // The column has to follow the row, since b's own row is read when b turns later.
            for (int b = 0; b < schedule_->entrants; ++b)
                between_[b][a] = row[b];
        });
        return growth;
    }

    // The schedule must outlive this object and its copies. A pointer, unlike a reference, lets a
    // Choice be assigned.
    const Schedule* schedule_;
    std::vector<PerEntrant> direction_; ///< By board set: +1 North-South, -1 East-West, 0 for who does not play it.
    std::array<PerEntrant, most_entrants> between_{};
};

/// A choice of directions, measured against the one that the schedule came with.
struct Choice {
    Competition competition;
    std::vector<bool> thrown;
    // Below zero when the choice is more even than the schedule was at first.
    int growth = 0;

    void toggle(const std::vector<Switch>& switches, int index)
    {
        growth += competition.turn(switches[index]);
        thrown[index].flip();
    }

    /// Throws single switches for as long as one improves the balance.
    void descend(const std::vector<Switch>& switches, int index)
    {
        const int count = static_cast<int>(switches.size());
        // Ends when no other switch has helped since the last gain. The loop's step makes the 0 a
        // 1, which counts the switch just thrown as tried. It cannot run forever, since each kept
        // throw lowers a sum that is never negative.
        for (int tried_in_vain = 0; tried_in_vain < count; ++tried_in_vain, index = (index + 1) % count) {
            const int before = growth;
            toggle(switches, index);
            if (growth < before)
                tried_in_vain = 0;
            else
                toggle(switches, index);
        }
    }
};

} // namespace

Balance balance_of(const Schedule& schedule)
{
    const Competition competition(schedule);
    // Starts from the first pair, so there must be at least two entrants.
    Balance balance{.least = competition.between(1, 0), .most = competition.between(1, 0)};
    double sum = 0;
    for (int a = 0; a < schedule.entrants; ++a) {
        for (int b = 0; b < a; ++b) {
            const int amount = competition.between(a, b);
            balance.least = std::min(balance.least, amount);
            balance.most = std::max(balance.most, amount);
            balance.sum_of_squares += amount * amount;
            sum += amount;
        }
    }
    const double count = schedule.entrants * (schedule.entrants - 1) / 2.0;
    // For the amounts 1, 2 and 3 the count is 3, the squares add up to 14 and the sum is 6: √(42 -
    // 36) / 3 ≈ 0.82.
    balance.deviation = std::sqrt(static_cast<double>(balance.sum_of_squares) * count - sum * sum) / count;
    return balance;
}

void choose_directions(Schedule& schedule, const std::vector<Switch>& switches, int attempts, Dice& dice)
{
    constexpr int switches_shaken = 3;
    Choice best{.competition = Competition(schedule), .thrown = std::vector<bool>(switches.size())};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Choice choice = best;
        // The same switch may be drawn twice, which cancels it.
        for (int shaken = 0; shaken < switches_shaken; ++shaken)
            choice.toggle(switches, dice.below(switches.size()));
        choice.descend(switches, dice.below(switches.size()));
        // Accepting a tie lets the search wander between equally good choices instead of staying
        // at the first.
        if (choice.growth <= best.growth)
            best = std::move(choice);
    }
    for (std::size_t index = 0; index < switches.size(); ++index) {
        if (!best.thrown[index])
            continue;
        for (const int game : switches[index])
            std::swap(schedule.games[game].seating.ns, schedule.games[game].seating.ew);
    }
}

} // namespace kovelmar::designs
