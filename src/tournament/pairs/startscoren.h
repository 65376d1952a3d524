#pragma once

#include "core/tables/ergebnis.h"
#include "engine/bridge.h"

#include <optional>
#include <span>
#include <vector>

namespace kovelmar {

class Group;
struct TurnierRow;

/// Whether North-South and East-West have a ranking each, as in a Mitchell without scrambling.
bool ranks_lines_apart(const TurnierRow& group);

/// What a scoring run does where the players of its own group hold the award of an overall result.
enum class OverallAwardOfGroup {
    give_back, ///< "Ergebnis": they get the session's own award again, and a pair that missed the session none
    keep,      ///< only the other line of a Mitchell is shown
};

/// Scores every board of a pairs or individual group anew, with shared boards those of the whole session, replaces the
/// group's ranking table and books the club points. `line` matters only where the lines are ranked apart.
/// It may run at any time: rows that are still open count with the score 0. The players of any other group of the
/// field who hold the award of an overall result (`overall_by`) keep its club points and take their places and
/// percentages from the new ranking.
///
/// Returns the ranking, which is on the disk by then. There is none for fewer than two tables, and none, as the
/// director is then told, while no board has two results.
std::optional<std::vector<ErgebnisRow>> startscoren(Group& group, Side line = Side::north_south,
                                                    OverallAwardOfGroup overall_award = OverallAwardOfGroup::give_back);

/// Books the club points of a ranking of the group's field under the row of its `leader`, as a scoring run does, and
/// drops the records of former entrants. The players of a group that holds the award of an overall result keep its
/// club points and take only place and percentage from the ranking; one whom that award does not name gets no points.
/// A field too large for club points books none.
void record_club_points(Group& group, std::span<const ErgebnisRow> ranking);

/// The top on which a run of the group would score its field now, and so value its penalties: that of its results,
/// or the higher one of an earlier run of the field. 0 while neither is known.
int scoring_top(const Group& group);

/// The ranking that the group's last run has left; nothing before its first.
std::optional<std::vector<ErgebnisRow>> stored_ranking(const Group& group);

} // namespace kovelmar
