#pragma once

#include "engine/bridge.h"

#include <QString>

#include <array>

namespace kovelmar {

/// The tricks that each hand takes as declarer when all four see all cards.
struct TrickTable {
    /// By `Strain`, then by `Seat`.
    std::array<std::array<int, all_seats.size()>, all_suits.size() + 1> counts{};

    int tricks(Seat declarer, Strain strain) const { return counts[std::size_t(strain)][std::size_t(declarer)]; }
};

/// A contract of the analysis in the words that are stored and published.
struct ParContract {
    Seat declarer = Seat::north;
    QString contract = "-"; ///< "4 P" for a par contract, "5 Cx -2" for a sacrifice, "-" where there is none.
    int score = 0;          ///< For the side that plays it. A sacrifice that does not pay keeps its score.

    bool operator==(const ParContract&) const = default;
};

struct Par {
    ParContract best;
    ParContract sacrifice;
};

/// A simplified par: the side that takes the most tricks plays its best-paying contract, and the other side may
/// outbid it once, doubled, in the strain where it takes the most tricks itself.
Par par_of(const TrickTable& table, int board);

} // namespace kovelmar
