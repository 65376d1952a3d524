#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kovelmar {

namespace xbase {
class TableFile;
}
class DataFolder;
class Group;
struct ResultRow;
struct TurnierRow;

/// Whether a row is scored during play: a regular score on a board between two pairs.
bool is_regular_result(const ResultRow& row);

/// By board, the North-South score of each regular result of a field, by the section and running number of its row,
/// in the order of the table: rows that the director added by hand share the running number 0.
using FieldScores = std::map<int, std::multimap<std::pair<int, int>, int>>;

/// The regular scores of the group's field as they stand.
FieldScores regular_field_scores(const Group& group);

/// Notes the regular scores of the group's field, whose points have just been given, for each group of the field. The
/// notes lie in the tournament folder, so that the play window, opened again after a restart too, can tell which boards
/// have changed since.
void note_points_given(Group& group);

/// Notes, for the groups of a first session that have just come from another folder with their `scores`, that the
/// points that came along were given for those scores, so that a change made here is scored anew. A group that has
/// had no "Ergebnis" gets no note, and loses one that an earlier tournament of its id left.
void note_points_arrived(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                         const std::shared_ptr<xbase::TableFile>& scores);

/// The scores of the group's last note, of whatever field it was made for; nothing before the first.
std::optional<FieldScores> scores_of_points_given(Group& group);

} // namespace kovelmar
