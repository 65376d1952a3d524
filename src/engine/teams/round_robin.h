#pragma once

#include "engine/movements/movement.h"
#include "engine/teams/match.h"

#include <optional>
#include <vector>

namespace kovelmar {

/// The matches of a team movement, which has a row for each half, by round and by the team that hosts first.
/// Nothing when a half has no return half on the same boards, or more than one.
std::optional<std::vector<TeamMatch>> round_robin_matches(const Movement& halves, TeamBoards boards);

/// "RR parallel": every game of a Howell becomes a match of the teams with those numbers, both halves in one round,
/// the lower team's first. The board sets start again at 1 in each round.
Movement parallel_round_robin(const Movement& howell);

/// The matches of `parallel_round_robin`, on the boards that the name of the movement asks for.
std::vector<TeamMatch> parallel_matches(const Movement& halves, const QString& movement, TeamBoards boards);

} // namespace kovelmar
