#pragma once

#include <vector>

namespace kovelmar {
class Group;
class PlayWindows;
class TableDevice;
} // namespace kovelmar

namespace kovelmar::setup {

/// Asks, and then throws the group's results away, so that it can be started anew. Its entrants and settings stay, and
/// so does everything of the session's other groups. Emits `restarted`.
void restart_group(Group& group, PlayWindows& windows, const std::vector<TableDevice*>& devices);

} // namespace kovelmar::setup
