#pragma once

#include "engine/scoring/contract.h"

#include <variant>

// What the director's keys mean in the score and contract cells of both play windows.

namespace kovelmar {
class Dialogs;
struct BasicsRow;
} // namespace kovelmar

namespace kovelmar::play {

/// The score that a typed number stands for: -760 to 316 are tens. What no contract can give on this board becomes 0
/// if it lies below -7600 or above 3160.
int keyed_score(int typed, int board);

/// The same limits for a score that is taken as typed.
int score_within_range(int score, int board);
/// And for a score of East-West, which a contract gives when North-South have its opposite.
int east_west_score_within_range(int score, int board);

/// Rings the bell and says that no contract gives this score.
void report_illegal_score(Dialogs& dialogs, int score);

/// The strain letters that the director types.
Letters keying_letters(const BasicsRow& basics);

struct ContractRefusal {
    QString message;
    bool unfinished = false; ///< what was typed is a good beginning, and stays in the cell
};

/// What to store for a typed contract: nothing, "PASS", "NG", or a contract in German letters, which is never
/// translated again.
std::variant<QString, ContractRefusal> keyed_contract(const QString& typed, Letters letters);

/// "=", or a sign and 1 to 13 tricks.
bool is_keyed_result(const QString& typed);

/// Whether the declarer of the stored `contract` can end with the tricks of the keyed `result`: between none and all
/// thirteen. True while the contract cannot be read yet, since the result is then checked by `is_keyed_result` alone.
bool fits_contract(const QString& contract, const QString& result);

} // namespace kovelmar::play
