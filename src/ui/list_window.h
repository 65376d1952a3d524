/*
 * Turns a set of columns and rows into a finished window whose size follows the number of rows.
 * The constructor does all the work: it fills the grid, selects the first cell and lets the grid
 * take the spare room.
 */
#pragma once

#include "ui/grid.h"
#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar {

/// A window that shows nothing but a list. Esc closes it.
template <typename Row>
class ListWindow : public uni_form {
public:
    ListWindow(Desk& desk, const QString& name, const QString& title, const std::vector<GridColumn<Row>>& columns,
               std::vector<Row> rows)
        : uni_form(desk, name, title)
    {
        constexpr int fewest_rows = 8;
        constexpr int most_rows = 22;
        grid_.set_columns(columns);
        grid_.set_rows(std::move(rows));
        // Three rows still get the height of 8, and 100 rows get that of 22 and are scrolled.
        grid_.set_visible_rows(std::clamp(grid_.row_count(), fewest_rows, most_rows));
        grid_.go_to(0, 0);
        set_content(column({grow(grid_)}));
        close_on_escape();
    }

private:
    Grid<Row> grid_{*this, "grid"};
};

template <typename Row, typename Number>
GridColumn<Row> figure_column(const QString& header, Number Row::*member, int decimals = 0)
{
    return {.header = header, .text = number_text(member, decimals), .align = Qt::AlignRight};
}

} // namespace kovelmar
