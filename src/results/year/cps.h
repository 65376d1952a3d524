/*
 * Declares the list's window, whose columns are made once by the constructor and whose sort
 * actions work on `grid_`.
 */
#pragma once

#include "results/year/cpliste.h"
#include "ui/controls.h"
#include "ui/cpsheader.h"
#include "ui/grid.h"

namespace kovelmar::results {

/// The window of the club-point list.
class cps : public uni_form {
public:
    cps(Desk& desk, const ClubPointList& list, ListDetail detail);

private:
    using Column = GridColumn<ClubPointLine>;

    std::vector<Column> fixed_columns();
    Column tournament_column(const TurnierRow& tournament) const;
    Action sorting_by(auto key);

    schrift lblvonbis_{*this, "lblvonbis", {}, schrift::Look::strong};
    schrift lbldetail_{*this, "lbldetail", "Für Turnier-Details auf die Spaltenüberschrift klicken."};
    Grid<ClubPointLine> grid_{*this, "Grid1"};
    // Built from `grid_` and `lbldetail_`, so it has to be declared after both.
    cpsheader headers_{club(), grid_, lbldetail_};
};

} // namespace kovelmar::results
