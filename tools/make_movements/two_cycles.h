#pragma once

#include "make_movements/schedule.h"

#include <optional>

namespace kovelmar::designs {

/// A random Howell for an even number of tables and one round more, without shared boards. Nothing when this attempt
/// finds none.
///
/// The pairs form two cycles of `tables` each, which give all but one of the rounds and all but one of the board sets.
/// In the last round, and on the last set, each pair meets one of the other cycle. The highest pair is stationary and
/// the boards move down the room, but the seats do not lead on to fixed tables.
std::optional<Schedule> howell_of_two_cycles(int tables, Dice& dice);

} // namespace kovelmar::designs
