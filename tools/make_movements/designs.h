#pragma once

#include "make_movements/schedule.h"

namespace kovelmar::designs {

/// The best balanced Howell found, with cyclic seating wherever that needs no more shared boards. The highest pair sits
/// North-South at table 0 throughout; any other stationary pair may change direction.
Schedule howell(int tables, int rounds);

/// The best balanced cyclic movement found for 4k players, of whom the highest stays North at table 0, or for 4k + 1,
/// of whom one sits out each round.
Schedule individual(int players, int rounds);

} // namespace kovelmar::designs
