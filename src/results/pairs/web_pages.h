#pragma once

#include "results/pairs/selection.h"
#include "results/pairs/shown_result.h"

namespace kovelmar::results {

/// Writes the ranking and the selected boards as pages into the data folder, puts the ranking on the clipboard, says
/// so and opens the ranking's page.
void publish_pages(Group& group, const Ranking& ergebnis_p, const RowSelection& boards);

} // namespace kovelmar::results
