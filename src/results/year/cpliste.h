#pragma once

#include "tournament/year/club_point_list.h"

namespace kovelmar::results {

/// Whether the club-point list has a column for each tournament.
enum class ListDetail { sums = 1, complete = 2 };

/// Writes the list as the page "cpliste.html" into the data folder and returns its path. Nothing, after a notice, when
/// the file cannot be written.
std::optional<QString> write_cpliste(Club& club, const ClubPointList& list, ListDetail detail);

} // namespace kovelmar::results
