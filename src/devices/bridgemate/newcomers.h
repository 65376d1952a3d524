#pragma once

#include "devices/bridgemate/section.h"
#include "engine/movements/movement.h"

// Both have the terminals fetch the movement again from `from_round` on, and say whether the database took it all.

namespace kovelmar::bridgemate {

bool send_latecomer(Section section, int from_round);

/// The rover pair also gets a table of its own, at which it logs on.
bool send_rover(Section section, const Movement& rover_games, int from_round);

} // namespace kovelmar::bridgemate
