#pragma once

#include "core/tables/results.h"

#include <optional>
#include <vector>

namespace kovelmar {
class Group;
}

/// Which result rows and penalties a printout or page holds, and in what order.
namespace kovelmar::results {

/// A pair, or the player of an individual.
struct EntrantId {
    int section = 0;
    int p_nummer = 0;

    auto operator<=>(const EntrantId&) const = default;
};

enum class RowOrder { board_round, round_board, table_round };

struct RowSelection {
    int round = 0; ///< 0 for all, like `board`.
    int board = 0;
    std::optional<EntrantId> entrant;
    RowOrder order = RowOrder::board_round;
};

struct EntrantChoice {
    QString text;
    std::optional<EntrantId> entrant; ///< Nothing for all of them.
};

/// The named entrants of the group's field by number, and last "0-Alle".
std::vector<EntrantChoice> a_teilnehm(const Group& group);

void sort_rows(std::vector<ResultRow>& rows, RowOrder order);

/// From the group's whole field.
std::vector<ResultRow> selected_rows(const Group& group, const RowSelection& selection);

/// The penalties of the field, or of one entrant, as rows at table 0 with the penalised entrant at North-South.
std::vector<ResultRow> penals(const Group& group, std::optional<EntrantId> entrant = {});

bool has_open_rows(const std::vector<ResultRow>& rows);

} // namespace kovelmar::results
