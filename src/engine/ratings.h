#pragma once

// A player's rating is a percentage on the scale of a matchpoint result: the mean of his corrected percentages.

namespace kovelmar {

inline constexpr double starting_rating = 50;

/// What a result is worth to one player: more in a strong field, and more to the stronger of the partners.
constexpr double korrproz(double prozent, double field_rating, double own_rating, double pair_rating)
{
    return prozent + (field_rating - starting_rating) + (own_rating - pair_rating) / 2;
}

/// Victory points as a percentage: 35 for the last team, 65 for the winner, the others in proportion.
constexpr double team_percentage(int punkte, int minp, int maxp)
{
    return maxp > minp ? 35 + 30.0 * (punkte - minp) / (maxp - minp) : starting_rating;
}

} // namespace kovelmar
