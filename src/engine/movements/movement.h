#pragma once

#include "engine/bridge.h"

#include <QString>

#include <vector>

namespace kovelmar {

/// One table in one round: who sits there and which set of boards they play.
struct MovementRow {
    int runde = 0;
    int tischnr = 0;   ///< Teams: the home team's number, as in `ns`.
    int ns = 0;        ///< The pair or team at North-South. Individuals: the table's number.
    int ew = 0;        ///< The pair or team at East-West. Individuals: the table's number plus 100.
    int boardsatz = 0; ///< From 1. With b boards a round, set k holds the boards (k - 1) * b + 1 to k * b.
    int n = 0;         ///< The four players of an individual; 0 for pairs and teams.
    int s = 0;
    int e = 0;
    int w = 0;

    constexpr int pair(Side side) const { return side == Side::north_south ? ns : ew; }
    constexpr int player(Seat seat) const { return std::array{n, e, s, w}[static_cast<std::size_t>(seat)]; }

    bool operator==(const MovementRow&) const = default;
};

/// A movement of any form. Unless a function says otherwise, the rows run round by round.
using Movement = std::vector<MovementRow>;

/// What tells one movement from all others.
struct MovementId {
    Form form = Form::pairs;
    int size = 0; ///< Tables for pairs, players for individuals, teams for teams.
    int runden = 0;
    QString typ; ///< Such as "A", "IA" or "RR AWLM Std.", without blanks at either end; "M" is the Mitchell.

    bool operator==(const MovementId&) const = default;
};

/// What the East-West numbers are raised by where the two lines are numbered apart.
inline constexpr int east_west_offset = 100;

} // namespace kovelmar
