#pragma once

namespace kovelmar {

/// The winner's victory points, from 10 to 20 with two decimals, on the continuous scale of the World Bridge
/// Federation. The loser gets the rest of 20.
double wbfsp(int boards, int margin);

/// What the two teams of a match won.
struct MatchScore {
    int imps_h = 0;
    int imps_v = 0;
    double spielp_h = 0;
    double spielp_v = 0;
};

MatchScore score_match(int boards, int imps_h, int imps_v);

} // namespace kovelmar
