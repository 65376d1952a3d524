#pragma once

#include "engine/bridge.h"

// Data to measure on. It is the same in every run. A club to put it in is `tools::ScratchClub`.

namespace kovelmar {
class Club;
}

namespace kovelmar::bench {

/// The club's players have the member numbers from 1 to this.
inline constexpr int members = 400;

/// Gives a fresh club its players and ten years of play up to today: 1,000 finished tournaments of 20 pairs with their
/// 40,000 club-point records. The tournaments have no tables of their own.
void add_ten_years(Club& club);

/// Adds a finished, one-winner pairs tournament of that many tables, at least 13, with a result on each of 26 boards at
/// every table. Returns its key for `Tournament::open`; `startscoren` makes a scored group of it.
int add_played_group(Club& club, int tables, Method method = Method::matchpoints);

} // namespace kovelmar::bench
