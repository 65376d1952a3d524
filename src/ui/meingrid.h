#pragma once

#include "ui/grid_model.h"
#include "ui/uni_form.h"

#include <QLineEdit>
#include <QTableView>

namespace kovelmar {

/// The keyboard, mouse and look of every grid. Windows use it as `Grid<Row>`.
///
/// Typing into an editable cell replaces its text; F2 or a double click edits it, and Delete empties it. Enter, Tab,
/// the up and down keys or a click elsewhere store the entry, and Esc drops it. Enter and Tab then go to the next
/// editable cell, unless the column's `store` has moved the current cell or the focus itself. Each key is done with
/// before the next is looked at. Hooks run inside the error boundary.
class meingrid : public QTableView, public Entry {
    Q_OBJECT

public:
    meingrid(uni_form& form, const QString& name);
    ~meingrid() override;

    /// Sees each key first, also while a cell is edited, and returns true when it has dealt with it.
    std::function<bool(const QKeyEvent&)> on_key;
    /// Replaces Enter's move to the next cell. What was typed is stored by then.
    Action on_enter;
    /// After each change of the text in the editor.
    Action on_typed;
    /// After the director has moved to another cell. `go_to` does not run it.
    Action on_move;
    /// A click into a cell that is no button. The cell is current by then.
    Action on_click;
    Action on_double_click;
    Action on_right_click;

    int row_count() const { return model_.rowCount(); }
    /// -1 when there is none.
    int current_row() const { return currentIndex().row(); }
    int current_column() const { return currentIndex().column(); }
    /// Makes a cell current and scrolls to it; by default in the current column. An open editor is stored first.
    void go_to(int row, int column = -1);
    /// Goes to the next or previous editable cell. False when there is none.
    bool move_on(bool forward = true);

    bool is_editing() const { return editing_; }
    /// The text in the editor, or else in the current cell.
    QString typed_text() const;
    /// Opens the editor on the current cell, if that is editable, with this text in it.
    void start_entry(const QString& text);
    bool finish_entry() override;
    void cancel_entry();
    /// For `store`: the key that ended the entry, with both Enter keys as `Qt::Key_Return`; 0 for the mouse or code.
    int leaving_key() const { return leaving_key_; }

    void set_header(int column, const QString& header);
    void set_header_look(int column, TextLook look);
    void set_row_height(int design_pixels);
    /// How many rows the grid asks room for.
    void set_visible_rows(int rows);
    /// The background of the current row's cells that have none of their own. An invalid colour marks nothing.
    void mark_current_row(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void set_positional_columns(std::vector<GridModel::Column> columns);
    /// See `GridModel::rows_replaced`. An open editor follows its row, and closes if that is gone.
    void rows_replaced(int count, const std::function<int(int)>& new_position);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    class Painter;

    const GridModel::Column& column_of(const QModelIndex& cell) const { return model_.columns()[cell.column()]; }
    void apply_scale();
    void fit_columns();
    int least_width(int column) const;
    bool handle_key(QKeyEvent& event);
    bool handle_idle_key(QKeyEvent& event);
    bool leave_cell(int key);
    void step(int key);
    void press(const QModelIndex& cell);
    void close_editor();

    uni_form& form_;
    GridModel model_;
    InputValidator validator_;
    QLineEdit editor_;
    QPersistentModelIndex pressed_;
    QColor current_row_colour_;
    int row_height_ = 20;
    int visible_rows_ = 10;
    int leaving_key_ = 0;
    int placements_ = 0; ///< counts the calls of `go_to`
    bool editing_ = false;
    bool moved_by_code_ = false;
};

} // namespace kovelmar
