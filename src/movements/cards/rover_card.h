#pragma once

#include "movements/cards/guide_cards.h"

#include <optional>

namespace kovelmar {
class Dialogs;
class Group;
} // namespace kovelmar

namespace kovelmar::movements {

/// The games of the rover pair that `group` has; or else the way that one would take from round 2, through the group's
/// result rows or, without any, through `movement`. `group` may be null.
///
/// Nothing, after a message, where the rover stays at one table or no way exists.
std::optional<GuideCard> rover_card(const Movement& movement, const MovementId& id, int boards_per_round,
                                    const Group* group, Dialogs& dialogs);

} // namespace kovelmar::movements
