#pragma once

#include "engine/bridge.h"

#include <QString>
#include <QVarLengthArray>

#include <span>

// The scoring of all boards that one field played, with its artificial scores and fouled boards.

namespace kovelmar {

/// The values of `scoregrupp`. Those above the standard group are the groups of a fouled board.
inline constexpr int artificial_score_group = 0;
inline constexpr int standard_score_group = 1;

/// The remarks that make a score depend on the entrant's own average: at least 60 %, at most 40 %, exactly it.
inline const QString average_plus = QStringLiteral("60+");
inline const QString average_minus = QStringLiteral("40-");
inline const QString own_average = QStringLiteral("=");

/// The decimals with which a board's scores are kept.
inline constexpr int mps_decimals = 7;

/// What one pair, or one player of an individual, gets from a board.
struct SeatResult {
    Side side = Side::north_south;
    int entrant = 0;
    QString remark;
    double mps = 0;
};

/// One board at one table.
struct TableResult {
    int section = 1;
    int board = 0;
    int resval_ns = 0;
    int resval_ew = 0;
    int scoregrupp = standard_score_group;
    bool falsch = false;       ///< Takes part in no comparison.
    bool has_opponents = true; ///< False where both lines carry the same pair number.

    /// North and East, who stand for their pairs; in an individual followed by South and West.
    QVarLengthArray<SeatResult, all_seats.size()> seats;

    int score_of(Side side) const { return side == Side::north_south ? resval_ns : resval_ew; }
};

struct ScoringRules {
    Method method = Method::matchpoints;
    int maxrounds0 = 0; ///< The largest number of standard results on a board of this field.
    int maxmps = 0;     ///< The event's top, which another session may have raised.

    /// The number of results of a complete board.
    int maxrounds() const { return maxmps / 2 + 1; }
};

/// The `maxrounds0` of a field. Below 2 there is nothing to compare.
int largest_standard_count(std::span<const TableResult> results);

/// What `scoren` has to tell.
struct ScoringNotes {
    bool average_of_entrant_zero = false; ///< A seat without a number asked for its average, and got 1.
};

/// Gives every seat its `mps`, whatever it held before. It also leaves marks: the remarks "+" and "-" are written
/// out, a row with a percentage among its remarks becomes artificial, and so does, with "60+" for all seats, the
/// only result of a score group.
ScoringNotes scoren(std::span<TableResult> results, const ScoringRules& rules);

} // namespace kovelmar
