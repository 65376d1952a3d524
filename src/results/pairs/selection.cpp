/*
 * Gathers the result rows and penalties that printouts and pages work on, and the choices from
 * which an entrant is picked. Filters narrow a copy of the field's results, and sorting comes
 * last. Penalties are reshaped into result rows, so that callers can append them to the real ones.
 * An entrant is identified by section and number together, since the number alone may occur in
 * several sections.
 */
#include "results/pairs/selection.h"

#include "core/formats.h"
#include "core/tables/strafscore.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::results {
namespace {

// The seats to search depend on the form, so one test serves both pairs and the players of an
// individual.
bool plays_in(const ResultRow& row, EntrantId entrant, Form form)
{
    const auto holds_entrant = [&](const ResultSeat& seat) { return row.*seat.entrant == entrant.p_nummer; };
    return row.section == entrant.section && std::ranges::any_of(result_seats(form), holds_entrant);
}

} // namespace

std::vector<EntrantChoice> a_teilnehm(const Group& group)
{
    const TurnierRow turnier = group.row();
    const Sections field = group.field();
    auto lines = group.session().teilnehm().select(
        [&](const TeilnehmRow& line) { return field.contains(line.gruppe) && line.is_complete(turnier.t_form); });
    // Equal numbers from different sections keep their table order.
    std::ranges::stable_sort(lines, {}, &TeilnehmRow::p_nummer);

    std::vector<EntrantChoice> choices;
    for (const TeilnehmRow& line : lines) {
        // Reads "7-name1/name2" for a pair, "A7-name1/name2" with dbl_boards, and "7-name1" for an
        // individual.
        QString text = (turnier.dbl_boards ? line.gruppe : "") + QString::number(line.p_nummer) + '-';
        text += line.name1.trimmed() + (turnier.t_form == Form::individual ? "" : '/' + line.name2.trimmed());
        choices.push_back({text, EntrantId{section_of(line.gruppe), line.p_nummer}});
    }
    // Its entrant stays empty, which `selected_rows` and `penals` take as no restriction.
    choices.push_back({"0-Alle"});
    return choices;
}

// Compares two keys, the first one leading. Rows that agree in both keep the order they came in,
// so for instance tables that met the same board in the same round are not shuffled.
void sort_rows(std::vector<ResultRow>& rows, RowOrder order)
{
    std::ranges::stable_sort(rows, {}, [order](const ResultRow& row) {
        if (order == RowOrder::board_round)
            return std::pair(row.board, row.round);
        return order == RowOrder::round_board ? std::pair(row.round, row.board) : std::pair(row.table, row.round);
    });
}

std::vector<ResultRow> selected_rows(const Group& group, const RowSelection& selection)
{
    const Form form = group.form();
    std::vector<ResultRow> rows = group.field_results();
    // The conditions add up: a row has to pass each filter that is set, and a round or board of 0
    // sets none.
    std::erase_if(rows, [&](const ResultRow& row) {
        return (selection.round > 0 && row.round != selection.round) ||
               (selection.board > 0 && row.board != selection.board) ||
               (selection.entrant && !plays_in(row, *selection.entrant, form));
    });
    sort_rows(rows, selection.order);
    return rows;
}

std::vector<ResultRow> penals(const Group& group, std::optional<EntrantId> entrant)
{
    // The penalties are kept for the whole tournament, so these ids limit them to this session's
    // groups within the field.
    std::vector<int> turnierids;
    for (const Group* member : group.session().groups()) {
        if (group.field().contains(member->section()))
            turnierids.push_back(member->turnierid());
    }

    std::vector<ResultRow> rows;
    for (const StrafscoreRow& penalty : group.tournament().strafscore().rows()) {
        const EntrantId penalised{section_of(penalty.gruppe), penalty.p_nummer};
        // Without an entrant, `value_or` compares the penalised one with itself, so nobody is
        // filtered out.
        if (std::ranges::count(turnierids, penalty.turnierid) == 0 || entrant.value_or(penalised) != penalised)
            continue;
        // Penalties are stored as positive amounts and change sign here: 5 mps become -5 in
        // `mps_ns`. The percentage has no column of its own in a result row and travels in the
        // remark.
        rows.push_back({.section = penalised.section,
                        .round = penalty.runde,
                        .board = penalty.board,
                        .pairns = penalised.p_nummer,
                        .contract = "Strafe",
                        .mps_ns = -penalty.mps,
                        .rem_ns = format_number(-penalty.prozent)});
    }
    return rows;
}

bool has_open_rows(const std::vector<ResultRow>& rows)
{
    // False for an empty list.
    return std::ranges::any_of(rows, &ResultRow::is_open);
}

} // namespace kovelmar::results
