/*
 * Builds a Mitchell movement, computing each row from the plan, the round and the table alone, so
 * that no row depends on an earlier one.
 */
#include "engine/movements/mitchell.h"

#include <algorithm>
#include <utility>

namespace kovelmar {
namespace {

MovementRow mitchell_row(const MitchellPlan& plan, int round, int table)
{
    // The second modulo keeps negative steps in range: at 7 tables, -3 becomes 4.
    const auto around_the_room = [&](int steps) { return (steps % plan.tische + plan.tische) % plan.tische; };
    const auto is_past = [&](int last_round) { return last_round > 0 && round > last_round; };

    const bool relay = has_relay(plan.tische, plan.runden);
    const int skipped = !relay && is_past(plan.hamm_nach) ? 1 : 0;
    // With 8 tables in round 1, table 5 gets set 6 and table 8 wraps round to set 1, shared with
    // table 1, while set 5 rests.
    const int resting_sets_below = relay && table > plan.tische / 2 ? 1 : 0;
    const int staying = table - 1;
    const int moving = around_the_room(table - round - skipped);

    MovementRow row{
        .runde = round,
        .tischnr = table,
        .ns = plan.first_ns + (plan.minsmoves ? moving : staying),
        .ew = plan.first_ew + (plan.minsmoves ? staying : moving),
        .boardsatz = around_the_room(table + resting_sets_below + round - 1 - std::max(plan.mifirsttab, 1)) + 1,
    };
    if (is_past(plan.scram_nach))
        std::swap(row.ns, row.ew);
    return row;
}

} // namespace

Movement mitchell(const MitchellPlan& plan)
{
    Movement movement;
    for (int round = 1; round <= plan.runden; ++round) {
        for (int table = 1; table <= plan.tische; ++table)
            movement.push_back(mitchell_row(plan, round, table));
    }
    return movement;
}

} // namespace kovelmar
