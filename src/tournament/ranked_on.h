#pragma once

namespace kovelmar {

class Group;

/// Notes, in the `turnier` row of each group of the field, the results that the ranking just stored for it was made
/// from. Comes after that ranking is on the disk, so that a note never vouches for a ranking that was not written.
void note_ranked(Group& group);

/// Whether results that the group's stored ranking counts have changed since it was made: a score, remark or penalty
/// of a pairs field, or a match or its victory points in a team group, however it came: keyed, from a device, or taken
/// into the score table on the way to a ranking. A group that has noted no ranking, as one of an earlier version,
/// counts as unchanged.
bool changed_since_ranked(Group& group);

} // namespace kovelmar
