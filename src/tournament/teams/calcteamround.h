#pragma once

#include "engine/teams/match.h"

namespace kovelmar {

struct TeamGroup;
struct TeamScoreRow;

/// Where the IMP totals of a match are taken from.
enum class MatchTotals {
    from_boards,
    from_summary, ///< As they stand on the summary row, where the director may have typed them.
};

/// Scores the match that two teams, in either order, play a half of in `round`: its totals, victory points and marks
/// in `team_all`, the round's points and all places in `teammove`. Tie values are cleared. All is on disk on return.
/// True when this was a match of the last round and none is open any more, so that play is over.
bool calcteamround(const TeamGroup& group, int round, TeamCouple teams, MatchTotals totals);

/// The same from the boards of a match that is still being played: its marks stay as they are. A match none of whose
/// boards counts yet gets nothing, not a draw.
void score_match_so_far(const TeamGroup& group, const TeamScoreRow& summary);

} // namespace kovelmar
