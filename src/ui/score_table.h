#pragma once

#include "print/report.h"

#include <vector>

namespace kovelmar {

class Group;
struct ResultRow;

/// The printed score table, layout "scores": these rows of the group's session in the order given, each with the names
/// of those who played it. A row at table 0 is a penalty of `pairns`, and a default row prints as an empty line.
print::Report scores_report(Group& group, const std::vector<ResultRow>& db_druck, const QString& e_titel);

/// What a row tells of the play: "4 ♠ X  S  +1".
QString printed_contract(const ResultRow& row);

} // namespace kovelmar
