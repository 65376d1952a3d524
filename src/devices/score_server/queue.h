#pragma once

#include "core/data_folder.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::score_server {

struct NewScoreRow;

/// One play window's view of the queue in which the score server names the results that it has stored.
class Queue {
public:
    /// With the phones on it makes the queue, and empties it unless a running group has yet to take some of its rows.
    explicit Queue(Group& leader);

    bool has_results() const;

    /// Completes what the server has left to do, marks the rows as taken, and emits `results_arrived` for each of their
    /// rounds. A result that no play of its contract can have is reported once and its row, or half, opened again for
    /// the table to key anew, which `device_results_changed` tells; the others of the batch are taken as they are. A
    /// row that names no result of its round is taken and does nothing else. False when there were none.
    bool take_results();

private:
    std::vector<NewScoreRow> waiting() const;
    std::vector<NewScoreRow> naming_results(const std::vector<NewScoreRow>& rows) const;

    Group& leader_;
    TablePtr<NewScoreRow> newscores_; ///< Null with the phones off.
};

} // namespace kovelmar::score_server
