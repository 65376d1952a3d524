#pragma once

#include "tournament/sections.h"
#include "tournament/teams/halves.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace kovelmar {
struct ResultRow;
}

/// The results that the terminals send, for events of any form.
namespace kovelmar::bridgemate {

class Database;

/// A row of `ReceivedData`, in the terminals' English letters.
struct ReceivedRow {
    int id = 0;
    int section = 0;
    int table = 0;
    int round = 0;
    int board = 0;
    int pairns = 0;
    int pairew = 0;
    QString ns_ew;
    QString contract;
    QString result;
    QString leadcard;
    QString remarks;
};

/// What a received row says, in the program's own letters.
struct TableResult {
    enum class Kind {
        played, ///< Also passed out.
        erased,
        not_played,
        artificial,
        unknown_declarer,
        unknown_contract,
        impossible_result, ///< One that no play of the contract can have, which the keyboard refuses as well.
    };

    Kind kind = Kind::played;

    // Of a board that was played
    QString ns_ew;
    QString contract;
    QString result;
    QString leadcard;
    int resval_ns = 0;

    // Of an artificial score
    QString remarks;
    QString rem_ns;
    QString rem_ew;

    /// The notice for a row that cannot be understood; empty for all others.
    QString fault() const;
};

/// The complete rows of these sections that are not yet processed, in the order in which they were sent. Nothing when
/// the database cannot be read.
std::optional<std::vector<ReceivedRow>> read_new_results(Database& database, Sections sections);

TableResult translate(const ReceivedRow& row);

/// Whether the row holds the score of a board that was played, as against an open, artificial or sat-out board.
bool was_played(const ResultRow& row);

/// Marks all of these rows or none. Call it only when their results are on the disk.
bool mark_processed(Database& database, std::span<const int> ids);

/// What a correction does to a row of its board that the terminal sent and that waits to be taken.
enum class Waiting {
    /// It keeps what the table sent, so that the director is asked about it after the end of play and "Ja" takes the
    /// table's result, not a copy of the director's.
    kept,
    /// It is older than the correction, which it would undo once the intake goes on after a pause or manual entry: it
    /// gets the correction and counts as taken.
    superseded,
};

/// Writes the director's correction of a result into the rows that the terminal sent for it and that have been taken,
/// and into those that wait as `waiting` says.
bool modifyscore(Database& database, const ResultRow& row, Waiting waiting);

/// The same for a half of a team board that the director has changed, whose rows hold what the terminals sent: a row
/// that waits is superseded during play and kept after the end, and one that has been taken stays as it came.
bool supersede_half(Database& database, int section, const TeamScoreRow& board, Half half, Waiting waiting);

} // namespace kovelmar::bridgemate
