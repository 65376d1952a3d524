#pragma once

#include "engine/movements/movement.h"

namespace kovelmar {

class GroupTables;

/// Gives a pairs or individual group that starts one open result row for each board at each table in each round of its
/// movement. Whatever rows it had are lost; those of the session's other groups stay as they are.
void makepaarround(GroupTables& group, const Movement& db_move);

} // namespace kovelmar
