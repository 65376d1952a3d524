#pragma once

#include "core/data_folder.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::score_server {

struct NewScoreRow;

/// One view of the queue in which the score server names the results that it has stored, for the leader's field.
class Queue {
public:
    /// Each read sees the queue that stands in the folder then. With the phones on it makes the queue where it is
    /// missing. One that cannot be read, or lacks a field, is made anew, naming the results of every group of the
    /// tournament that the server has left half-written.
    /// Who announces that a refused row has been opened again: the queue itself, as the play window reads it, or its
    /// caller, who announces every change it made at once.
    enum class Announcing { by_queue, by_caller };
    explicit Queue(Group& leader, Announcing announcing = Announcing::by_queue);

    /// Whether a row that shows the server's hand by itself is taken as the server's, named or not, as it is once play
    /// has ended, in a group whose notices may have been lost with a damaged queue: a pairs row whose two scores
    /// differ, a team board whose IMPs do not follow from its two halves. Elsewhere such a row is the director's.
    enum class Reading { named, with_sign };

    /// As a play window opens: the rows that no group will take are marked as taken, and the queue is emptied when
    /// there are no others. A group of the tournament that plays, or whose play has ended, keeps its rows, and so does
    /// any other tournament that still exists.
    void begin_anew();

    bool has_results() const;

    /// Completes what the server has left to do, marks the rows as taken, and emits `results_arrived` for each of their
    /// rounds. A result that no play of its contract can have is reported once and its row, or half, opened again for
    /// the table to key anew, which `device_results_changed` tells; the others of the batch are taken as they are. A
    /// row that names no result of its round is taken and does nothing else. False when there were none.
    bool take_results(Reading reading = Reading::named);
    /// Completes and checks what the server has written as `take_results` does, its sign too, and leaves the rows to
    /// be taken.
    void complete_results();

private:
    /// Null with the phones off.
    TablePtr<NewScoreRow> table() const;
    void name_half_written_results(xbase::Table<NewScoreRow>& newscores) const;
    std::vector<NewScoreRow> waiting(const xbase::Table<NewScoreRow>& newscores) const;
    std::vector<NewScoreRow> naming_results(const std::vector<NewScoreRow>& rows) const;
    /// The groups of the field whose notices may have been lost.
    std::vector<Group*> with_lost_notices() const;
    /// With the rows of these groups that show the server's hand without a notice.
    std::vector<NewScoreRow> showing_their_sign(const std::vector<NewScoreRow>& named,
                                                const std::vector<Group*>& groups) const;
    void judged_by_their_sign(const std::vector<Group*>& groups) const;

    Group& leader_;
    Announcing announcing_;
};

/// The step of `bring_rows_whole` for the phones. Once play has ended the server still writes the phones'
/// corrections, and only an open play window reads the queue. So what waits for the group's field is taken as during
/// play. While the group plays its play window takes the rows in its own time, which a pause holds back; what the
/// server has written is then only completed, so that no ranking counts it half-written. True when a row changed.
bool complete_rows(Group& group);

} // namespace kovelmar::score_server
