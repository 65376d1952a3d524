/*
 * Drives the windows with synthetic mouse and key events and reads back what they show. A path is
 * resolved by widget(), which finds the window first and then goes down through the named
 * children. Actions with the mouse or focus pass through within_reach(), which refuses what a user
 * could not reach and brings the window to the front, while the reading functions leave the
 * windows as they are. Actions end in settle(), so that the next step meets a program that has
 * dealt with its events and has an active window.
 */
#include "driver/hands.h"

#include "ui/controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace kovelmar::test {
namespace {

[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

/// A child window's controls are not its parent's.
QWidget* child_named(const QWidget& parent, const QString& name)
{
    // A visible control wins over hidden ones of the same name. The first hidden one is still
    // returned, so that is_visible() can answer false for it instead of throwing.
    QWidget* hidden = nullptr;
    for (QWidget* child : parent.findChildren<QWidget*>(name)) {
        if (child->window() != parent.window())
            continue;
        if (child->isVisible())
            return child;
        hidden = hidden ? hidden : child;
    }
    return hidden;
}

QWidget* window_named(const QString& name)
{
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && active->objectName() == name)
        return active;
    QWidget* newest = nullptr;
    // No early exit here: open_windows() lists the oldest first, so the last match is the newest.
    for (uni_form* window : open_windows()) {
        if (window->objectName() == name)
            newest = window;
    }
    return newest;
}

/// The control, with its window in front.
QWidget& within_reach(const QString& path)
{
    QWidget& target = widget(path);
    if (!target.isVisible() || !target.isEnabled())
        fail(path + " is hidden or disabled");
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != target.window() && modal != target.window()->parentWidget()) // its own windows stay usable
        fail(path + " is blocked by the window " + modal->objectName());
    target.activateWindow();
    settle();
    return target;
}

void click_at(QWidget& target, QPoint place, Qt::MouseButton button = Qt::LeftButton)
{
    // The press alone may delete the target, for instance by closing its window. The release is
    // then skipped, as it would go to a dead widget.
    const QPointer<QWidget> alive(&target);
    QTest::mousePress(&target, button, {}, place);
    if (alive)
        QTest::mouseRelease(&target, button, {}, place);
    settle();
}

void click_widget(QWidget& target, Qt::MouseButton button = Qt::LeftButton)
{
    // Check boxes and radio buttons react only on their mark and caption. In a wide one the centre
    // may lie beyond both, so the click goes to the left edge.
    const bool has_mark = target.inherits("QCheckBox") || target.inherits("QRadioButton");
    click_at(target, has_mark ? QPoint(4, target.height() / 2) : target.rect().center(), button);
}

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Looked up anew for each key, because the key before may have moved the focus or opened a
    // window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target)
        fail("no window has the keyboard");
    QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    settle();
}

void press_special_key(const QString& name)
{
    // In Qt, "Enter" is the key of the numeric keypad and "Return" the one of the main keyboard.
    const QKeyCombination keys = QKeySequence::fromString(name == "Enter" ? "Return" : name)[0];
    if (keys.key() == Qt::Key_unknown)
        fail("there is no key " + name);
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab.
    if (keys == QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab))
        press_key(Qt::Key_Backtab, Qt::ShiftModifier, {});
    else
        press_key(keys.key(), keys.keyboardModifiers(), keys.key() == Qt::Key_Space ? " " : "");
}

int position_of(const QTableView& grid, const ColumnName& column)
{
    // A position wins over a header. It is not checked here; index_of() rejects one that is out of
    // range.
    if (column.position >= 0)
        return column.position;
    for (int position = 0; position < grid.model()->columnCount(); ++position) {
        if (grid.model()->headerData(position, Qt::Horizontal) == column.header)
            return position;
    }
    fail(grid.objectName() + " has no column " + column.header);
}

QModelIndex index_of(const QString& path, int row, const ColumnName& column)
{
    const auto& grid = control<QTableView>(path);
    const QModelIndex index = grid.model()->index(row, position_of(grid, column));
    if (!index.isValid())
        fail(QString("%1 has no such cell in row %2").arg(path).arg(row));
    return index;
}

QPoint bring_into_view(QAbstractItemView& view, const QModelIndex& index)
{
    // Scroll first: visualRect() is in viewport coordinates, which scrolling changes.
    view.scrollTo(index);
    return view.visualRect(index).center();
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() by itself, so windows that were closed that
    // way would linger and still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without a window manager nobody passes the keyboard on when a window closes.
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return;
    if (const auto windows = open_windows(); !windows.empty()) {
        windows.back()->activateWindow();
        QCoreApplication::processEvents();
    }
}

std::vector<uni_form*> open_windows()
{
    std::vector<uni_form*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* root = qobject_cast<uni_form*>(top);
        // A form with a parent is collected through its root below, and would be listed twice if
        // it were taken here too.
        if (!root || root->parent())
            continue;
        windows.push_back(root);
        std::ranges::copy(root->findChildren<uni_form*>(), std::back_inserter(windows));
    }
    // Hidden forms go last, after the search for children, so that a visible child of a hidden
    // root stays in the list.
    std::erase_if(windows, std::not_fn(&QWidget::isVisible));
    return windows;
}

bool is_open(const QString& window)
{
    return window_named(window) != nullptr;
}

QWidget& widget(const QString& path)
{
    const QStringList names = path.split('.');
    QWidget* found = window_named(names.front());
    if (!found)
        fail("the window " + names.front() + " is not open");
    // Each name is sought below the one before it, so "start.panel.ok" tells apart two controls
    // called ok in different panels.
    for (const QString& name : names.mid(1)) {
        found = child_named(*found, name);
        if (!found)
            fail("there is no control " + path);
    }
    return *found;
}

void focus(const QString& path)
{
    // A path that names only a window brings it to the front and leaves its focus alone.
    if (QWidget& target = within_reach(path); !target.isWindow())
        target.setFocus(Qt::TabFocusReason);
    settle();
}

QString focused()
{
    // Climbs past nameless widgets and Qt's internal "qt_" ones, such as a cell's editor, to the
    // nearest control with a name of its own.
    for (const QWidget* each = QApplication::focusWidget(); each; each = each->parentWidget()) {
        if (!each->objectName().isEmpty() && !each->objectName().startsWith("qt_"))
            return each->window()->objectName() + '.' + each->objectName();
    }
    return {};
}

void type(const QString& keys)
{
    settle();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // In "420{Enter}" the brace is at 3 and its end at 9, so mid(4, 5) gives "Enter" and the
        // loop goes on after 9. A brace that is never closed is typed as a plain character.
        if (const qsizetype end = keys.indexOf('}', i); keys[i] == '{' && end > i) {
            press_special_key(keys.mid(i + 1, end - i - 1));
            i = end;
        } else {
            // Qt's key codes for letters are those of the capitals, while the text keeps the case
            // to be typed. No Shift is sent, even for a capital.
            press_key(static_cast<Qt::Key>(keys[i].toUpper().unicode()), {}, keys[i]);
        }
    }
}

void fill(const QString& path, const QString& text)
{
    focus(path);
    // The text goes through type(), so key names in braces work in it too.
    type("{Ctrl+A}{Del}" + text + "{Tab}");
}

void click(const QString& path, Qt::MouseButton button)
{
    click_widget(within_reach(path), button);
}

void choose(const QString& path, const QString& text)
{
    QWidget& target = within_reach(path);
    if (auto* combo = qobject_cast<QComboBox*>(&target); combo && combo->findText(text) >= 0) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(combo->findText(text));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // handlers of that signal would not run.
        emit combo->activated(combo->currentIndex());
        return settle();
    }
    if (auto* list = qobject_cast<QListWidget*>(&target)) {
        if (const QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0))
            return click_at(*list->viewport(), bring_into_view(*list, list->indexFromItem(item)));
    }
    // Reached also by a list or drop-down list that lacks the text; a hidden or disabled option
    // counts as not offered.
    for (QAbstractButton* option : target.findChildren<QAbstractButton*>()) {
        if (option->text() == text && option->isVisible() && option->isEnabled())
            return click_widget(*option);
    }
    fail(path + " does not offer " + text);
}

void close_window(const QString& window)
{
    within_reach(window).close();
    settle();
}

QString text_of(const QString& path)
{
    const QWidget& source = widget(path);
    // A property that the widget does not have gives an invalid QVariant, so an empty text is
    // still returned as such and does not fall through to the title.
    for (const char* property : {"text", "plainText", "currentText"}) {
        if (const QVariant text = source.property(property); text.isValid())
            return text.toString();
    }
    return source.windowTitle();
}

bool is_enabled(const QString& path)
{
    return widget(path).isEnabled();
}

bool is_visible(const QString& path)
{
    return widget(path).isVisible();
}

bool is_checked(const QString& path)
{
    return control<QAbstractButton>(path).isChecked();
}

void click_cell(const QString& grid, int row, const ColumnName& column, Qt::MouseButton button)
{
    auto& view = dynamic_cast<QTableView&>(within_reach(grid));
    // The cell's place is relative to the viewport, so the click has to go there and not to the
    // view itself.
    click_at(*view.viewport(), bring_into_view(view, index_of(grid, row, column)), button);
}

void click_header(const QString& grid, const ColumnName& column)
{
    const auto& view = dynamic_cast<QTableView&>(within_reach(grid));
    const QHeaderView& header = *view.horizontalHeader();
    const int position = position_of(view, column);
    // The middle of the section as scrolled at present: one that starts at 120 and is 80 wide is
    // clicked at 160.
    click_at(*header.viewport(),
             {header.sectionViewportPosition(position) + header.sectionSize(position) / 2, header.height() / 2});
}

QString cell(const QString& grid, int row, const ColumnName& column)
{
    return index_of(grid, row, column).data().toString();
}

QColor cell_colour(const QString& grid, int row, const ColumnName& column)
{
    return index_of(grid, row, column).data(Qt::BackgroundRole).value<QColor>();
}

QFont cell_font(const QString& grid, int row, const ColumnName& column)
{
    const QVariant own = index_of(grid, row, column).data(Qt::FontRole);
    const QFont& font = control<QTableView>(grid).font();
    // resolve() takes from the grid's font whatever the cell's own font leaves unset, so a cell
    // that only sets bold keeps the grid's family and size.
    return own.isValid() ? own.value<QFont>().resolve(font) : font;
}

QFont header_font(const QString& grid, const ColumnName& column)
{
    const auto& view = control<QTableView>(grid);
    const QVariant own = view.model()->headerData(position_of(view, column), Qt::Horizontal, Qt::FontRole);
    return own.isValid() ? own.value<QFont>().resolve(view.horizontalHeader()->font())
                         : view.horizontalHeader()->font();
}

QStringList grid_row(const QString& grid, int row)
{
    const auto& view = control<QTableView>(grid);
    QStringList cells;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        // Hidden columns are left out, so an index into the result can differ from the column's
        // position in the model.
        if (!view.isColumnHidden(column))
            cells << cell(grid, row, column);
    }
    return cells;
}

QStringList grid_column(const QString& grid, const ColumnName& column)
{
    QStringList cells;
    for (int row = 0; row < control<QTableView>(grid).model()->rowCount(); ++row)
        cells << cell(grid, row, column);
    return cells;
}

QStringList cut_cells(const QString& grid, const ColumnName& column)
{
    const auto& view = control<QTableView>(grid);
    // The style leaves room beside the text of an item, and a real screen may draw a text a pixel or two wider than
    // the offscreen one.
    constexpr int other_screens = 2;
    // With a style margin of 2 this gives 2 * (2 + 1) + 2 = 8, so in a column 100 wide a text of
    // 92 fits and one of 93 counts as cut.
    const int margins =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + other_screens;
    QStringList cut;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const QModelIndex index = index_of(grid, row, column);
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view.font());
        if (metrics.horizontalAdvance(index.data().toString()) + margins > view.columnWidth(index.column()))
            cut << index.data().toString();
    }
    return cut;
}

} // namespace kovelmar::test
