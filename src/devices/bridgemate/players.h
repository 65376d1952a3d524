#pragma once

#include "devices/bridgemate/section.h"

namespace kovelmar {
class Group;
struct TeilnehmRow;
} // namespace kovelmar

/// Tells the terminals who the players are and where they sit.
namespace kovelmar::bridgemate {

/// The two names of an entrant line.
enum class Player { first, second };

/// What stands in for a member number, so that the control program can tell guests apart.
constexpr int synthetic_number(int section, int id, Player player)
{
    return 100'000 + 1000 * (section - 1) + 2 * id + (player == Player::second ? 1 : 0);
}

/// Gives both players of the line their synthetic number where they have no member number.
void give_synthetic_numbers(TeilnehmRow& line);

/// Enters all players of the group in the list of names, after giving numbers to those who have none.
void list_players(Section section, Group& group);
/// Takes the group's players off that list.
void unlist_players(Section section, const Group& group);

/// Lists a player who was entered during play in the line `id`, and seats him if the line has its place.
void addplayer(Section section, Group& group, int id, Player player);

// A pair keeps the seats of its first table all evening. The players of an individual sit where the round in play
// puts them, since `seat_round` seats them anew each round.

/// Seats every entrant who has a number where his seat has no name yet, and has the terminals fetch all names again.
void seat_entrants(Section section, Group& group);
/// Seats an entrant whose number the director has changed.
void reseat_entrant(Section section, Group& group, const TeilnehmRow& line);
/// Seats the players of an individual for this round.
void seat_round(Section section, const Group& group, int round);

} // namespace kovelmar::bridgemate
