#pragma once

#include "core/tables/team_all.h"

#include <array>

// The rules of one row of `team_all`, which carries a board's results from both tables of a match.

namespace kovelmar {

/// The table of the home team or that of the visitors.
enum class Half { home, visiting };
inline constexpr std::array both_halves{Half::home, Half::visiting};

/// The contract of a half that is complete without one: on a summary row, or where only a score or IMPs were keyed.
inline const QString half_complete = QStringLiteral("ok");

/// The members of a row that belong to one half.
struct HalfFields {
    int TeamScoreRow::*round;
    int TeamScoreRow::*table;
    int TeamScoreRow::*north_south; ///< The team that sits there, and whose IMPs and victory points these are.
    int TeamScoreRow::*east_west;
    QString TeamScoreRow::*ns_ew;
    QString TeamScoreRow::*contract;
    QString TeamScoreRow::*result;
    int TeamScoreRow::*resval;
    QString TeamScoreRow::*lc;
    int TeamScoreRow::*imps;
    double TeamScoreRow::*spielp;
};

const HalfFields& fields_of(Half half);

/// Whether the half belongs to this round and has nothing yet. On a summary row: is not marked complete.
bool is_open_in(const TeamScoreRow& row, Half half, int round);

/// Whether the half has a score to compare: one other than 0, or the 0 of a passed-out board.
bool has_score(const TeamScoreRow& board, Half half);

/// Whether both halves have a contract, or both a score.
bool is_board_complete(const TeamScoreRow& board);

/// Whether the board has a say in a match that is not yet complete: it is complete itself, or has IMPs.
bool counts_in_match(const TeamScoreRow& board);

bool is_same_match(const TeamScoreRow& one, const TeamScoreRow& other);

/// Sets the IMPs from the difference of the two scores, whatever these stand for.
void compare_scores(TeamScoreRow& board);

/// Sets the IMPs from what the two halves hold. An artificial score gives 3 or 0, a half that was not played or is
/// still missing gives 0:0. IMPs that were keyed in the place of results stay.
void compare_halves(TeamScoreRow& board);

/// Whether the half holds "NG" or an artificial score, which no score can be compared with.
bool is_unplayed(const TeamScoreRow& board, Half half);

/// Puts "ok" into the contracts that are empty.
void fill_empty_contracts(TeamScoreRow& board);

} // namespace kovelmar
