#pragma once

#include <QString>

#include <map>
#include <vector>

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

struct LiveRankingRow {
    int platz = 1;
    QString paar;
    double prozent = 0; ///< or the sum of the IMPs
    int p_nummer = 0;
    int section = 0;
    int id = 0;
};

/// The ranking that is shown during play. It is provisional: each board is scored from its regular results alone, and
/// there are no adjustments and no penalties.
class LiveRanking {
public:
    explicit LiveRanking(Group& group);

    /// The numbered entrants of the group's field, best first. Writes nothing.
    std::vector<LiveRankingRow> ergebnis_z() const;

    /// Stores the provisional points of the boards whose regular results have changed since the last call. The other
    /// boards keep theirs, which may be the final ones.
    void score_changed_boards();

private:
    /// By board: the North-South score of each regular row, by record number.
    using Boards = std::map<int, std::map<int, int>>;

    Boards regular_scores() const;
    /// Those boards whose regular rows all carry points; every board once play has ended.
    Boards boards_with_points() const;

    Group& group_;
    Boards scored_;
};

} // namespace kovelmar::play
