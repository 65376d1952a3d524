#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Blanks the names that only stand for the sit-out, and takes the seats from lines that lack a name.
void tidy_entrants(Group& group);

/// Builds the movement of a pairs or individual group, and completes each entrant's number and first table from it.
/// False after telling the director what does not fit; what had been completed by then stays.
bool seat_entrants(Group& group);

} // namespace kovelmar::setup
