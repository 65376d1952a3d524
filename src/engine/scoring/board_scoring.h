#pragma once

#include "engine/bridge.h"

#include <map>
#include <span>

// The arithmetic of one board: the scores that one line made on the same cards are compared with each other.

namespace kovelmar {

/// The final result rounds the Butler datum to tens; the ranking shown during play does not.
enum class Datum { rounded_to_tens, exact };

/// The matchpoints of the best of that many results: 2 for each one beaten.
constexpr int top_of(int results)
{
    return 2 * (results - 1);
}

/// What each of the `scores` of one line is worth to that line. They may come in any order; for East-West pass
/// their own scores. Matchpoints are on the top of these scores alone, while IMPs are weighted to a complete board
/// of `maxrounds` results.
std::map<int, double> setp12(std::span<const int> scores, Method method, int maxrounds,
                             Datum datum = Datum::rounded_to_tens);

/// Neuberg's formula: a score among `results` comparisons, brought to a board of `maxrounds`.
constexpr double neuberg(double mps, int results, int maxrounds)
{
    return (maxrounds * mps + maxrounds - results) / results;
}

/// The fixed score for `mps` won among only two or three `results`, in an event with this `top`. Where the top is
/// large, such a group averages 60 %, because it is nobody's fault that there was so little to compare with.
double verfaelscht(double mps, int results, int top);

} // namespace kovelmar
