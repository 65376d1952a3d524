/*
 * Serves a table view from column functions that take a row position, so the model itself holds no
 * row data. `rows_` is how many rows the data has, `announced_rows_` how many the view has been
 * told of. The two can differ while `rows_replaced` runs, so `data` and `is_editable` check
 * against `rows_` before they call a column's function. Columns are replaced by a reset, rows
 * without one.
 */
#include "ui/grid_model.h"

#include <QFontInfo>

#include <algorithm>

namespace kovelmar {
namespace {

// An invalid colour becomes an empty variant, which leaves the view its own default.
QVariant colour_of(const std::function<QColor(const int&)>& rule, int row)
{
    const QColor colour = rule ? rule(row) : QColor();
    return colour.isValid() ? colour : QVariant();
}

} // namespace

void GridModel::set_columns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void GridModel::set_header(int column, const QString& header)
{
    columns_.at(column).header = header;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::set_header_look(int column, TextLook look)
{
    columns_.at(column).header_look = look;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// Sets bold on or off, whatever the given font had. `smaller` takes a 9 point font to 8;
// `QFontInfo` supplies a point size even when the font was set in pixels.
QFont GridModel::look_of(TextLook look, QFont font)
{
    constexpr double smaller = 8.0 / 9.0;
    font.setBold(look == TextLook::bold);
    if (look == TextLook::smaller)
        font.setPointSizeF(QFontInfo(font).pointSizeF() * smaller);
    return font;
}

void GridModel::rows_replaced(int count, const std::function<int(int)>& new_position)
{
    // A reset would lose the current cell and the scroll position, so the table grows, is rearranged and shrinks.
    rows_ = count;
    if (count > announced_rows_) {
        beginInsertRows({}, announced_rows_, count - 1);
        announced_rows_ = count;
        endInsertRows();
    }
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    // Going from 5 rows to 3, a cell in row 4 whose row is now at 1 moves to 1; if its row is
    // gone, it goes to min(4, 2) = 2. With no rows left the position is -1 and the index becomes
    // invalid.
    for (const QModelIndex& cell : persistentIndexList()) {
        const int moved_to = new_position(cell.row());
        changePersistentIndex(cell, index(moved_to >= 0 ? moved_to : std::min(cell.row(), count - 1), cell.column()));
    }
    emit layoutChanged({}, VerticalSortHint);
    // Shrinking comes last: removing rows invalidates the cells still in them, and by now these
    // have moved. Growing came first because `index` accepts only announced rows.
    if (count < announced_rows_) {
        beginRemoveRows({}, count, announced_rows_ - 1);
        announced_rows_ = count;
        endRemoveRows();
    }
}

bool GridModel::is_editable(const QModelIndex& cell) const
{
    if (!cell.isValid() || cell.row() >= rows_)
        return false;
    const Column& column = columns_[cell.column()];
    // Without an `editable` rule, a `store` function makes the whole column editable.
    return column.store && (!column.editable || column.editable(cell.row()));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : announced_rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid() || cell.row() >= rows_)
        return {};
    const Column& column = columns_[cell.column()];
    switch (role) {
    case Qt::DisplayRole:
        return column.text ? column.text(cell.row()) : QString();
    case Qt::TextAlignmentRole:
        return ((column.align_by_row ? column.align_by_row(cell.row()) : column.align) | Qt::AlignVCenter).toInt();
    case Qt::BackgroundRole:
        return colour_of(column.background, cell.row());
    case Qt::ForegroundRole:
        return colour_of(column.foreground, cell.row());
    case Qt::CheckStateRole:
        // An empty variant means no check box at all, whereas `Unchecked` draws an empty one.
        return column.checked ? QVariant(column.checked(cell.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::FontRole:
        return column.look ? look_of(column.look(cell.row()), font_) : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Column& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.header;
    case Qt::ToolTipRole:
        return column.tip;
    case Qt::ForegroundRole:
        return column.header_colour.isValid() ? column.header_colour : QVariant();
    case Qt::TextAlignmentRole:
        return (column.align | Qt::AlignVCenter).toInt();
    case Qt::FontRole:
        return column.header_look != TextLook::plain ? look_of(column.header_look, header_font_) : QVariant();
    default:
        return {};
    }
}

} // namespace kovelmar
