/*
 * Turns the movement named in a group's row into the list of its games. A Mitchell is computed
 * from a plan, and any other type is loaded from the library and checked for its length. Both ways
 * then meet in the step that rearranges the games for a barometer. Nothing here changes the group
 * or its row; the caller takes over the result.
 */
#include "tournament/pairs/gen_move.h"

#include "core/club.h"
#include "core/data_folder.h"
#include "core/dialogs.h"
#include "core/movement_library.h"
#include "core/tables/turnier.h"
#include "engine/comparison.h"
#include "engine/movements/board_sets.h"

#include <algorithm>

namespace kovelmar {
namespace {

/// The lowest number over `floor` among the pairs of one line at table 1.
std::optional<int> first_number(std::span<const StartingSeat> pairs, bool north_south, int floor)
{
    // Stays empty until a pair fits, so that the caller can tell "nobody seated" from a number and
    // keep its default.
    std::optional<int> lowest;
    for (const StartingSeat& pair : pairs) {
        if (pair.t_nummer == 1 && pair.ns == north_south && pair.p_nummer > floor && pair.p_nummer != rover_pair)
            lowest = std::min(pair.p_nummer, lowest.value_or(pair.p_nummer));
    }
    return lowest;
}

/// A stored movement may lack one game, but no more.
std::optional<Movement> from_library(DataFolder& data, const TurnierRow& group, int size)
{
    const bool individual = group.t_form == Form::individual;
    // The type is the first two characters of the name for an individual and the first one
    // otherwise.
    const QString typ = group.movement.left(individual ? 2 : 1).trimmed();
    const int tables = individual ? size / 4 : size;
    Movement movement = MovementLibrary(data).load({group.t_form, size, group.runden, typ});
    // With 5 tables and 5 rounds, 24 games are enough and 23 are not. One table and one round
    // would allow 0, hence the separate test for an empty movement.
    if (movement.empty() || std::ssize(movement) < tables * group.runden - 1)
        return std::nullopt;
    return movement;
}

} // namespace

bool is_mitchell(const QString& movement)
{
    return begins_with(movement, "M");
}

MitchellPlan mitchell_plan(const TurnierRow& group, int tables, std::span<const StartingSeat> pairs)
{
    // With a relay the row's `hamm_nach` does not apply and the plan gets 0, whatever is stored.
    MitchellPlan plan{.tische = tables,
                      .runden = group.runden,
                      .hamm_nach = has_relay(tables, group.runden) ? 0 : group.hamm_nach,
                      .scram_nach = group.scram_nach,
                      .mifirsttab = group.mifirsttab,
                      .minsmoves = group.minsmoves};
    plan.first_ns = first_number(pairs, true, 0).value_or(plan.first_ns);
    // The number of tables is the floor for East-West: at 6 tables, a pair 4 seated there is
    // passed over and a pair 9 becomes the first number. Without a fitting pair the plan's default
    // stands.
    plan.first_ew = first_number(pairs, false, tables).value_or(plan.first_ew);
    return plan;
}

std::optional<WorkingMovement> gen_move(Club& club, const TurnierRow& group, int size,
                                        std::span<const StartingSeat> pairs)
{
    WorkingMovement working;
    if (is_mitchell(group.movement)) {
        working.db_move = mitchell(mitchell_plan(group, size, pairs));
        working.mitaustausch = has_relay(size, group.runden);
    } else if (auto stored = from_library(club.data(), group, size)) {
        working.db_move = std::move(*stored);
        // Under a barometer the shared sets are not looked for, so the notice stays empty and
        // `mitaustausch` false.
        if (!group.barometer)
            working.notice = exchange_notice(shared_board_sets(working.db_move));
        working.mitaustausch = !working.notice.isEmpty();
    } else {
        club.dialogs().tell("Ungültiges Movement! Bitte starten Sie das Turnier neu.");
        return std::nullopt;
    }
    if (group.barometer)
        working.db_move = as_barometer(std::move(working.db_move));
    return working;
}

} // namespace kovelmar
