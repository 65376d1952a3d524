/*
 * Reads and writes the deals of one tournament in `deals` and their analyses in `poscon`, linked
 * by `turnierid` and `board`. `dda_ready` tells whether a deal still waits for the solver, and the
 * writing methods keep it in step with the analyses: a changed deal loses both, a solved one gains
 * the flag last. Rows are taken out in two steps, blanked first and removed later by
 * `replace_all`.
 */
#include "tournament/deals/deal_store.h"

#include "core/data_folder.h"
#include "engine/deals/deal.h"
#include "engine/deals/par.h"
#include "engine/scoring/contract.h"

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

/// These match rows of `deals` and of `poscon` alike.
auto rows_of(int turnierid)
{
    return [=](const auto& row) { return row.turnierid == turnierid; };
}

auto rows_of(int turnierid, int board)
{
    return [=](const auto& row) { return row.turnierid == turnierid && row.board == board; };
}

// Flattens the trick table into one row and adds the best contract and the best sacrifice, both
// worked out for this board by `par_of`.
PosconRow poscon_row(int turnierid, int board, const TrickTable& table)
{
    PosconRow row;
    row.turnierid = turnierid;
    row.board = board;
    for (const Seat seat : all_seats)
        for (const Strain strain : bidding_order)
            row.tricks[std::size_t(seat)][std::size_t(strain)] = table.tricks(seat, strain);

    const auto [best, sacrifice] = par_of(table, board);
    row.bestplayer = seat_letter(best.declarer);
    row.bestcon = best.contract;
    row.bestscoren = best.score;
    row.bdefplayer = seat_letter(sacrifice.declarer);
    row.bdefcon = sacrifice.contract;
    row.bdefscore = sacrifice.score;
    return row;
}

} // namespace

std::vector<BoardDeal> DealStore::deals() const
{
    std::vector<BoardDeal> found;
    for (const DealRow& row : data_->deals().select(rows_of(turnierid_)))
        found.push_back({row.board, row.deal});
    return found;
}

std::optional<DealRow> DealStore::find(int board) const
{
    return data_->deals().find(rows_of(turnierid_, board));
}

std::vector<BoardDeal> DealStore::complete_deals() const
{
    return complete_deals(false);
}

std::vector<BoardDeal> DealStore::waiting_deals() const
{
    return complete_deals(true);
}

std::vector<BoardDeal> DealStore::complete_deals(bool only_waiting) const
{
    std::vector<BoardDeal> found;
    // Board 0 or below and unfinished deals are left out, so half-entered cards never reach the
    // solver.
    for (const DealRow& row : data_->deals().select(rows_of(turnierid_)))
        if (row.board > 0 && is_complete_deal(row.deal) && !(only_waiting && row.dda_ready))
            found.push_back({row.board, row.deal});
    // `analyse_next` takes the front as the lowest board; equal boards keep their table order.
    std::ranges::stable_sort(found, {}, &BoardDeal::board);
    return found;
}

std::vector<BoardDeal> DealStore::deals_without_analysis() const
{
    std::set<int> analysed;
    for (const PosconRow& row : data_->poscon().select(rows_of(turnierid_)))
        analysed.insert(row.board);
    std::vector<BoardDeal> found = complete_deals();
    // Complete is not yet valid, so both are tested: a deal the solver could not take would
    // otherwise come back on each request, as it never gains an analysis.
    std::erase_if(found,
                  [&](const BoardDeal& deal) { return analysed.contains(deal.board) || !is_valid_deal(deal.deal); });
    return found;
}

std::optional<PosconRow> DealStore::analysis(int board) const
{
    return data_->poscon().find(rows_of(turnierid_, board));
}

void DealStore::store(int board, const QString& deal, std::optional<int> inround)
{
    const std::optional<DealRow> stored = find(board);
    // The same cards stored again keep their analysis and flag; any difference in the text counts
    // as a new deal.
    const bool is_new = !stored || stored->deal != deal;
    // Dropped before the deal is written, so that a failure in between leaves a deal without an
    // analysis and not new cards beside an old one.
    if (is_new)
        drop_analysis(board);

    const auto fill = [&](DealRow& row) {
        row.turnierid = turnierid_;
        row.board = board;
        row.deal = deal;
        // Without a round given, a stored row keeps the one it has.
        row.inround = inround.value_or(row.inround);
        row.dda_ready = row.dda_ready && !is_new;
    };
    if (stored) {
        data_->deals().change_where(rows_of(turnierid_, board), fill);
    } else {
        DealRow row;
        fill(row);
        data_->deals().append(row);
    }
    data_->deals().sync();
}

void DealStore::replace_all(std::span<const BoardDeal> deals)
{
    std::vector<DealRow> rows;
    for (const BoardDeal& deal : deals) {
        DealRow& row = rows.emplace_back();
        row.turnierid = turnierid_;
        row.board = deal.board;
        row.deal = deal.deal;
    }

    auto& poscon = data_->poscon();
    poscon.blank_where(rows_of(turnierid_));
    // This removes every row with `turnierid` 0, also those that `drop_analysis` blanked earlier,
    // so 0 cannot serve as the number of a real tournament.
    poscon.remove_where(rows_of(0));
    poscon.sync();

    // The old deals go last, so that a full disk cannot leave the tournament without any.
    auto& table = data_->deals();
    // Selected before the append, so that `old` holds no new row. Both carry the same `turnierid`
    // afterwards, and only the record number tells them apart.
    const std::vector<DealRow> old = table.select(rows_of(turnierid_));
    table.append_all(rows);
    // The binary search needs `old` in ascending `recno`. With old records 11 to 14, an appended
    // 15 is not found and stays.
    table.blank_where(
        [&](const DealRow& row) { return std::ranges::binary_search(old, row.recno, {}, &DealRow::recno); });
    table.remove_where(rows_of(0));
    table.sync();
}

void DealStore::remove_all()
{
    // With nothing to append, only the removal of the old deals and analyses is left.
    replace_all({});
}

void DealStore::store_analysis(const BoardDeal& solved, const std::optional<TrickTable>& tricks)
{
    // If the deal was changed or removed while it was being solved, the result is discarded and a
    // changed deal stays waiting.
    if (!data_->deals().find([&](const DealRow& row) { return holds(row, solved); }))
        return;
    // Clears the way for the new row, so that a board solved again does not end up with two.
    // Without `tricks` the board is left with no analysis at all.
    drop_analysis(solved.board);
    if (tricks) {
        data_->poscon().append(poscon_row(turnierid_, solved.board, *tricks));
        data_->poscon().sync();
    }
    // Comes last: if storing the analysis fails, the deal is still waiting and not marked without
    // a result.
    mark_analysed(solved);
}

void DealStore::mark_analysed(const BoardDeal& deal)
{
    // Matching the cards as well as the board keeps the flag off a deal that was replaced in the
    // meantime.
    data_->deals().change_where([&](const DealRow& row) { return holds(row, deal); },
                                [](DealRow& row) { row.dda_ready = true; });
    data_->deals().sync();
}

bool DealStore::holds(const DealRow& row, const BoardDeal& deal) const
{
    return rows_of(turnierid_, deal.board)(row) && row.deal == deal.deal;
}

void DealStore::drop_analysis(int board)
{
    // The table is synced only if a row was really blanked, which spares boards without an
    // analysis the write.
    if (data_->poscon().blank_where(rows_of(turnierid_, board)) > 0)
        data_->poscon().sync();
}

} // namespace kovelmar
