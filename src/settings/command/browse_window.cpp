/*
 * Shows the result of an SQL query in a grid with a row count below it. The constructor derives
 * the columns from the result and then has show_rows fill them. Each cell passes through
 * shown_value, for the display as well as for measuring the widths.
 */
#include "settings/command/browse_window.h"

#include "ui/layout.h"

#include <QBoxLayout>

#include <ranges>

namespace kovelmar::settings {
namespace {

constexpr int window_rows = 30;
constexpr int window_characters = 128;
constexpr int character_width = 6;
constexpr int row_height = 16;
constexpr int shown_decimals = 4;

// The width follows the longest text in the first 200 rows, so a large result is not read through.
// Ten characters give (10 + 4) * 6 = 84, and anything over 40 characters gives 264. The heading is
// not measured. The first row alone decides the alignment.
GridColumn<QVariantList> column_for(const SqlResult& result, int index)
{
    constexpr int sampled_rows = 200;
    constexpr int widest = 40;
    constexpr int spare_characters = 4;
    const auto text = [index](const QVariantList& row) { return shown_value(row.value(index), shown_decimals); };

    int characters = 0;
    for (const QVariantList& row : result.rows | std::views::take(sampled_rows))
        characters = std::max(characters, static_cast<int>(text(row).size()));
    const bool is_text = result.rows.empty() || result.rows.front()[index].typeId() == QMetaType::QString;
    return {.header = result.columns[index],
            .width = (std::min(characters, widest) + spare_characters) * character_width,
            .text = text,
            .align = is_text ? Qt::AlignLeft : Qt::AlignRight};
}

} // namespace

QString shown_value(const QVariant& value, int decimals)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::Double:
        // Takes off trailing zeros one at a time: 2.5 goes from "2.5000" to "2.5", and 3 ends as
        // "3". Stopping at no decimals keeps the zero of 10.
        while (decimals > 0 && format_number(value.toDouble(), decimals).endsWith('0'))
            --decimals;
        return format_number(value.toDouble(), decimals);
    case QMetaType::QString: {
        // Text that as a whole reads as a date such as 2001-02-03 is shown in the program's date
        // format; other text is only trimmed.
        const QDate date = QDate::fromString(value.toString(), "yyyy-MM-dd");
        return date.isValid() ? format_date(date) : value.toString().trimmed();
    }
    default:
        return value.isNull() ? "NULL" : value.toString();
    }
}

BrowseWindow::BrowseWindow(Desk& desk, const QString& title, const SqlResult& result)
    : uni_form(desk, "browsewi", title)
{
    std::vector<GridColumn<QVariantList>> columns;
    for (int index = 0; index < result.columns.size(); ++index)
        columns.push_back(column_for(result, index));
    grid_.setFont(QFont("Arial", 9));
    grid_.set_columns(columns);
    grid_.set_row_height(row_height);
    set_content(column({grow(grid_), lblcount_}));
    set_design_size(window_characters * character_width, window_rows * row_height);
    close_on_escape();
    show_rows(result);
}

// Replaces the rows and the count but not the columns, so the result must have the columns the
// window was built with.
void BrowseWindow::show_rows(const SqlResult& result)
{
    grid_.set_rows(result.rows);
    lblcount_.setText(QString("Zeilen: %1").arg(result.rows.size()));
}

} // namespace kovelmar::settings
