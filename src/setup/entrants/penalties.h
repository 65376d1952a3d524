#pragma once

#include "core/tables/strafscore.h"
#include "setup/entrants/entrant_grid.h"
#include "ui/controls.h"

namespace kovelmar::setup {

/// The penalties of a finished group. A click into an empty line gives it the number of the current entrant.
class PenaltyPanel : public QWidget {
public:
    PenaltyPanel(uni_form& form, ShownGroup& group, const EntrantGrid& entrants);

    /// Shows the panel for a finished group of pairs or individuals, and hides it for any other.
    void refresh();

private:
    using Edit = std::function<void(StrafscoreRow&)>;

    std::vector<GridColumn<StrafscoreRow>> columns();
    void show_rows();
    void show_reason();
    void store(const StrafscoreRow& penalty, const Edit& edit);
    void store_percentage(const StrafscoreRow& penalty, double prozent);
    void store_reason();
    bool leave_by_tab();
    void take_current_entrant();

    uni_form& form_;
    ShownGroup& group_;
    const EntrantGrid& entrants_;
    StrafscoreRow explained_; ///< whose reason the box holds
    schrift lblstrafpunkte_{form_, "lblstrafpunkte", "Strafpunkte:", schrift::Look::strong};
    Grid<StrafscoreRow> gridstrafe_{form_, "gridstrafe"};
    schrift lblgrund_{form_, "lblgrund", "Grund:"};
    editfeld edtgrund_{form_, "edtgrund", [this] { store_reason(); }};
};

} // namespace kovelmar::setup
