#pragma once

#include <QString>

#include <array>
#include <map>
#include <memory>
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

/// All that the points of a row of a board depend on: its scores, its kind, its entrants and their remarks.
struct NotedScore {
    int resval_ns = 0;
    int resval_ew = 0;
    int scoregrupp = 0;
    bool falsch = false;
    QString status;
    std::array<int, 6> entrants{}; ///< `pairns`, `pairew`, and in an individual `n`, `e`, `s` and `w`
    std::array<QString, 4> remarks;

    static NotedScore of(const ResultRow& row);
    bool is_regular() const;
    /// Whether only a run gives the row points: it is played, but no regular score whose lines have scores that
    /// agree, which the live ranking scores as a run would.
    bool needs_a_run() const;
    bool operator==(const NotedScore&) const = default;
};

/// By board, each scored row of a field, by the section and running number of its row, in the order of the table:
/// rows that the director added by hand share the running number 0.
using FieldScores = std::map<int, std::multimap<std::pair<int, int>, NotedScore>>;

/// The scores of the group's field as they stand, regular and adjusted ones.
FieldScores regular_field_scores(const Group& group);

/// Notes the scores of the group's field, whose points a run has just given, for each group of the field. The notes
/// lie in the tournament folder, so that the play window, opened again after a restart too, can tell which boards have
/// changed since. A note is a hint: one that cannot be written stops nothing, and the director hears of it once.
void note_points_given(Group& group);

/// What a group's note tells of the points that the boards of its field hold.
///
/// A note that cannot be read, whether cut short, overwritten or another table in its place, one with more rows than
/// its score table has records, and one made for another group vouch for no board: their points are given anew, and
/// the next note is sound again. The note of the version before, a copy of the regular rows of the score table, is read
/// as it was.
class PointsGiven {
public:
    /// The note of the group of `group` in the session `db_id`, whose score table has `table_rows` records.
    PointsGiven(const DataFolder& data, int db_id, const TurnierRow& group, int table_rows);
    explicit PointsGiven(Group& group);

    /// Whether the points of a board whose scores are `now` were given for those scores. Without a note, as in a
    /// tournament of an earlier version, the points of a group that has been scored are taken as given. The notes of
    /// the versions before knew only the North-South score of each regular row, and vouch for that.
    bool vouch_for(int board, const FieldScores& now) const;

    /// What was given for the board after the live ranking has given its regular rows their points anew, where this
    /// note did not vouch for them: the board as it is now, but for the rows that need a run, of which it has what
    /// this note has.
    FieldScores::mapped_type after_live_scoring(int board, const FieldScores& now) const;

    /// Whether the points of the row were given for it as it is now: by a run, for a row that needs one.
    bool gave_points_to(const ResultRow& row) const;

private:
    enum class Note { absent, unreadable, sound, regular_only };

    Note note_ = Note::absent;
    bool scored_ = false;
    FieldScores scores_;
};

/// Notes what the live ranking has given points for, in place of what `given` noted: see `after_live_scoring`.
void note_live_points_given(Group& group, const PointsGiven& given);

/// Takes the points from the rows of every board whose points the note of its group does not vouch for, in a copy of
/// the first session's `scores` that leaves for another folder: there no note comes along, and the boards are to be
/// scored anew as they would be here.
void withhold_points_not_given(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                               const std::shared_ptr<xbase::TableFile>& scores);

/// Notes, for the groups of a first session that have just come from another folder with their `scores`, that the
/// points that came along were given for the scores of their boards, so that a change made here is scored anew. A
/// board whose rows come without points is not noted, and is scored anew too. A note that an earlier tournament of the
/// id left has been cleared away before. A note that cannot be written stops nothing.
void note_points_arrived(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                         const std::shared_ptr<xbase::TableFile>& scores);

} // namespace kovelmar
