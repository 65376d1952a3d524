/*
 * Sets up a grid window whose columns read from `PlayerNumberRow`, by member pointers or small
 * text functions. The constructor fixes key and columns once; after that each `set_rows` replaces
 * the whole content, so the caller has to pass the full log and not just the new rows.
 */
#include "setup/terminals/number_log_window.h"

#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar::setup {
namespace {

using Row = PlayerNumberRow;

// `sekunden` counts from midnight: 45296 becomes 12:34:56. From 86400 on the result is no valid
// `QTime`.
QString time_of(const Row& row)
{
    return format_time_with_seconds(QTime::fromMSecsSinceStartOfDay(qRound(row.sekunden * 1000)));
}

// The returned function holds the member pointer by value, so it stays usable after this call.
auto yes_or_no(bool Row::*flag)
{
    return [flag](const Row& row) { return QString(row.*flag ? "ja" : "nein"); };
}

} // namespace

NumberLogWindow::NumberLogWindow(Desk& desk) : uni_form(desk, "obrowseForm", "Spielernummern")
{
    browsegrid_.set_key([](const Row& row) { return row.recno; });
    browsegrid_.set_columns({
        {.header = "Tisch", .width = 50, .text = number_text(&Row::tischnr), .align = Qt::AlignRight},
        {.header = "Richtung", .width = 65, .text = &Row::richtung, .align = Qt::AlignHCenter},
        {.header = "Nummer", .width = 70, .text = number_text(&Row::nummer), .align = Qt::AlignRight},
        {.header = "Zeit", .width = 70, .text = time_of, .align = Qt::AlignHCenter},
        {.header = "Gruppe", .width = 55, .text = &Row::gruppe, .align = Qt::AlignHCenter},
        {.header = "Gefunden", .width = 70, .text = yes_or_no(&Row::numfound)},
        {.header = "Lfd. Nr.", .width = 60, .text = number_or_blank(&Row::teilnid), .align = Qt::AlignRight},
        {.header = "DBV-Nummer", .width = 90, .text = yes_or_no(&Row::founddbv), .grows = true},
    });
    set_content(column({grow(browsegrid_)}));
    set_design_size(600, 400);
    close_on_escape();
    move(50, 50);
}

void NumberLogWindow::set_rows(std::vector<PlayerNumberRow> rows)
{
    // The sort is stable, so the rows of one table keep the order in which they were passed.
    std::ranges::stable_sort(rows, {}, &Row::tischnr);
    browsegrid_.set_rows(std::move(rows));
}

} // namespace kovelmar::setup
