#pragma once

#include "engine/teams/swiss.h"

#include <optional>

namespace kovelmar {

class Group;

/// Why these teams cannot play the group's movement, in words for the director.
std::optional<QString> team_field_fault(const Group& group);

/// Each team's `seeding_value`, from its players' club points and playing days. Strangers have none.
TeamStrengths team_seeding(const Group& group);

/// Writes each team's club points per playing day into `avgcp` of its lines. A team of strangers keeps what it has.
void store_team_averages(Group& group);

/// Gives each team a fresh line in the standings and pairs round 1, or the whole of a round robin. False, after the
/// director has been told, when no match could be made; the group then has no rows.
bool make_first_team_round(Group& group);

/// Frees the group's rows in the session's matches and standings, where these exist.
void detach_team_rows(Group& group);

} // namespace kovelmar
