#pragma once

#include "core/tables/team_all.h"
#include "print/report.h"
#include "tournament/teams/team_names.h"

#include <span>

namespace kovelmar::play {

/// The printed form of these board and summary rows, in their order.
print::Report match_list(std::span<const TeamScoreRow> rows, const TeamNames& teammembers, const QString& e_titel);

} // namespace kovelmar::play
