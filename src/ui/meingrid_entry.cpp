// What keys and mouse do in a grid.
#include "core/dialogs.h"
#include "ui/meingrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace kovelmar {
namespace {

bool is_tab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool changes_row(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

/// The key as a grid tells them apart: one Enter, and Shift+Tab under one name.
int key_of(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Tab && event.modifiers().testFlag(Qt::ShiftModifier))
        return Qt::Key_Backtab;
    return is_enter(event.key()) ? Qt::Key_Return : event.key();
}

bool types_text(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Paste) || (!event.text().isEmpty() && event.text().front().isPrint());
}

} // namespace

QString meingrid::typed_text() const
{
    return editing_ ? editor_.text() : currentIndex().data().toString();
}

void meingrid::start_entry(const QString& text)
{
    if (!model_.is_editable(currentIndex()))
        return;
    const GridModel::Column& column = column_of(currentIndex());
    validator_.input = column.input;
    editor_.setAlignment(column.align);
    editor_.setText(text);
    editing_ = true;
    scrollTo(currentIndex());
    updateGeometries();
    editor_.show();
    editor_.setFocus();
}

bool meingrid::finish_entry()
{
    if (!editing_)
        return true;
    const QString typed = editor_.text();
    const QPersistentModelIndex cell = currentIndex();
    const GridModel::Column column = column_of(cell); // a copy, since storing may replace the columns
    close_editor();

    bool stored = false;
    if (const auto complaint = column.input.complaint(typed))
        form_.dialogs().tell(*complaint);
    else
        form_.act([&] { stored = !cell.isValid() || column.store(cell.row(), typed); });

    if (!stored && cell.isValid()) {
        go_to(cell.row(), cell.column());
        start_entry(typed);
        editor_.selectAll();
    }
    return stored;
}

void meingrid::cancel_entry()
{
    if (editing_)
        close_editor();
}

void meingrid::close_editor()
{
    editing_ = false;
    if (form_.focusWidget() == &editor_) // or hiding it would pass the focus on to the next control
        setFocus();
    editor_.hide();
}

bool meingrid::move_on(bool forward)
{
    const int columns = model_.columnCount();
    const int direction = forward ? 1 : -1;
    const int start = currentIndex().isValid() ? current_row() * columns + current_column() : -1;
    for (int place = start + direction; place >= 0 && place < row_count() * columns; place += direction) {
        const QModelIndex cell = model_.index(place / columns, place % columns);
        if (!isColumnHidden(cell.column()) && model_.is_editable(cell)) {
            setCurrentIndex(cell);
            return true;
        }
    }
    return false;
}

bool meingrid::event(QEvent* event)
{
    // Tab never reaches `keyPressEvent`.
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (is_tab(key.key()) && handle_key(key))
            return true;
    }
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::FontChange)
        apply_scale();
    return handled;
}

bool meingrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &editor_)
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (!handle_key(key))
            editor_.event(&key);
        key.accept(); // a key that the editor has no use for must not reach the grid a second time
        return true;
    }
    // A click into the grid itself is left to `mousePressEvent`, which can still turn it down.
    if (event->type() == QEvent::FocusOut && !hasFocus() && form_.ends_entry(static_cast<QFocusEvent&>(*event)))
        finish_entry();
    return false;
}

void meingrid::keyPressEvent(QKeyEvent* event)
{
    if (is_tab(event->key()) || !handle_key(*event))
        QTableView::keyPressEvent(event);
}

bool meingrid::handle_key(QKeyEvent& event)
{
    bool handled = false;
    if (on_key)
        form_.act([&] { handled = on_key(event); });
    if (handled)
        return true;

    const int key = key_of(event);
    if (is_tab(key) && event.modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+Tab leaves the grid on the row it is on, so that a button can act on that row without the mouse.
        if (leave_cell(0))
            focusNextPrevChild(key == Qt::Key_Tab);
        return true;
    }
    if (key == Qt::Key_Return || is_tab(key)) {
        if (leave_cell(key))
            step(key);
        return true;
    }
    if (!editing_)
        return handle_idle_key(event);
    if (key == Qt::Key_Escape)
        cancel_entry();
    else if (changes_row(key) && leave_cell(key))
        QTableView::keyPressEvent(&event);
    return key == Qt::Key_Escape || changes_row(key);
}

bool meingrid::handle_idle_key(QKeyEvent& event)
{
    const QModelIndex cell = currentIndex();
    if (cell.isValid() && event.key() == Qt::Key_Space && column_of(cell).press) {
        press(cell);
    } else if (!model_.is_editable(cell)) {
        return types_text(event); // the search as you type would jump to another row
    } else if (event.key() == Qt::Key_F2) {
        start_entry(typed_text());
    } else if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace) {
        start_entry({});
        form_.act(on_typed);
    } else if (types_text(event)) {
        start_entry({});
        editor_.event(&event);
        if (editor_.text().isEmpty()) // a key that does not belong here must not empty the cell
            cancel_entry();
        event.accept();
    } else {
        return false;
    }
    return true;
}

/// Stores the entry. True when the key is still to make its usual move.
bool meingrid::leave_cell(int key)
{
    const QScopedValueRollback leaving(leaving_key_, key);
    const int placements = placements_;
    return finish_entry() && placements == placements_ && form_.focusWidget() == this;
}

void meingrid::step(int key)
{
    const bool forward = key != Qt::Key_Backtab;
    if (key == Qt::Key_Return && currentIndex().isValid() && column_of(currentIndex()).is_button())
        press(currentIndex());
    else if (key == Qt::Key_Return && on_enter)
        form_.act(on_enter);
    else if (!move_on(forward) && is_tab(key))
        focusNextPrevChild(forward);
}

void meingrid::press(const QModelIndex& cell)
{
    const GridModel::Column column = column_of(cell);
    if (column.checked || !column.icon.isNull() || !cell.data().toString().isEmpty())
        form_.act([&, row = cell.row()] { column.press(row); });
}

void meingrid::mousePressEvent(QMouseEvent* event)
{
    pressed_ = QModelIndex();
    if (!finish_entry())
        return;
    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid())
        return;
    pressed_ = cell;
    setCurrentIndex(cell);
}

void meingrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex cell = std::exchange(pressed_, {});
    if (!cell.isValid() || cell != indexAt(event->pos()))
        return;
    if (event->button() == Qt::RightButton)
        form_.act(on_right_click);
    else if (column_of(cell).press)
        press(cell);
    else
        form_.act(on_click);
}

void meingrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid() || cell != currentIndex() || column_of(cell).checked)
        mousePressEvent(event);
    else if (on_double_click)
        form_.act(on_double_click);
    else
        start_entry(typed_text());
}

void meingrid::focusInEvent(QFocusEvent* event)
{
    const QScopedValueRollback by_code(moved_by_code_, true); // the first cell becomes current
    QTableView::focusInEvent(event);
    if (editing_ && event->reason() != Qt::MouseFocusReason)
        editor_.setFocus();
    if (currentIndex().isValid())
        form_.want_num_lock(column_of(currentIndex()).input.kind == Input::Kind::number);
}

} // namespace kovelmar
