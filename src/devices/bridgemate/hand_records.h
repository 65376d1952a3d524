#pragma once

#include "devices/bridgemate/section.h"

namespace kovelmar {
class Group;
}

/// The exchange of deals with the terminals. Groups on shared boards all have their leader's deals.
namespace kovelmar::bridgemate {

/// Stores the hands that were keyed at the section's terminals while `inround` was shown, and then emits the group's
/// `deals_changed`. Keyed hands never shorten a stored deal. True when any were stored.
bool savedeal(Section section, Group& group, int inround);

/// Gives the terminals the group's complete deals, in place of those they had from us.
void vantomix2bm(Section section, Group& group);

/// Gives the terminals the double-dummy tricks and the high-card points of every analysed board.
void send_evaluations(Section section, Group& group);

/// Adds an empty row, for the players to fill, for each of these boards that has none.
void add_empty_hand_records(Section section, int first_board, int last_board);

bool remove_hand_record(Section section, int board);

} // namespace kovelmar::bridgemate
