#pragma once

#include "devices/bridgemate/section.h"

namespace kovelmar {
class Group;
}

/// The database holds one team round at a time, always as its round 1, with team numbers for pair numbers. Only the
/// second halves of a sandbox are loaded ahead, as its round 2.
namespace kovelmar::bridgemate {

/// The rounds under which the database holds a team round, and the second halves loaded ahead.
inline constexpr int team_round_held = 1;
inline constexpr int team_round_ahead = 2;

/// Puts the open matches of a round in the place of the round before, whose results are kept in "teambisr_<round>",
/// and has their terminals reload. Wholly or not at all; false when the database refuses.
bool bminitfight(Section section, Group& group, int round);

/// Whether some open half of the round is not in the database. False also when that cannot be read.
bool lacks_round(Section section, Group& group, int round);

} // namespace kovelmar::bridgemate
