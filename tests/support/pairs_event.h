#pragma once

#include "tournament/tournament.h"

#include <functional>

namespace kovelmar::test {

/// What a test wants of a group. The default is a complete Howell of three tables.
struct GroupPlan {
    Form form = Form::pairs;
    int entrants = 6; ///< Pairs, or the players of an individual; they fill their tables.
    QString movement = "A";
    int runden = 5;
    int bpr = 2;
    Method method = Method::matchpoints;
    bool dbl_boards = false;
};

/// The member number of an entrant's first player; the second player has the next.
constexpr int member_number(int p_nummer, int section = 1)
{
    return 10'000 * section + 10 * p_nummer;
}

/// A new tournament whose group A is running, with its entrants seated for round 1 and all result rows open:
///
///     const auto tournament = start_tournament(club(), {.entrants = 14, .movement = "Mitchell", .runden = 7});
///     play_all_boards(tournament->first_group());
///     startscoren(tournament->first_group());
///
/// Pair 3 of group A is "ErsterA3, Emil" with "ZweiteA3, Zita", and both are in the player list.
std::unique_ptr<Tournament> start_tournament(Club& club, const GroupPlan& plan = {});

/// Adds a further running group. Group A of a new session begins that session.
Group& start_group(Tournament& tournament, int durchgang, const QString& gruppe, const GroupPlan& plan = {});

/// Starts a group that the program has added, such as one that `add_group` has made from another group's row.
void start_added_group(Group& group, const GroupPlan& plan = {});

/// Enters the North-South score of every open row. By default the entrants finish in the order of their numbers
/// where the movement is balanced, and all scores are legal.
void play_all_boards(Group& group, const std::function<int(const ResultRow&)>& score = {});

} // namespace kovelmar::test
