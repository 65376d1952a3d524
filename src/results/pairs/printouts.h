#pragma once

#include "print/report.h"
#include "results/pairs/selection.h"
#include "results/pairs/shown_result.h"

namespace kovelmar::results {

/// "Ergebnis nach 2 Durchgängen"
QString overall_caption(const Group& group);

/// The ranking that is shown foremost.
print::Report ranking_list(const Group& group, const ShownResult& shown);

/// The selected rows, and below them the penalties.
print::Report score_table(Group& group, const ShownResult& shown, const RowSelection& selection);

/// A card for each pair of the shown line, or for the selected one, with all its boards whatever round and board are
/// selected.
print::Report private_score_cards(Group& group, const ShownResult& shown, const RowSelection& selection);

} // namespace kovelmar::results
