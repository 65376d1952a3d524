#pragma once

#include "engine/teams/match.h"

#include <map>
#include <span>
#include <vector>

// An odd field puts three teams into a sandbox: they play each other over two rounds, each match with its home half in
// the odd round and its return half in the even one.

namespace kovelmar {

/// A figure for each team number, the higher the stronger: the seeding value before round 1, then victory points.
using TeamStrengths = std::map<int, double>;

struct SwissBoards {
    TeamBoards boards;
    /// The sandbox has boards of its own, so the other matches start again at the first board.
    bool extrabs = false;
};

struct SwissRound {
    /// The three matches of a sandbox that begins in this round.
    std::vector<TeamMatch> sandbox;
    /// The matches of all other teams; none unless `is_paired`.
    std::vector<TeamMatch> matches;
    /// False when these teams cannot be paired without a repeat.
    bool is_paired = true;
    /// How many of the sandbox's teams had to be taken although they may have met.
    int sandbox_conflicts = 0;
};

/// Whether a movement of this name is paired round by round.
bool is_swiss(const QString& movement);

/// From the club points and playing days of a team's players.
constexpr double seeding_value(double cps, int tage)
{
    return cps / (tage + 0.1);
}

/// The weaker half of the field meets the stronger half in order; the three in the middle form the sandbox.
SwissRound first_swiss_round(const TeamStrengths& seeding, SwissBoards boards);

/// Neighbours in the standings meet unless they have met in `earlier`; a new sandbox starts from the last team.
SwissRound next_swiss_round(int round, const TeamStrengths& standings, std::span<const TeamMatch> earlier,
                            SwissBoards boards);

} // namespace kovelmar
