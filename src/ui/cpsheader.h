#pragma once

#include "ui/look.h"
#include "ui/meingrid.h"

#include <QHeaderView>
#include <QLabel>

namespace kovelmar {

/// The headers of the club-point list's columns, each of which stands for one `turnier` row.
class cpsheader {
public:
    /// Sets the grid's headers in the narrow font. A click on one of them describes its tournament in `lbldetail`.
    cpsheader(Club& club, meingrid& grid, QLabel& lbldetail) : club_(club), lbldetail_(lbldetail)
    {
        grid.horizontalHeader()->setFont(narrow(grid.font()));
    }

    /// `column` with the header of the row with this id.
    template <typename Row>
    GridColumn<Row> on(GridColumn<Row> column, int turnier_id) const
    {
        column.header = QString::number(turnier_id);
        column.header_click = [this, turnier_id] { lbldetail_.setText(detail(turnier_id)); };
        return column;
    }

private:
    QString detail(int turnier_id) const;

    Club& club_;
    QLabel& lbldetail_;
};

} // namespace kovelmar
