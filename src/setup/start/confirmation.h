#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Shows what a pairs or individual group is about to play. True when the director agrees.
bool confirm_start(const Group& group);

/// The same for a team group.
bool confirm_team_start(const Group& group);

} // namespace kovelmar::setup
