/*
 * Turns a group's movement into fresh result rows and puts them in the table that the session's
 * groups share. The rows are built complete in memory, with the adjustments for a missing player
 * and a shared first round, before any row is written. Then either the whole table is replaced, or
 * the group's old rows are blanked and refilled around those of other groups.
 */
#include "tournament/pairs/makepaarround.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "engine/scoring/contract.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar {
namespace {

/// The placeholder that fills up the field of an individual. He keeps his seat from table to table.
struct MissingPlayer {
    int number;
    Seat seat;
};

// Round 1 alone decides the seat. Without a placeholder among the entrants, or a round 1 game for
// his number, there is nobody to excuse.
std::optional<MissingPlayer> find_missing_player(const Group& group)
{
    const std::vector<TeilnehmRow> entrants = group.entrants();
    const auto placeholder = std::ranges::find_if(entrants, is_missing_player);
    if (placeholder == entrants.end())
        return std::nullopt;
    for (const MovementRow& move : group.db_move)
        for (const Seat seat : all_seats)
            if (move.runde == 1 && move.player(seat) == placeholder->p_nummer)
                return MissingPlayer{placeholder->p_nummer, seat};
    return std::nullopt;
}

// The others at his table get their own average for the round, while the remark of his own seat is
// left alone.
void excuse_table_of(const MissingPlayer& missing, ResultRow& row)
{
    const auto seats = result_seats(Form::individual);
    if (std::ranges::none_of(seats, [&](const ResultSeat& seat) { return row.*seat.entrant == missing.number; }))
        return;
    for (const ResultSeat& seat : seats)
        if (seat.seat != missing.seat)
            row.*seat.remark = own_average;
    row.scoregrupp = artificial_score_group;
}

/// The boards that all groups share are only dealt in the first round.
void reserve_first_round(Form form, ResultRow& row)
{
    for (const ResultSeat& seat : result_seats(form))
        row.*seat.remark = row.round == 1 ? own_average : QString();
    if (row.round == 1) {
        row.contract = not_played;
        row.status = ResultRow::status_done;
        row.scoregrupp = artificial_score_group;
    }
}

std::vector<ResultRow> build_rows(const Group& group, const TurnierRow& turnier)
{
    const auto missing = turnier.t_form == Form::individual ? find_missing_player(group) : std::nullopt;
    std::vector<ResultRow> rows;
    for (const MovementRow& move : group.db_move) {
        ResultRow row{.section = group.section(),
                      .table = move.tischnr,
                      .round = move.runde,
                      .pairns = move.ns,
                      .pairew = move.ew,
                      .status = ResultRow::status_open,
                      .scoregrupp = standard_score_group,
                      .n = move.n,
                      .s = move.s,
                      .e = move.e,
                      .w = move.w};
        if (missing)
            excuse_table_of(*missing, row);
        if (turnier.dbl_boards && turnier.dbl_deal1)
            reserve_first_round(turnier.t_form, row);
        for (int index = 0; index < turnier.bpr; ++index) {
            row.id = static_cast<int>(rows.size()) + 1;
            // Board sets count from 1: with `firstboard` 1, `bpr` 4 and `boardsatz` 3 the boards
            // run from 1 + 2 * 4 = 9 to 12.
            row.board = turnier.firstboard + (move.boardsatz - 1) * turnier.bpr + index;
            rows.push_back(row);
        }
    }
    return rows;
}

/// A table that serves no other group is cut to the size needed.
bool starts_afresh(const Group& group, const TurnierRow& turnier, std::size_t rows_needed)
{
    // Section 0 marks a free row, which does not stand in the way. A table that already has the
    // right number of rows is refilled in place.
    const auto rows = group.session().results().rows();
    return !turnier.dbl_boards && rows.size() != rows_needed && std::ranges::all_of(rows, [&](const ResultRow& row) {
        return row.section == 0 || row.section == group.section();
    });
}

void fill_free_rows_then_append(xbase::Table<ResultRow>& results, std::span<const ResultRow> rows)
{
    // Both lambdas use the same shrinking span, so each row must be tested just before it is
    // edited. With 10 free rows and 12 to store, 10 are filled and 2 appended; surplus free rows
    // stay free.
    results.change_where([&](const ResultRow& row) { return row.section == 0 && !rows.empty(); },
                         [&](ResultRow& row) {
                             row = rows.front();
                             rows = rows.subspan(1);
                         });
    results.append_all(rows);
}

} // namespace

bool is_missing_player(const TeilnehmRow& entrant)
{
    // The added space lets the bare name "Fehlt" match, but not a longer name that merely starts
    // with these letters.
    return begins_with(entrant.name1 + ' ', "Fehlt ");
}

void makepaarround(Group& group)
{
    // Has to come before the row is read, as the board numbers are counted from the stored
    // `firstboard`.
    group.change([](TurnierRow& row) { row.firstboard = std::max(row.firstboard, 1); });
    const TurnierRow turnier = group.row();
    const std::vector<ResultRow> rows = build_rows(group, turnier);

    xbase::Table<ResultRow>& results = group.session().results();
    results.upgrade(ResultRow::schema_for(turnier.t_form));
    if (starts_afresh(group, turnier, rows.size())) {
        results.replace_all(rows);
    } else {
        results.blank_where([&](const ResultRow& row) { return row.section == group.section(); });
        fill_free_rows_then_append(results, rows);
    }
    group.club().data().sync();
    emit group.leader().results_changed();
}

} // namespace kovelmar
