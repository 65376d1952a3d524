/*
 * Builds the value tree that the "scores" layout prints. Each result row becomes one set of values
 * with a nested set for either side, whose names are looked up by section and number. The order of
 * the rows is kept, and decides whether the boards are set apart.
 */
#include "ui/score_table.h"

#include "core/formats.h"
#include "engine/suit_symbols.h"
#include "tournament/entrant_index.h"

#include <algorithm>

namespace kovelmar {
namespace {

QString positive_or_blank(int number)
{
    return number > 0 ? QString::number(number) : QString();
}

class ScoreLines {
public:
    explicit ScoreLines(Group& group) : turnier_(group.row()), entrants_(group.session()) {}

    print::Values values(const ResultRow& row) const
    {
        return {{"board", positive_or_blank(row.board)},     {"round", positive_or_blank(row.round)},
                {"table", positive_or_blank(row.table)},     {"contract", printed_contract(row)},
                {"ns", side_values(row, Side::north_south)}, {"ow", side_values(row, Side::east_west)}};
    }

private:
    /// The pair, or the two players of an individual.
    std::vector<int> numbers(const ResultRow& row, Side side) const
    {
        // A penalty at table 0 goes by its pair number even in an individual.
        if (turnier_.t_form != Form::individual || row.table == 0)
            return {row.pair(side)};
        return side == Side::north_south ? std::vector{row.s, row.n} : std::vector{row.e, row.w};
    }

    print::Values side_values(const ResultRow& row, Side side) const
    {
        QStringList shown_numbers;
        QStringList names;
        for (const int number : numbers(row, side)) {
            // The first number that is 0 blanks the whole side: names, score and matchpoints are
            // left out, so a default row stays empty.
            if (number == 0)
                return {{"number", ""}};
            shown_numbers << (turnier_.dbl_boards ? letter_of(row.section) : "") + QString::number(number);
            names << entrants_.names(row.section, number, turnier_.t_form);
        }
        const bool is_ns = side == Side::north_south;
        const QString remark = (is_ns ? row.rem_ns : row.rem_ew).trimmed();
        // One missing name drops them all, so that no half pair such as "Name - " is printed. A
        // remark takes the place of the score, and an open row shows no matchpoints yet.
        return {{"number", shown_numbers.join('/')},
                {"names", names.contains("") ? QString() : names.join(" - ")},
                {"score", remark.isEmpty() ? positive_or_blank(is_ns ? row.resval_ns : row.resval_ew) : remark},
                {"mps", row.is_open() ? QString() : format_number(is_ns ? row.mps_ns : row.mps_ew, 1)}};
    }

    TurnierRow turnier_;
    EntrantIndex entrants_;
};

} // namespace

QString printed_contract(const ResultRow& row)
{
    // Empty parts would leave double or trailing blanks, which simplified() removes.
    return QStringList{with_suit_symbols(row.contract), row.ns_ew, row.result}.join(' ').simplified();
}

print::Report scores_report(Group& group, const std::vector<ResultRow>& db_druck, const QString& e_titel)
{
    // Ends at the first row of table 0, or at the end of the list without one. Penalties behind it
    // do not count for the order.
    const auto played = std::ranges::find(db_druck, 0, &ResultRow::table);
    const bool goes_by_board = std::ranges::is_sorted(db_druck.begin(), played, {}, &ResultRow::board);

    const ScoreLines lines(group);
    print::Rows rows;
    for (auto row = db_druck.begin(); row != db_druck.end(); ++row) {
        print::Values values = lines.values(*row);
        // Boards 1, 1, 2 mark the second row only. The last played row is never marked, and
        // testing row + 1 first keeps row[1] inside the list.
        values["ends_board"] = goes_by_board && row + 1 < played && row[1].board != row->board;
        rows << values;
    }
    return {"scores", {{"e_titel", e_titel}, {"imps", group.row().method() != Method::matchpoints}, {"rows", rows}}};
}

} // namespace kovelmar
