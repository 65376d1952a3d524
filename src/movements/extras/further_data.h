#pragma once

#include <QDate>

namespace kovelmar {
class Group;
}

// The rules behind "Weitere Turnierdaten". Each check tells the director why it fails.

namespace kovelmar::movements {

/// An empty date is accepted.
bool accepts_date(const Group& group, QDate datum);

/// Whether the boards of all groups begin at 1, as shared boards and a barometer need them to.
bool accepts_common_boards(const Group& group);

/// Creates the group's player group where it has no table, and gives the other groups what the whole tournament, or
/// the whole session, has in common. False when the player group's name is no name for a table.
bool settle_further_data(Group& group);

} // namespace kovelmar::movements
