#pragma once

#include "results/pairs/shown_result.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::results {

enum class OverallField { own_group, all_groups };

/// Adds up the stored rankings of all sessions of a pairs or individual tournament, stores the sum as the table
/// "ges_<id>" and books its club points. Nothing, as the director is then told, while a session has no ranking.
std::optional<Ranking> rank_overall(Group& group, OverallField field);

} // namespace kovelmar::results
