#pragma once

namespace kovelmar {

/// What each player of the team in that place earns, in a field of one table per team.
/// The upper half of a field of 2 to 50 tables is paid; all others get 0.
int team_club_points(int tables, int place, double cp_faktor);

} // namespace kovelmar
