#pragma once

#include "core/tables/clubpunkte.h"
#include "tournament/year/player_list.h"

namespace kovelmar {

class Club;

/// Rates the finished matchpoint and team tournaments of the last `weeks` in the order of their dates, going on from
/// the ratings that the players hold, and counts anew how many each player of `spielertab` has in that time.
/// False when nothing was done; if that is for want of tournaments, the director has been told.
bool rebuild_ratings(Club& club, int weeks, const QString& spielertab);

/// The chosen players who have at least that many rated tournaments, the best first; nothing as for `makeallsp`.
std::optional<std::vector<SpielerRow>> rating_list(DataFolder& data, const PlayerChoice& players,
                                                   int least_tournaments);

/// A member's records of the last `weeks`, by date.
std::vector<ClubpunkteRow> rating_history(Club& club, int dbv_nr, int weeks);

} // namespace kovelmar
