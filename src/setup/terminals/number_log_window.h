#pragma once

#include "core/tables/plnum.h"
#include "ui/grid.h"
#include "ui/uni_form.h"

namespace kovelmar::setup {

/// Shows the numbers that were keyed at the terminals, table by table.
class NumberLogWindow : public uni_form {
public:
    explicit NumberLogWindow(Desk& desk);

    void set_rows(std::vector<PlayerNumberRow> rows);

private:
    Grid<PlayerNumberRow> browsegrid_{*this, "browsegrid"};
};

} // namespace kovelmar::setup
