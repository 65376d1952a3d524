#pragma once

#include "core/tables/deals.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace kovelmar {

struct BasicsRow;
struct TurnierRow;

/// The planned length of a round of `boards` boards. Shared boards are never given time for shuffling.
std::chrono::seconds rundenzeit(const BasicsRow& basics, const TurnierRow& turnier, int boards, bool mischen);

/// `mischen` for a round of pairs: it brings a board that its section has not played before, and one of its boards
/// has a row in `deals` without cards. `results` are rows with `section`, `round` and `board`.
template <class Results, class Deals>
bool needs_shuffling(const Results& results, const Deals& deals, int turnierid, int section, int round)
{
    std::set<int> earlier;
    std::set<int> boards;
    for (const auto& result : results) {
        if (result.section == section && result.round <= round)
            (result.round == round ? boards : earlier).insert(result.board);
    }
    const auto is_still_to_deal = [&](const DealRow& row) {
        return row.turnierid == turnierid && boards.contains(row.board) && row.deal.isEmpty();
    };
    return !std::ranges::includes(earlier, boards) && std::ranges::any_of(deals, is_still_to_deal);
}

} // namespace kovelmar
