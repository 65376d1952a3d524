#pragma once

#include "make_movements/schedule.h"

namespace kovelmar::designs {

/// Gives out the board sets anew, so that everybody plays each once and at most `most_shared` games find theirs already
/// at another table. Table 0 must have a stationary entrant and play set r in round r. False, and no change, where the
/// search finds no way; it is meant for a few tables.
bool assign_board_sets(Schedule& schedule, int most_shared);

} // namespace kovelmar::designs
