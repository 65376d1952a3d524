#pragma once

#include <QString>

#include <span>
#include <vector>

namespace kovelmar {

/// What a team's place depends on.
struct TeamStanding {
    int team_nr = 0;
    double punkte = 0;     ///< Victory points.
    double gleichdiff = 0; ///< Separates teams that are level; one decimal.
    QString v_flag = {};   ///< How they were separated: "V" by their matches with each other, "I" by IMPs as well.
};

/// The IMP totals of a match; 0 to 0 while it is unplayed.
struct MatchImps {
    int home = 0;
    int visitors = 0;
    int imps_h = 0;
    int imps_v = 0;
};

/// The order of the standings: victory points, then the tie value, then the higher team number.
bool ranks_above(const TeamStanding& team, const TeamStanding& other);

/// The teams of one group in the order given, with `gleichdiff` and `v_flag` worked out anew.
/// Teams that are level are compared by their matches with each other, three times over with falling weight, and
/// then by their IMPs in all matches. These steps add up; they do not decide one after the other.
std::vector<TeamStanding> gleichpunkt(std::vector<TeamStanding> teams, std::span<const MatchImps> matches);

} // namespace kovelmar
