#pragma once

#include <QByteArrayList>

namespace kovelmar {
class Group;
}

namespace kovelmar::hub {

/// The tables that the phones are told of: those of the complete pairs, without the rover pair.
int described_tables(const Group& group);

/// The script from which the phones learn a group, piece by piece, up to but without its remaining time.
/// Each entrant's place in it is stored as his `idsort`.
QByteArrayList describe(Group& group);

/// What follows the pieces and ends the description.
QByteArrayList end_of_description(int restzeit);

} // namespace kovelmar::hub
