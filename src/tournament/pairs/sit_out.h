#pragma once

#include <vector>

namespace kovelmar {

class Group;

/// The numbers that the group's movement seats and that no entrant carries: those at North-South or, if there are
/// none, those at East-West. A single one is the sit-out pair.
std::vector<int> absent_pairs(Group& group);

/// Makes this the number against which pairs sit out: its rows are done, and its opponents get their own average. The
/// rows of a number that was given before are open again, and a number stored already gets those of its rows that are
/// still open. Emits `sit_out_known` when all that is on the disk. Nothing happens for 0. False, with nothing changed,
/// for a number that the group's row cannot hold.
bool set_sit_out_pair(Group& group, int aussetzpaar);

} // namespace kovelmar
