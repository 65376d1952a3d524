#pragma once

#include "engine/movements/movement.h"

namespace kovelmar {

/// A board set that several tables play in one round, handing the boards to and fro.
struct SharedBoardSet {
    int runde = 0;
    int boardsatz = 0;
    std::vector<int> tables; ///< Ascending.

    bool operator==(const SharedBoardSet&) const = default;
};

/// In order of round, then board set. The rows may come in any order.
std::vector<SharedBoardSet> shared_board_sets(const Movement& movement);

/// What the director is told at the start about the tables that share boards; empty where none do.
QString exchange_notice(const std::vector<SharedBoardSet>& shared);

/// The same seating with every table playing set r in round r.
Movement as_barometer(Movement movement);

} // namespace kovelmar
