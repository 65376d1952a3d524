#pragma once

#include "core/tables/team_all.h"
#include "tournament/sections.h"

#include <functional>
#include <optional>
#include <vector>

namespace kovelmar {
class Group;
}

/// Team events are ranked here, when their result is asked for. Places are never shared. Whatever is written is on
/// disk on return.
namespace kovelmar::results {

/// A line of a team ranking. Those of the overall result are kept in the table "ges_<id>".
struct TeamRankingRow : xbase::Row {
    int section = 0;
    int platz = 0;
    int team_nr = 0;
    double punkte = 0;
    int cps = 0; ///< For each player.
    QString namen;
    QString v_flag;
    double gleichdiff = 0;

    bool operator==(const TeamRankingRow&) const = default;
    static const xbase::Layout<TeamRankingRow>& layout();
};

/// The leader first.
using TeamRanking = std::vector<TeamRankingRow>;

/// Brings the totals, tie values, places and club points in `teammove` up to date and books the club points, unless
/// they are kept for the overall result. Before the first result all places are 0.
void calcall(Group& group);

/// The standings as they are stored, with the teams' short names.
TeamRanking session_ranking(Group& group);

/// Adds up the group's sessions, breaks ties over all their matches and stores the result. Its club points are those
/// of the sessions, unless the tournament gives them for the overall result: then they are awarded and booked, once for
/// the whole tournament.
/// Where a session's matches have changed since its standings were ranked, the director is first asked whether to rank
/// them again. Nothing, as the director is then told, while a session has no result, and nothing where the window
/// that asks is gone once the director has answered.
std::optional<TeamRanking> rank_teams_overall(
    Group& group, const std::function<bool()>& still_open = [] { return true; });

/// Whether a match of any of these groups of the session is not complete.
bool has_open_matches(Group& group, Sections sections);

/// Ends play when no match is open and none is still to be paired.
void end_play_if_over(Group& group);

} // namespace kovelmar::results
