#pragma once

#include "tournament/pairs/group_tables.h"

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
    int zumturnier = 0; ///< The tournament that the group joins; 0 makes a new one.
    int durchgang = 1;
    QString gruppe = "A";
    bool dbl_boards = false;
};

/// The member number of an entrant's first player; the second player has the next.
constexpr int member_number(int p_nummer, int section = 1)
{
    return 10'000 * section + 10 * p_nummer;
}

/// Stores a running group with its entrants seated for round 1 and all result rows open:
///
///     GroupTables group = start_group(club(), {.entrants = 14, .movement = "Mitchell", .runden = 7});
///     play_all_boards(group);
///     startscoren(group);
///
/// Pair 3 of group A is "ErsterA3, Emil" with "ZweiteA3, Zita", and both are in the player list.
GroupTables start_group(Club& club, const GroupPlan& plan = {});

/// Enters the North-South score of every open row. By default the entrants finish in the order of their numbers
/// where the movement is balanced, and all scores are legal.
void play_all_boards(GroupTables& group, const std::function<int(const ResultRow&)>& score = {});

} // namespace kovelmar::test
