#pragma once

#include "engine/bridge.h"
#include "xbase/layout.h"

namespace kovelmar {

/// Where a pair is booked for a round in which it plays at no table because of the rover pair.
inline constexpr int rover_table = 99;

/// One board at one table of a pairs or individual event, in the session's table "play_<id>".
struct ResultRow : xbase::Row {
    int id = 0;      ///< Counts from 1 within the group.
    int section = 0; ///< The group, A = 1; 0 marks a free row.
    int table = 0;
    int round = 0;
    int board = 0;
    int pairns = 0; ///< In an individual the table's number.
    int pairew = 0; ///< In an individual the table's number plus 100.

    QString ns_ew;    ///< The declarer: N, O, S or W.
    QString contract; ///< In German letters, or "PASS", or "NG" for not played.
    QString result;
    int resval_ns = 0;
    int resval_ew = 0;
    double mps_ns = 0; ///< In an individual North's, like `rem_ns`.
    double mps_ew = 0; ///< In an individual East's, like `rem_ew`.
    QString rem_ns;    ///< An artificial score: "=", "60+", "40-" or a percentage.
    QString rem_ew;
    QString status;         ///< `status_open` or `status_done`.
    int scoregrupp = 0;     ///< 0 artificial, 1 standard, 2 to 9 a group of a fouled board.
    bool falsch = false;    ///< Takes part in no comparison.
    bool man_error = false; ///< The score looks like a typing error.
    QString remarks;        ///< What the table terminal sent with the result.
    QString leadcard;
    bool processed = false;
    bool dealready = false;

    int n = 0; ///< From here on only in the table of an individual.
    int s = 0;
    int e = 0;
    int w = 0;
    QString rem_s;
    QString rem_w;
    double mps_s = 0;
    double mps_w = 0;

    static inline const QString status_open = QStringLiteral("--");
    static inline const QString status_done = QStringLiteral("ok");

    bool is_open() const { return status == status_open; }
    int pair(Side side) const { return side == Side::north_south ? pairns : pairew; }
    bool seats(int pair) const { return pairns == pair || pairew == pair; }

    /// The fields that the table has in an event of this form.
    static xbase::Schema schema_for(Form form);

    bool operator==(const ResultRow&) const = default;
    static const xbase::Layout<ResultRow>& layout();
};

} // namespace kovelmar
