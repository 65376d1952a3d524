#pragma once

#include "engine/movements/movement.h"

#include <optional>

namespace kovelmar {

class Group;
struct StartingSeat;

/// Where the group's entrants start.
std::vector<StartingSeat> starting_seats(const Group& group);

/// Generates `db_move` for the field as it is now. Returns what there is to say about tables that share boards; or
/// nothing, after telling the director, when the library lacks the movement.
std::optional<QString> build_movement(Group& group);

/// The movement of a started group as its result rows have it, with all that has been changed in them since.
Movement played_movement(const Group& group);

/// Makes that `db_move`.
void restore_movement(Group& group);

/// `db_move`, which is first restored or generated if it is empty. It stays empty for teams, and while a group has no
/// movement or fewer than two tables.
const Movement& working_movement(Group& group);

/// Who sits at this table in round 1; nothing for a table that the movement lacks.
std::optional<MovementRow> first_round_at(const Movement& movement, int table);

} // namespace kovelmar
