#pragma once

#include "core/tables/results.h"
#include "xbase/table.h"

#include <functional>

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

/// Makes a row done, with "NG" and everybody's own average.
void mark_not_played(ResultRow& row);

/// The rules by which the director's entries change the result rows of a group's field.
///
/// Each call takes a row as the grid shows it and returns when the change is on the disk. By then the group has emitted
/// `result_keyed`, or `results_changed` for what the devices need not learn.
class ScoreEntry {
public:
    enum class Outcome { taken, refused, refused_for_now };

    explicit ScoreEntry(Group& group);

    // The North-South score in manual entry mode, in which the rows of the sit-out pair take nothing.

    /// A typed number; 0 clears the score. An illegal score is stored, marked and reported.
    void key_score(const ResultRow& row, int typed);
    /// Enter on an untouched cell: an open row gets the last score again.
    void confirm_score(const ResultRow& row);
    /// The next untouched cell stays as it is.
    void forget_last_score() { lastscore_ = 0; }

    /// The score outside manual entry mode, taken as it is. It counts for both lines only when `confirmed`.
    void type_score(const ResultRow& row, int score, bool confirmed);
    void type_east_west_score(const ResultRow& row, int score);

    void passe(const ResultRow& row);
    void not_played(const ResultRow& row);
    /// Average minus for North-South, average plus for East-West.
    void average_minus(const ResultRow& row);
    /// An artificial score for one seat. With `whole_line` North's goes to South as well, and East's to West.
    void key_remark(const ResultRow& row, Seat seat, const QString& typed, bool whole_line);

    // These three score the row as soon as it has them all. What they refuse leaves it as it was.

    /// After `refused_for_now` the text can be completed.
    Outcome key_contract(const ResultRow& row, const QString& typed);
    Outcome key_declarer(const ResultRow& row, const QString& typed);
    Outcome key_result(const ResultRow& row, const QString& typed);

    /// Any change that needs no check.
    void change(const ResultRow& row, const std::function<void(ResultRow&)>& edit);
    void swap_pairs(const ResultRow& row);
    void add_row(int round, int board);
    void clear_suspicious_marks(int board);

    /// Whether the row seats the sit-out pair of its own group. On shared boards each group has its own, or none.
    bool sits_out(const ResultRow& row) const;

private:
    void store_checked_score(const ResultRow& row, int score);
    void mark_look_alikes(ResultRow& row);
    void store_result(const ResultRow& row, const std::function<void(ResultRow&)>& edit);
    void store_contract_part(const ResultRow& row, QString ResultRow::*part, const QString& text);
    void announce(const ResultRow& stored, bool for_devices);

    Group& group_;
    xbase::Table<ResultRow>& results_;
    int lastscore_ = 0;
};

} // namespace kovelmar::play
