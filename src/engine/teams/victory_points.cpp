/*
 * Turns the IMP margin of a match into victory points for both teams, the loser getting what the
 * winner leaves of 20.
 */
#include "engine/teams/victory_points.h"

#include "engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kovelmar {
namespace {

constexpr double all_points = 20;
constexpr double draw_points = all_points / 2;

} // namespace

double wbfsp(int boards, int margin)
{
    const double tau = std::numbers::phi - 1;
    const double blitz = 15 * std::sqrt(std::max(boards, 1));
    // With 16 boards `blitz` is 60: margin 0 gives share 0 and 10 points, margin 60 gives 1 and
    // 20; the cap below holds larger margins at 20.
    const double share = (1 - std::pow(tau, 3 * margin / blitz)) / (1 - std::pow(tau, 3));
    return std::min(rounded(draw_points + draw_points * share, 2), all_points);
}

MatchScore score_match(int boards, int imps_h, int imps_v)
{
    const double winner = wbfsp(boards, std::abs(imps_h - imps_v));
    const double loser = rounded(all_points - winner, 2);
    return imps_h > imps_v ? MatchScore{imps_h, imps_v, winner, loser} : MatchScore{imps_h, imps_v, loser, winner};
}

} // namespace kovelmar
