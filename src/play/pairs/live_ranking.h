#pragma once

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace kovelmar {
class Group;
class PointsGiven;
} // namespace kovelmar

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

    /// Stores the provisional points of the regular rows of the boards whose results have changed since their points
    /// were given, here or by an "Ergebnis", also in another run of the program. The other boards keep theirs, which
    /// may be the final ones, and so do the adjusted rows, which only a run scores.
    void score_changed_boards();

private:
    /// By board: the North-South score of each regular row, by record number.
    using Boards = std::map<int, std::map<int, int>>;

    Boards regular_scores() const;
    /// Those of the `boards` whose points still hold: the note of the points given vouches for them, and until play
    /// has ended each of their regular rows carries points.
    std::set<int> boards_with_points(const Boards& boards, const PointsGiven& given) const;

    Group& group_;
};

} // namespace kovelmar::play
