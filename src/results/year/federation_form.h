#pragma once

#include "platform/spreadsheet.h"
#include "tournament/year/club_point_list.h"

namespace kovelmar::results {

/// What the federation's club-point form gets: the totals on the sheet "Abrechnung", and ten tournaments on each of
/// the sheets "Liste 1", "Liste 2" and so on.
std::vector<platform::SpreadsheetCell> federation_form_cells(Club& club, const ClubPointList& list);

/// Fills the club's copy of the form and saves it where the director says. He is told what goes wrong, and then no
/// file is made.
void fillexcel(Club& club, const ClubPointList& list);

} // namespace kovelmar::results
