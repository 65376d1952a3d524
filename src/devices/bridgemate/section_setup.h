#pragma once

#include "devices/bridgemate/section.h"

namespace kovelmar {
class Group;
}

/// What the database learns of a group that starts.
namespace kovelmar::bridgemate {

/// Replaces all that the section had by the group's tables, empty seats, players and deals. False when a table is
/// missing afterwards.
bool fill_section(Section section, Group& group);

/// Writes the working movement of a pairs or individual group, wholly or not at all.
bool load_movement(Section section, const Group& group);

/// Names the group's sit-out pair, if that is news, and has each table reload from its first round against that pair.
void send_sit_out_pair(Section section, Group& group);

} // namespace kovelmar::bridgemate
