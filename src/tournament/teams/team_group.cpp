#include "tournament/teams/team_group.h"

#include "tournament/session.h"

#include <algorithm>

namespace kovelmar {

std::vector<TeamScoreRow> TeamGroup::summaries() const
{
    return team_all.select([&](const TeamScoreRow& row) { return row.section == section && row.is_summary(); });
}

std::vector<TeamStandingRow> TeamGroup::standings() const
{
    auto rows = teammove.select([&](const TeamStandingRow& row) { return row.section == section; });
    std::ranges::sort(rows, ranks_above, standing_of);
    return rows;
}

TeamGroup team_group(Group& group)
{
    Session& session = group.session();
    return {group.club(), group.row(), group.section(), session.team_all(), session.teammove()};
}

bool has_matches(Group& group)
{
    const auto is_own = [&](const TeamScoreRow& row) { return row.section == group.section(); };
    return group.session().has_score_table() && group.session().team_all().find(is_own);
}

TeamMatch match_of(const TeamScoreRow& row)
{
    return {row.home_ns, row.visit_ns, row.runde, row.rueckru, MatchBoards::from_text(row.boards)};
}

TeamStanding standing_of(const TeamStandingRow& row)
{
    return {row.team_nr, row.punkte, row.gleichdiff, row.v_flag};
}

} // namespace kovelmar
