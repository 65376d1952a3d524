#pragma once

#include "make_movements/schedule.h"

#include <cstdint>

namespace kovelmar::designs {

/// How evenly the entrants are compared.
///
/// The competition between two entrants is how much of what one gains the other loses. On a board played at T tables
/// it is T - 1 for opponents, 1 for those who hold the same cards at different tables, and the negative of these for
/// partners and for those who hold opposite cards. A movement is perfectly balanced when the sum over all board sets is
/// the same for any two entrants.
struct Balance {
    int least = 0;
    int most = 0;
    std::int64_t sum_of_squares = 0; ///< The mean is given by the movement's size, so lower is more even.
    double deviation = 0;            ///< The standard deviation.
};

Balance balance_of(const Schedule& schedule);

/// Games, by their index, whose two lines may change direction only together.
using Switch = std::vector<int>;

/// Throws the switches that give the most even comparisons found in `attempts` local searches.
void choose_directions(Schedule& schedule, const std::vector<Switch>& switches, int attempts, Dice& dice);

} // namespace kovelmar::designs
