#pragma once

#include "tournament/teams/calcteamround.h"
#include "tournament/teams/halves.h"

#include <vector>

// From a changed board to the victory points and the end of play. Whatever is written here is on disk on return. The
// group's `row_changed` and `play_ended` are emitted here; the signals about results are the caller's.

namespace kovelmar {

class Group;

/// The group's board and summary rows, in the order in which they were made.
std::vector<TeamScoreRow> team_rows(Group& group);

/// Scores the match that this board or summary row belongs to.
void score_team_match(Group& group, const TeamScoreRow& row, MatchTotals totals);

/// Scores the row's match from its boards, provided that they are all complete.
void score_if_complete(Group& group, const TeamScoreRow& row);

/// Follows up a half of `round` that a device has written into this board row: the board's IMPs, the scoring of a
/// complete match and the mark of a complete half. A half of the board that the device has taken back reopens its
/// match. Doing so twice changes nothing.
/// After the last row of a batch emit `results_arrived` for each round, lowest first: the play window does the rest.
void complete_team_board(Group& group, const TeamScoreRow& board, int round);

/// The same for a phone's result, which names its row by `id`. False when the group has no such row.
bool complete_team_row(Group& group, int id, int round);

/// A match is complete only while all its boards are. When this half of the board has nothing any more, the board is
/// no longer marked complete by the phones, the match loses its mark of that half and counts its boards so far, until
/// the half comes again. True when the match lost its mark.
bool reopen_half(Group& group, const TeamScoreRow& board, Half half);

/// Brings a match up to date without harming it: typed totals stand unless `boards_changed`, a match in progress
/// counts as far as it has come and stays open, and one that has not begun is left alone.
void rescore_match(Group& group, const TeamScoreRow& summary, bool boards_changed = false);

/// The lowest round in which some match has a half that is not marked complete; without one, the round after the last.
int getaktround(Group& group);

/// The same among the rounds from `first` on; where none of them is open, the lowest of all.
int first_open_round(Group& group, int first);

/// The round that the tables play, as far as the rows tell after a break: the first open one from the last round that
/// has a result on. A match of an earlier round whose half a device took back waits until none is left open there.
int round_at_the_tables(Group& group);

/// The highest round in which a match begins.
int last_paired_round(Group& group);

/// Whether every board has its result in every half of this round.
bool is_round_complete(Group& group, int round);

} // namespace kovelmar
