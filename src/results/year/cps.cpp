/*
 * Builds the window that shows a club-point list as a grid: fixed columns for the player and his
 * totals, then one per tournament when details are wanted. Columns are described by functions on a
 * ClubPointLine, which give the text, the background and the sort key. A click on a fixed heading
 * reorders the grid's own rows, and the list that was passed in stays as it is.
 */
#include "results/year/cps.h"

#include "engine/comparison.h"
#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar::results {
namespace {

constexpr QColor current_player{200, 200, 255};
constexpr QColor points_won{200, 255, 200};
constexpr QColor team_tournament{0, 0, 200};

} // namespace

cps::cps(Desk& desk, const ClubPointList& list, ListDetail detail) : uni_form(desk, "cps", "Clubpunkt-Liste")
{
    std::vector<Column> columns = fixed_columns();
    if (detail == ListDetail::complete) {
        for (const TurnierRow& tournament : list.cu_ids)
            columns.push_back(tournament_column(tournament));
    }
    grid_.set_columns(columns);
    grid_.set_row_height(18);
    grid_.mark_current_row(current_player);
    grid_.set_rows(list.db_cps);
    grid_.go_to(0, 0);

    lblvonbis_.setText(format_date(list.period.mindatum) + "-" + format_date(list.period.maxdatum));
    set_content(column({row({lblvonbis_, stretch, lbldetail_}), grow(grid_)}));
    lbldetail_.setVisible(detail == ListDetail::complete);
    set_design_size(detail == ListDetail::complete ? 790 : 480, 500);
    close_on_escape();
}

// Sorts upwards from the order the grid has now. The sort is stable, so clicking the name and then
// the points lists players with equal points by name. The key may be a member pointer or a
// function, as both work as a projection.
Action cps::sorting_by(auto key)
{
    return [this, key] {
        std::vector<ClubPointLine> lines = grid_.rows();
        std::ranges::stable_sort(lines, {}, key);
        grid_.set_rows(std::move(lines));
        grid_.go_to(0);
    };
}

std::vector<cps::Column> cps::fixed_columns()
{
    // The same `value` gives the text and the sort key, so figures sort as numbers, with 9 before
    // 10, and not as text.
    const auto number = [this](const QString& header, auto value, int decimals = 0) {
        return Column{.header = header,
                      .width = 56,
                      .text = number_text(value, decimals),
                      .align = Qt::AlignRight,
                      .header_click = sorting_by(value)};
    };
    return {
        {.header = "Name, Vorname",
         .width = 180,
         .text = &ClubPointLine::name,
         .grows = true,
         .header_click = sorting_by([](const ClubPointLine& line) { return collation_key(line.name); })},
        number("DBVnr.", &ClubPointLine::dbv_nr),
        number("Turniere", &ClubPointLine::zahl),
        number("CPs", &ClubPointLine::summe),
        number("CPØ", &ClubPointLine::avgcps, 2),
    };
}

cps::Column cps::tournament_column(const TurnierRow& tournament) const
{
    // The id is copied into the function, because the column is used long after the reference to
    // the tournament has gone.
    const auto text = [id = tournament.id](const ClubPointLine& line) { return line.column_text(id).trimmed(); };
    Column column{
        .width = 28, .text = text, .align = Qt::AlignHCenter, .background = [text](const ClubPointLine& line) {
            // toInt() gives 0 for a text that is no number, so an empty cell gets the invalid
            // colour QColor() just as a zero does.
            return text(line).toInt() > 0 ? points_won : QColor();
        }};
    if (tournament.t_form == Form::teams)
        column.header_colour = team_tournament;
    // Done last, so that `headers_` receives the column with its heading colour already set.
    return headers_.on(column, tournament.id);
}

} // namespace kovelmar::results
