#pragma once

#include "engine/scoring/places.h"

#include <vector>

namespace kovelmar {

/// The kinds of ranking that have club-point lists of their own.
enum class ClubPointScale {
    pairs,
    mitchell, ///< One line of a Mitchell whose lines are ranked apart.
    individual
};

/// A larger field gets no club points, and its places are not recorded.
inline constexpr int most_tables_with_club_points = 60;

/// The club points of the positions 1, 2, 3 ... in a field of that many tables; empty where the scale has no list.
std::vector<int> cpsli(ClubPointScale scale, int tables);

/// What the positions of a tie are worth together. Those beyond the list's end are worth nothing.
int points_of(const Tie& tie, const std::vector<int>& list);

/// Rounds club points up, except for a fraction below 0.01.
int whole_club_points(double points);

/// The field whose ranking is awarded.
struct ClubPointField {
    ClubPointScale scale = ClubPointScale::pairs;
    int tables = 0;
    int pairs = 0; ///< Half the number of players, also in an individual.
    double cp_faktor = 1;
};

/// The club points of each line of a ranking that consists of these ties.
std::vector<int> award_club_points(const std::vector<Tie>& ties, const ClubPointField& field);

} // namespace kovelmar
