#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Adds the pairs of the group's whole session to the known partnerships, unless it is played in guest mode.
void remember_partnerships(Group& group);

} // namespace kovelmar::setup
