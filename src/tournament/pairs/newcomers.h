#pragma once

#include "engine/movements/movement.h"

#include <optional>

// A pair that arrives after play has begun. Where a pair sits out it is a latecomer and takes the free seats; in a
// full field it is the rover pair, and each round sends another pair out.

namespace kovelmar {

class Group;

/// What a latecomer is called until the director has entered the names.
inline const QString latecomer_name = QStringLiteral("Nachzügler");
/// What the rover pair is called when it is entered by the program.
inline const QString rover_name = QStringLiteral("Roverpaar");

/// Nobody joins before this round.
inline constexpr int earliest_joining_round = 2;

/// The round after the last one that has a played board. Nothing, after telling the director, when that is too late.
std::optional<int> joining_round(const Group& group);

/// Enters the pair "Nachzügler" under the sit-out number and opens that number's rows from `from_round` on. A rover
/// pair already in the list is taken for it.
void add_latecomer(Group& group, int from_round);

/// Seats the rover pair from `from_round` on, and enters it if it is not in the list. False, after telling the
/// director, when the movement has no path for it; nothing has changed then.
bool add_rover(Group& group, int from_round);

/// Where the rover pair plays, round by round; empty while the group has none.
Movement rover_games(const Group& group);

} // namespace kovelmar
