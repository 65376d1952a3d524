#pragma once

#include "core/data_folder.h"

// The two tables in "turniere" that exist only for the score server.

namespace kovelmar::score_server {

/// A row of the registry `tables`. The server adds one for each table with a phone; the clock row is ours.
struct RegistryRow : xbase::Row {
    static constexpr int clock_row = 255;

    int turnierid = 0;
    int zumturnier = 0;
    int t_form = 0;
    int tablenum = 0;
    int pairnum = 0;
    QString nsow;
    QString cgroup;
    QString sid;
    QString ip;
    QDateTime datetime;
    QString client; ///< In the clock row the seconds that are left of the round.
    int misspair = 0;
    bool processed = false;
    QString news; ///< Lines that tell the server what has changed.

    static const xbase::Layout<RegistryRow>& layout();
};

/// A row of the queue `newscores`: the server has written a phone's result into the score table.
struct NewScoreRow : xbase::Row {
    int id = 0; ///< Of the row in the score table.
    int turnierid = 0;
    QString vh;
    int board = 0;
    int round = 0;
    int section = 0;
    int pairns = 0;
    int pairew = 0;
    QString contract;
    QString ns_ew;
    QString result;
    int resval_ns = 0;
    QString leadcard;
    QString rem_ns;
    QString rem_ew;
    int scoregrupp = 0;
    bool processed = false;

    static const xbase::Layout<NewScoreRow>& layout();
};

/// Deletes one of the two tables if it cannot be read, or if it lacks a field of `required`, which would otherwise be
/// added empty. What the queue named is then to be found anew.
bool discard_if_damaged(const DataFolder& data, const QString& name, const xbase::Schema& required = {});

/// Makes the table where it is missing or damaged.
template <class Row>
TablePtr<Row> open_shared_table(DataFolder& data, const QString& name)
{
    discard_if_damaged(data, name);
    return data.open_or_create<Row>(data.turniere(), name);
}

} // namespace kovelmar::score_server
