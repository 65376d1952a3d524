#include "make_movements/designs.h"

#include "make_movements/balance.h"
#include "make_movements/board_sets.h"
#include "make_movements/starter.h"
#include "make_movements/two_cycles.h"

#include <functional>

namespace kovelmar::designs {
namespace {

/// Beyond this, board sets that fit a cyclic seating are too rare to be found without an adder.
constexpr int most_tables_with_free_boards = 8;

/// One attempt to build a schedule.
using Construction = std::function<std::optional<Schedule>()>;

/// A table of moving entrants turns for the whole session or not at all, so that each seat leads on to one table. Where
/// a pair is stationary, its visitors go on to one table whichever way they sat, and each round can turn alone.
std::vector<Switch> switches_of(const Schedule& schedule)
{
    std::vector<Switch> switches;
    for (int table = 1; table < schedule.tables; ++table) {
        const bool has_stationary_pair =
            schedule.games[table].seating.ns == schedule.games[table + schedule.tables].seating.ns;
        for (int round = 0; round < schedule.rounds; ++round) {
            if (round == 0 || has_stationary_pair || !schedule.cyclic)
                switches.emplace_back();
            switches.back().push_back(round * schedule.tables + table);
        }
    }
    return switches;
}

/// Draws schedules and balances each. The more ways one can be turned, the more time it gets and the fewer are drawn.
std::optional<Schedule> best_of(const Construction& construction, int most_draws, Dice& dice)
{
    int effort_left = 600'000;
    std::optional<Schedule> best;
    Balance best_balance;
    for (int draw = 0; draw < most_draws && effort_left > 0; ++draw) {
        std::optional<Schedule> schedule = construction();
        if (!schedule)
            continue;
        const std::vector<Switch> switches = switches_of(*schedule);
        const int count = static_cast<int>(switches.size());
        const int attempts = 1 + count * count / 16;
        choose_directions(*schedule, switches, attempts, dice);
        effort_left -= attempts * count;

        const Balance balance = balance_of(*schedule);
        if (!best || balance.sum_of_squares < best_balance.sum_of_squares) {
            best = std::move(schedule);
            best_balance = balance;
        }
        if (best_balance.most - best_balance.least <= 1)
            break;
    }
    return best;
}

std::optional<Schedule> with_cyclic_boards(const Starter& starter, Dice& dice)
{
    const std::optional<Adder> adder = find_adder(starter, dice);
    return adder ? std::optional(develop(starter, *adder, starter.cycle)) : std::nullopt;
}

Schedule with_one_set_a_round(const Starter& starter, int rounds)
{
    return develop(starter, Adder(starter.tables.size()), rounds);
}

} // namespace

Schedule howell(int tables, int rounds)
{
    Dice dice;

    // Summed over the moving seats, an adder must give 0. With one table of two moving pairs and an odd cycle that
    // would make this table's set the one that rests.
    const bool may_have_adder = rounds != tables + 1 || rounds % 2 == 0;
    const auto cyclic = [&] { return with_cyclic_boards(howell_starter(tables, rounds, dice), dice); };
    if (const auto best = may_have_adder ? best_of(cyclic, 50'000, dice) : std::nullopt)
        return *best;

    if (tables > most_tables_with_free_boards)
        return best_of([&] { return howell_of_two_cycles(tables, dice); }, 2'000, dice).value();

    // This ends with shared boards only for the three sizes that are known to have no design without: 2 tables with 3
    // rounds, and 3 or 4 tables with 5.
    for (int most_shared = 0;; ++most_shared) {
        const auto with_free_boards = [&]() -> std::optional<Schedule> {
            const int cycle = rounds + dice.below(2 * tables - rounds);
            Schedule schedule = with_one_set_a_round(howell_starter(tables, cycle, dice), rounds);
            return assign_board_sets(schedule, most_shared) ? std::optional(schedule) : std::nullopt;
        };
        if (const auto best = best_of(with_free_boards, 2'000, dice))
            return *best;
    }
}

Schedule individual(int players, int rounds)
{
    Dice dice;
    const bool complete = rounds >= players - 1 + players % 4;
    for (int most_oppositions = 2;; ++most_oppositions) {
        const auto unshared = [&]() -> std::optional<Schedule> {
            const auto starter = whist_starter(players, most_oppositions, dice);
            return starter ? with_cyclic_boards(*starter, dice) : std::nullopt;
        };
        const auto shared = [&]() -> std::optional<Schedule> {
            const auto starter = whist_starter(players, most_oppositions, dice);
            return starter ? std::optional(with_one_set_a_round(*starter, rounds)) : std::nullopt;
        };
        if (const auto best = complete ? best_of(unshared, 10'000, dice) : std::nullopt)
            return *best;
        if (const auto best = best_of(shared, 2'000, dice))
            return *best;
    }
}

} // namespace kovelmar::designs
