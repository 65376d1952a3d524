#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// With the numbers of the options in the dialog for a new group.
enum class RatingEnd { lowest = 1, highest = 2 };

int marked_lines(const Group& group);

/// Marks that many pairs, teams or single players from one end of the club-point ratings. Of equals the earlier line is
/// taken; a team of which the player list knows nobody never is.
void mark_by_rating(Group& group, int count, RatingEnd end);

/// Moves the marked entrants into the free lines of another group of the session, and closes the gaps they leave.
void movetn(Group& vongruppe, Group& nachgruppe);

} // namespace kovelmar::setup
