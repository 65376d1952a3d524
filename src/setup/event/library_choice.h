#pragma once

#include "core/movement_library.h"

namespace kovelmar {
class Group;
}

/// The rules of the movement chooser, which lists the library's movements for a field whatever their rounds.
namespace kovelmar::setup {

/// The player who keeps one seat in every round, so that the same seat is empty wherever he is missing.
std::optional<int> stationary_player(const Movement& movement, int runden);

/// False after telling the director that nobody has been entered.
bool has_entrants(const Group& group);

/// By rounds and type. An individual that lacks one player for another table also gets the movements for that size.
/// When there are none, the director is told.
std::vector<StoredMovement> cu_movtemp(const Group& group);

/// Makes this the group's movement and rounds, and enters a placeholder for a player that it lacks. False when the
/// director declines, or has been told why it cannot be used; nothing has changed then.
bool selectmovement(Group& group, const StoredMovement& movement);

} // namespace kovelmar::setup
