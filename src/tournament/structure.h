#pragma once

namespace kovelmar {

class Group;
class Session;
class Tournament;

/// Groups are added and removed only while the tournament has one session.
bool may_add_group(const Tournament& tournament);

/// A group with the next letter, an empty entrant list and the settings of `model`, but without its movement.
Group& add_group(Group& model);

/// The last of several groups of a single session, if nobody has been entered there.
Group* removable_group(const Tournament& tournament);

/// Ends the life of a `removable_group`.
void remove_group(Group& group);

/// A session of today with the groups and the entrants of session 1.
Session& add_session(Tournament& tournament);

} // namespace kovelmar
