#pragma once

#include "core/heading.h"
#include "print/report.h"
#include "results/teams/ranking.h"

/// A team ranking on its ways out of the program.
namespace kovelmar::results {

print::Report team_ranking_list(const Group& group, const TeamRanking& cu_ergebnis, HeadingFor subject);

/// Writes the session's standings as a web page, puts them on the clipboard and opens the page.
void publish_team_page(Group& group);

/// Writes the session's upload file from the standings as they are stored. False when that failed.
bool write_team_upload(Group& group);

} // namespace kovelmar::results
