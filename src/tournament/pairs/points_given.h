#pragma once

#include <map>
#include <optional>
#include <utility>

namespace kovelmar {

class Group;
struct ResultRow;

/// Whether a row is scored during play: a regular score on a board between two pairs.
bool is_regular_result(const ResultRow& row);

/// By board, the North-South score of each regular result of a field, by the section and running number of its row.
using FieldScores = std::map<int, std::map<std::pair<int, int>, int>>;

/// The regular scores of the group's field as they stand.
FieldScores regular_field_scores(const Group& group);

/// Notes the regular scores of the group's field, whose points have just been given. The note lies in the tournament
/// folder, so that the play window, opened again after a restart too, can tell which boards have changed since.
void note_points_given(Group& group);

/// The scores of the field's last note; nothing before the first.
std::optional<FieldScores> scores_of_points_given(Group& group);

} // namespace kovelmar
