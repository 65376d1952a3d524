#pragma once

#include "ui/grid.h"

namespace kovelmar {

/// The read-only grid of the overall result over all sessions. `Row` is a row of `ges_ergeb`. Under IMPs it shows no
/// percentage, as the lines have none.
template <typename Row>
class res_grid : public Grid<Row> {
public:
    res_grid(uni_form& form, bool imps) : Grid<Row>(form, "gesres")
    {
        const auto number = [](const char* header, auto text) {
            return GridColumn<Row>{.header = header, .width = 52, .text = text, .align = Qt::AlignRight};
        };
        std::vector<GridColumn<Row>> columns{
            number("Platz", [](const Row& row) { return QVariant(row.platz).toString(); }),
            {.header = "Paar", .width = 300, .text = &Row::paar, .grows = true}};
        if (!imps)
            columns.push_back(number("Prozent", number_or_blank(&Row::prozent, 1)));
        columns.insert(columns.end(),
                       {number(imps ? "IMPs" : "MPs", number_or_blank(&Row::punkte, 1)),
                        number("Runden", number_or_blank(&Row::runden)), number("CPs", number_or_blank(&Row::cps)),
                        number("P-Nr.", number_or_blank(&Row::paarnr))});
        this->set_row_height(17);
        this->set_columns(columns);
    }
};

} // namespace kovelmar
