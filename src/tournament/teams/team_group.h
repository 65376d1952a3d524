#pragma once

#include "core/tables/team_all.h"
#include "core/tables/teammove.h"
#include "core/tables/turnier.h"
#include "engine/teams/match.h"
#include "engine/teams/tie_break.h"
#include "tournament/teams/halves.h"
#include "xbase/table.h"

#include <vector>

namespace kovelmar {

class Club;
class Group;

/// One group of a team event with the two tables of its session. A view to be made where it is needed.
struct TeamGroup {
    Club& club;
    TurnierRow turnier;
    int section;
    xbase::Table<TeamScoreRow>& team_all;
    xbase::Table<TeamStandingRow>& teammove;

    /// The summary row of each match, in the order in which they were made.
    std::vector<TeamScoreRow> summaries() const;
    /// The leader first.
    std::vector<TeamStandingRow> standings() const;

    template <class Edit>
    void change_team(int team_nr, Edit edit) const
    {
        teammove.change_where(
            [&](const TeamStandingRow& row) { return row.section == section && row.team_nr == team_nr; }, edit);
    }
};

/// Creates the session's team tables where they are missing: ask `has_matches` first if that matters.
TeamGroup team_group(Group& group);

/// Whether the group has been started and not thrown away since. Creates nothing.
bool has_matches(Group& group);

/// The match that a row belongs to.
TeamMatch match_of(const TeamScoreRow& row);
TeamStanding standing_of(const TeamStandingRow& row);

} // namespace kovelmar
