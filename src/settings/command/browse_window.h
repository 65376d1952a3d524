#pragma once

#include "settings/command/sql.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace kovelmar::settings {

/// How the command window writes a value of SQL. `decimals` is the most that a number gets.
QString shown_value(const QVariant& value, int decimals);

/// The window `browsewi`: the rows of a query, to be looked at.
class BrowseWindow : public uni_form {
public:
    BrowseWindow(Desk& desk, const QString& title, const SqlResult& result);

    void show_rows(const SqlResult& result);

private:
    Grid<QVariantList> grid_{*this, "grid"};
    schrift lblcount_{*this, "lblcount"};
};

} // namespace kovelmar::settings
