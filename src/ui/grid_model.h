#pragma once

#include "ui/input.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QIcon>

#include <functional>
#include <vector>

namespace kovelmar {

/// How a text stands out from the grid's own font. Smaller is a ninth smaller, which is a point at the design size.
enum class TextLook { plain, bold, smaller };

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
    /// Without it, the grid's own font.
    std::function<TextLook(const Row&)> look;

    Input input;
    /// Makes the column editable. Gets what was typed, and refreshes the grid once it is stored. After false the
    /// editor stays open. The row is a copy, so it outlasts the refresh.
    std::function<bool(const Row&, const QString& typed)> store;
    /// Limits the editing to some rows.
    std::function<bool(const Row&)> editable;

    /// Makes each cell a button with `text` as its caption or, together with `checked`, a check box.
    std::function<void(const Row&)> press;
    std::function<bool(const Row&)> checked;
    QIcon icon; ///< on each button, beside its caption if it has one; with an icon a button needs no caption

    std::function<void()> header_click;
    QColor header_colour; ///< of its text
    TextLook header_look = TextLook::plain;

    bool is_button() const { return press && !checked; }
};

/// Shows columns whose rows are known by their position.
class GridModel : public QAbstractTableModel {
public:
    using Column = GridColumn<int>;

    const std::vector<Column>& columns() const { return columns_; }
    void set_columns(std::vector<Column> columns);
    void set_header(int column, const QString& header);
    void set_header_look(int column, TextLook look);
    /// The grid's own fonts, from which the looks of the cells and the headers are made.
    void set_fonts(const QFont& cells, const QFont& headers)
    {
        font_ = cells;
        header_font_ = headers;
    }

    /// Tells the views that the rows were replaced by `count` others. `new_position` says where each old row is now,
    /// or -1; the current cell follows it.
    void rows_replaced(int count, const std::function<int(int)>& new_position);

    bool is_editable(const QModelIndex& cell) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static QFont look_of(TextLook look, QFont font);

    std::vector<Column> columns_;
    QFont font_;
    QFont header_font_;
    int announced_rows_ = 0; ///< what the views believe
    int rows_ = 0;           ///< what the columns can be asked about
};

} // namespace kovelmar
