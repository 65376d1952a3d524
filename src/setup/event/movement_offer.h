#pragma once

#include <QStringList>

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// The movements to choose from for the group's field and rounds. A deactivated one is among them only while it is
/// chosen, and a started group has only its own.
QStringList a_movement(const Group& group);

/// Follows a change of the field or the rounds: drops a movement that no longer fits, takes the first that does for
/// teams, and fills in a Mitchell's scramble and skip rounds where they are not set or no longer fit. Leaves a started
/// group alone.
void get_movement(Group& group);

/// Stores the director's choice. A movement other than the one before drops its scramble and skip rounds, so that a
/// Mitchell gets its proposals.
void choose_movement(Group& group, const QString& movement);

/// Whether the group plays a Mitchell that is large enough for a scramble and a skip.
bool has_mitchell_options(const Group& group);
bool has_relay_table(const Group& group);
/// Whether the chosen Howell has tables that play the same boards in one round.
bool shares_board_sets(const Group& group);

/// Clears the marks of the entrant list that only held for the movement so far.
void clear_movement_marks(Group& group);

} // namespace kovelmar::setup
