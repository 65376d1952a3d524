#pragma once

#include "tournament/group.h"

namespace kovelmar {

/// Whether results and numbers come from devices at the tables, Bridgemates or phones.
bool tableinput(const Club& club);

/// How many play in a group. The rover pair is not counted.
struct FieldSize {
    int entrants = 0;     ///< Pairs, or the players of an individual.
    int paarzahl = 0;     ///< In an individual half the players, rounded down.
    int tischzahl = 0;    ///< Half the pairs, rounded up. In a team event these are the teams.
    int library_size = 0; ///< What the movement library calls this size: the tables, or the players of an individual.
};

FieldSize field_size(const Group& group);

/// Whether some complete line of the group has no number yet.
bool lacks_numbers(const Group& group);

/// The line of the rover pair, provided that there is exactly one.
std::optional<TeilnehmRow> rover_line(const Group& group);

/// Stores what `edit` changes in the group's lines, and emits `entrants_changed` if it changed any.
void change_entrants(Group& group, const std::function<void(TeilnehmRow&)>& edit);

/// The first line without a name; a new one when there is none.
TeilnehmRow free_line(Group& group);

/// Takes away a line's number, table and direction.
void unseat(TeilnehmRow& line);

} // namespace kovelmar
