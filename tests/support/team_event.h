#pragma once

#include "tournament/teams/halves.h"
#include "tournament/tournament.h"

namespace kovelmar::test {

/// What a test wants of a team event.
struct TeamPlan {
    int teams = 4;
    QString movement = "RR parallel";
    int runden = 3;
    int bpr = 8;
};

/// A new tournament whose group A has its teams and its movement, and is not started. Team 3 is "Nord3, Nina" with
/// "Süd3, Sven", marked North-South, and "Ost3, Olga" with "West3, Willi"; their member numbers are 301 to 304.
std::unique_ptr<Tournament> enter_teams(Club& club, const TeamPlan& plan = {});

/// The same, running, with round 1 paired.
std::unique_ptr<Tournament> start_teams(Club& club, const TeamPlan& plan = {});

/// A board of the match between two teams, or with board 0 its summary.
TeamScoreRow match_row(Group& group, int team, int other, int board = 0);

/// Scores the match as if these totals had been typed for the two teams.
void play_match(Group& group, int team, int other, int imps, int other_imps);

/// Plays all matches that are paired, so that each team beats those with higher numbers by the difference in IMPs.
void play_all_matches(Group& group);

} // namespace kovelmar::test
