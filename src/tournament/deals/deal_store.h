#pragma once

#include "core/tables/deals.h"
#include "core/tables/poscon.h"
#include "engine/deals/deal.h"

#include <optional>
#include <span>
#include <vector>

namespace kovelmar {

class DataFolder;
struct TrickTable;

/// The deals of one `turnier` row and their double-dummy analyses. It keeps nothing in memory, so what the dealing
/// program writes is seen at once. An analysis never outlives its deal, and every change is on disk on return.
class DealStore {
public:
    DealStore(DataFolder& data, int turnierid) : data_(&data), turnierid_(turnierid) {}

    int turnierid() const { return turnierid_; }

    /// In stored order, incomplete and emptied ones included.
    std::vector<BoardDeal> deals() const;
    bool empty() const { return deals().empty(); }
    std::optional<DealRow> find(int board) const;

    /// The complete deals on real boards, in board order.
    std::vector<BoardDeal> complete_deals() const;
    /// Those of them that are not marked as analysed.
    std::vector<BoardDeal> waiting_deals() const;
    /// Those of them that have no analysis, whatever their mark says, and could have one: a deal that does not give
    /// each hand 13 different cards is never analysed, so it is not waiting for it.
    std::vector<BoardDeal> deals_without_analysis() const;

    std::optional<PosconRow> analysis(int board) const;

    /// Adds or changes a board's deal; the empty text deletes it. `inround` is for hands keyed at a table.
    void store(int board, const QString& deal, std::optional<int> inround = {});
    void replace_all(std::span<const BoardDeal> deals);
    void remove_all();

    /// Marks the deal as analysed and stores the tricks with their par in place of any earlier analysis. Without
    /// tricks, as for a deal that cannot be solved, none is left. Does nothing if the deal has changed meanwhile.
    void store_analysis(const BoardDeal& solved, const std::optional<TrickTable>& tricks);
    /// Marks the deal as analysed and leaves the analysis as it is.
    void mark_analysed(const BoardDeal& deal);

private:
    std::vector<BoardDeal> complete_deals(bool only_waiting) const;
    bool holds(const DealRow& row, const BoardDeal& deal) const;
    void drop_analysis(int board);

    DataFolder* data_;
    int turnierid_;
};

} // namespace kovelmar
