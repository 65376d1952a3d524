#pragma once

#include "engine/movements/movement.h"
#include "engine/teams/swiss.h"

#include <optional>

namespace kovelmar {

class Club;
struct TeamGroup;

/// The director has been told of every outcome but `made`.
enum class TeamRoundOutcome {
    made,    ///< The round is ready to be played, and to be loaded into the terminals.
    existed, ///< It had its matches already; nothing has changed.
    failed,  ///< Nothing has been written.
};

/// Writes the matches of one Swiss round, or the whole schedule of a round robin, into `team_all` and the opponents
/// into `teammove`, where each team must have its row. They are on disk on return.
/// `seeding` orders a Swiss field for round 1, see `seeding_value`; a team that it lacks counts 0.
TeamRoundOutcome maketeamround(const TeamGroup& group, int round, const TeamStrengths& seeding = {});

/// The schedule of "RR parallel". Nothing, after telling the director, when the library lacks the Howell for it.
std::optional<Movement> make_rr_par(Club& club, int teams, int runden);

} // namespace kovelmar
