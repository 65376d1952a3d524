/*
 * Keeps a group's `db_move` in step with the group. Before the start it is generated from the row
 * and the entrants; afterwards it is read back from the result rows, which also hold later
 * changes. `working_movement` chooses between the two and does so only while `db_move` is empty,
 * so whoever changes the field must build or restore anew.
 */
#include "tournament/pairs/group_movement.h"

#include "engine/movements/board_sets.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"

#include <algorithm>
#include <tuple>

namespace kovelmar {

std::vector<StartingSeat> starting_seats(const Group& group)
{
    std::vector<StartingSeat> seats;
    for (const TeilnehmRow& line : group.entrants())
        seats.push_back({line.p_nummer, line.t_nummer, line.ns});
    return seats;
}

std::optional<QString> build_movement(Group& group)
{
    TurnierRow turnier = group.row();
    const FieldSize size = field_size(group);
    // Changes the local copy only; the stored row keeps its scramble round.
    turnier.scram_nach = scramble_round_in_force(turnier.scram_nach, size.paarzahl);
    auto working = gen_move(group.club(), turnier, size.library_size, starting_seats(group));
    // Leaves before anything is assigned, so the group keeps the movement it had.
    if (!working)
        return std::nullopt;

    group.db_move = std::move(working->db_move);
    group.mitaustausch = working->mitaustausch;
    // Brings the stored row in line with the plan, which ignores `hamm_nach` when there is a
    // relay. As `db_move` is already set, receivers of `row_changed` find the new movement.
    if (is_mitchell(turnier.movement) && has_relay(size.tischzahl, turnier.runden))
        group.change([](TurnierRow& row) { row.hamm_nach = 0; });
    return working->notice;
}

Movement played_movement(const Group& group)
{
    const TurnierRow turnier = group.row();
    Movement movement;
    for (const ResultRow& row : group.results()) {
        if (row.table == rover_table)
            continue;
        // Boards become sets: with `firstboard` 1 and `bpr` 3, board 7 gives (7 - 1) / 3 + 1 = 3.
        // The lower limit of 1 keeps an unset `bpr` from dividing by zero.
        movement.push_back({.runde = row.round,
                            .tischnr = row.table,
                            .ns = row.pairns,
                            .ew = row.pairew,
                            .boardsatz = (row.board - std::max(turnier.firstboard, 1)) / std::max(turnier.bpr, 1) + 1,
                            .n = row.n,
                            .s = row.s,
                            .e = row.e,
                            .w = row.w});
    }

    const auto game = [](const MovementRow& row) {
        return std::tie(row.runde, row.tischnr, row.boardsatz, row.ns, row.ew);
    };
    // Each board has its own result row, so a set of three yields three equal games. `unique`
    // drops only neighbours, hence the sort before it.
    std::ranges::stable_sort(movement, {}, game);
    const auto repeats = std::ranges::unique(movement, {}, game);
    movement.erase(repeats.begin(), repeats.end());
    return movement;
}

void restore_movement(Group& group)
{
    group.db_move = played_movement(group);
    group.mitaustausch = !group.row().barometer && !shared_board_sets(group.db_move).empty();
}

const Movement& working_movement(Group& group)
{
    if (!group.db_move.empty() || group.form() == Form::teams)
        return group.db_move;
    // Once play has begun, generating could contradict what was played, so the result rows decide.
    if (group.state() != RunState::not_running)
        restore_movement(group);
    else if (field_size(group).tischzahl > 1 && !group.row().movement.isEmpty())
        build_movement(group);
    return group.db_move;
}

std::optional<MovementRow> first_round_at(const Movement& movement, int table)
{
    const auto found = std::ranges::find_if(
        movement, [table](const MovementRow& row) { return row.runde == 1 && row.tischnr == table; });
    return found == movement.end() ? std::nullopt : std::optional(*found);
}

} // namespace kovelmar
