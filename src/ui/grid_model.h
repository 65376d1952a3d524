#pragma once

#include "ui/input.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

namespace kovelmar {

/// One column of a grid, as functions of a row. Only `header`, `width` and `text` are needed.
template <typename Row>
struct GridColumn {
    QString header;
    int width = 60; ///< in design pixels; never narrower than the header
    std::function<QString(const Row&)> text;
    Qt::Alignment align = Qt::AlignLeft;
    bool grows = false; ///< shares the spare width of the grid
    QString tip;        ///< the tool tip of the header

    /// An invalid colour is the normal one.
    std::function<QColor(const Row&)> background;
    std::function<QColor(const Row&)> foreground;
    std::function<Qt::Alignment(const Row&)> align_by_row; ///< in place of `align`

    Input input;
    /// Makes the column editable. Gets what was typed, and refreshes the grid once it is stored. After false the
    /// editor stays open. The row is a copy, so it outlasts the refresh.
    std::function<bool(const Row&, const QString& typed)> store;
    /// Limits the editing to some rows.
    std::function<bool(const Row&)> editable;

    /// Makes each cell a button with `text` as its caption or, together with `checked`, a check box.
    std::function<void(const Row&)> press;
    std::function<bool(const Row&)> checked;

    std::function<void()> header_click;
    QColor header_colour; ///< of its text

    bool is_button() const { return press && !checked; }
};

/// Shows columns whose rows are known by their position.
class GridModel : public QAbstractTableModel {
public:
    using Column = GridColumn<int>;

    const std::vector<Column>& columns() const { return columns_; }
    void set_columns(std::vector<Column> columns);
    void set_header(int column, const QString& header);

    /// Tells the views that the rows were replaced by `count` others. `new_position` says where each old row is now,
    /// or -1; the current cell follows it.
    void rows_replaced(int count, const std::function<int(int)>& new_position);

    bool is_editable(const QModelIndex& cell) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Column> columns_;
    int announced_rows_ = 0; ///< what the views believe
    int rows_ = 0;           ///< what the columns can be asked about
};

} // namespace kovelmar
