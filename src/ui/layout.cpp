/*
 * Builds Qt layouts from lists of items and reads the tab order back out of them. row() and
 * column() share filled(), while aligned() works out a grid with spans and stretches. Their
 * results can be nested as items of one another or wrapped by framed() and panel(). tab_stops()
 * walks such a nest depth first.
 */
#include "ui/layout.h"

#include "ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace kovelmar {
namespace {

// A plain `stretch` comes with share 0 and counts as 1, so it gets a part of the spare room even
// beside items that grow.
QBoxLayout* filled(QBoxLayout* box, const std::vector<LayoutItem>& items)
{
    for (const LayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.content))
            box->addWidget(*widget, item.share);
        else if (const auto* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.share);
        else
            box->addStretch(std::max(item.share, 1));
    }
    return box;
}

/// A field of fixed width would otherwise float in the middle of its cell, or pin the width of its column.
Qt::Alignment alignment_in_cell(const QWidget& widget)
{
    return widget.sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignLeft : Qt::Alignment();
}

void collect_tab_stops(const QLayout& layout, std::vector<QWidget*>& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        QWidget* widget = item->widget();
        // A widget with a layout of its own, such as a panel, is entered and not listed itself. A
        // stretch has neither widget nor layout and drops out.
        if (const QLayout* inner = widget ? widget->layout() : item->layout())
            collect_tab_stops(*inner, stops);
        else if (widget && widget->focusPolicy() != Qt::NoFocus)
            stops.push_back(widget);
    }
}

} // namespace

LayoutItem grow(LayoutItem item, int share)
{
    item.share = share;
    return item;
}

QBoxLayout* row(const std::vector<LayoutItem>& items)
{
    return filled(new QHBoxLayout, items);
}

QBoxLayout* column(const std::vector<LayoutItem>& items)
{
    return filled(new QVBoxLayout, items);
}

QGridLayout* aligned(const std::vector<std::vector<LayoutItem>>& lines)
{
    // Starts at 1 so that the last column, columns - 1, exists even without lines.
    int columns = 1;
    for (const auto& line : lines)
        columns = std::max(columns, static_cast<int>(line.size()));

    auto* grid = new QGridLayout;
    for (int y = 0; y < std::ssize(lines); ++y) {
        for (int x = 0; x < std::ssize(lines[y]); ++x) {
            const LayoutItem& item = lines[y][x];
            // With four columns, the second and last item of a short line has x = 1 and spans 4 -
            // 1 = 3 cells.
            const int span = x + 1 == std::ssize(lines[y]) ? columns - x : 1;
            if (const auto* widget = std::get_if<QWidget*>(&item.content))
                grid->addWidget(*widget, y, x, 1, span, alignment_in_cell(**widget));
            else if (const auto* layout = std::get_if<QLayout*>(&item.content))
                grid->addLayout(*layout, y, x, 1, span);
            // The share belongs to the whole column, so a later line with a share replaces that of
            // an earlier one.
            if (item.share > 0)
                grid->setColumnStretch(x, item.share);
        }
    }
    // The last column takes the spare room if no other has a share; a larger share of its own is
    // kept.
    grid->setColumnStretch(columns - 1, std::max(grid->columnStretch(columns - 1), 1));
    return grid;
}

QGroupBox* framed(const QString& title, QLayout* content)
{
    auto* frame = new QGroupBox(title);
    frame->setLayout(content);
    return frame;
}

QWidget* panel(QLayout* content)
{
    auto* container = new QWidget;
    // Without margins the content lines up with its surroundings as if there were no container.
    content->setContentsMargins({});
    container->setLayout(content);
    return container;
}

QWidget* meinelinie()
{
    // A label, because set_background() switches on the filling for labels only.
    auto* line = new QLabel;
    line->setFixedHeight(1);
    set_background(*line, colour::rule);
    return line;
}

std::vector<QWidget*> tab_stops(const QLayout& layout)
{
    std::vector<QWidget*> stops;
    collect_tab_stops(layout, stops);
    return stops;
}

} // namespace kovelmar
