#pragma once

#include "tournament/teams/halves.h"

#include <functional>
#include <span>

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

/// What the director has keyed last. It tints the grid and guides Enter; no total depends on it.
enum class Handmodus { imps, isumme, score, kontrakt };

/// Checks, stores and scores what the director keys into the rows of a team group. Each change is on disk, and
/// announced by the group's `results_changed`, when the call returns.
/// Those that return false have refused the text with a notice, and have written nothing.
class TeamEntry {
public:
    explicit TeamEntry(Group& group) : group_(group) {}

    /// Called before a keyed score or IMP value scores its match again: a ranking shown now no longer holds. Victory
    /// points keyed by hand do not call it, since their ranking follows them.
    std::function<void()> ranking_outdated;

    Handmodus handmodus() const { return handmodus_; }

    bool key_contract(const TeamScoreRow& board, Half half, const QString& typed);
    bool key_declarer(const TeamScoreRow& board, Half half, const QString& typed);
    bool key_result(const TeamScoreRow& board, Half half, const QString& typed);
    /// An illegal score is reported and kept.
    void key_score(const TeamScoreRow& board, Half half, int score);
    /// On a summary row the totals stand for the whole match, until one of its boards changes.
    void key_imps(const TeamScoreRow& row, Half half, int imps);

    /// Makes a board count as complete although a score or its IMPs are 0.
    void complete_board(const TeamScoreRow& board);

    /// Works out a match's victory points again from its totals.
    void handscore(const TeamScoreRow& summary);

    /// Before a ranking: scores these rows' contracts that have no score, and then brings their matches up to date.
    void rescore(std::span<const TeamScoreRow> rows);

private:
    void key_part_of_contract(const TeamScoreRow& board, Half half, QString TeamScoreRow::*field, const QString& text);
    TeamScoreRow store(const TeamScoreRow& row, const std::function<void(TeamScoreRow&)>& edit);
    void calconeteam(const TeamScoreRow& row);
    void announce();
    bool refuse(const QString& notice) const;

    Group& group_;
    Handmodus handmodus_ = Handmodus::imps;
};

} // namespace kovelmar::play
