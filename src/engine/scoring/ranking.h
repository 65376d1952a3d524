#pragma once

#include "engine/scoring/club_points.h"
#include "engine/scoring/field_scoring.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace kovelmar {

/// A pair or player that may appear in a ranking.
struct Contestant {
    int section = 1;
    int number = 0;
    QString name;       ///< Decides the order within a tie.
    double penalty = 0; ///< Board-score points to deduct.
};

/// What a penalty of `prozent` of a top deducts from a field scored on `top`.
constexpr double penalty_points(double prozent, int top)
{
    return prozent / 100 * top;
}

/// A line of a ranking.
struct RankedContestant {
    std::size_t contestant = 0; ///< Its index among those given.
    int platz = 0;
    double punkte = 0;
    double prozent = 0;  ///< To one decimal. In an individual it leaves out the rounds that were made up.
    double prozlang = 0; ///< The percentage that decides the order.
    int zahl = 0;        ///< Boards counted, in an individual with those that were made up.
    int runden = 0;
    int cps = 0;
};

struct RankingRules {
    Form form = Form::pairs;
    std::optional<Side> only_line; ///< Set where the two lines of a Mitchell are ranked apart.
    int maxmps = 2;
    int bpr = 1;
    int tables = 0;
    int pairs = 0; ///< Half the number of players, also in an individual.
    double cp_faktor = 1;
};

/// Adds up scored results and returns the contestants who have a board that counts, best first, with their places
/// and club points. A player of an individual gets the rounds he missed at his own rate.
std::vector<RankedContestant> rank_field(std::span<const TableResult> results, std::span<const Contestant> contestants,
                                         const RankingRules& rules);

} // namespace kovelmar
