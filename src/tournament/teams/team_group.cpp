#include "tournament/teams/team_group.h"

#include "tournament/session.h"

#include <algorithm>
#include <limits>

namespace kovelmar {
namespace {

/// The stored order. A tie value beyond its field is stored at the field's end, where teams may share it that the
/// ranking has told apart: of these the better placed comes first. Teams without a place follow those with one.
bool stands_above(const TeamStandingRow& team, const TeamStandingRow& other)
{
    const auto level = [](const TeamStandingRow& row) {
        return TeamStanding{.punkte = row.punkte, .gleichdiff = row.gleichdiff};
    };
    if (ranks_above(level(team), level(other)) || ranks_above(level(other), level(team)))
        return ranks_above(level(team), level(other));
    const auto place = [](const TeamStandingRow& row) {
        return row.platz > 0 ? row.platz : std::numeric_limits<int>::max();
    };
    if (place(team) != place(other))
        return place(team) < place(other);
    return team.team_nr > other.team_nr;
}

} // namespace

std::vector<TeamScoreRow> TeamGroup::summaries() const
{
    return team_all.select([&](const TeamScoreRow& row) { return row.section == section && row.is_summary(); });
}

std::vector<TeamStandingRow> TeamGroup::standings() const
{
    auto rows = teammove.select([&](const TeamStandingRow& row) { return row.section == section; });
    std::ranges::sort(rows, stands_above);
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
