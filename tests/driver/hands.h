#pragma once

#include "ui/uni_form.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <stdexcept>

/// What a director does to the windows and sees in them.
///
/// A control is named by a path of object names that starts with its window: "start.cmbneu". Of several open windows of
/// one name the active one is meant, or else the newest. Whatever the director could not do, such as pressing a
/// disabled button, throws and so fails the test.
namespace kovelmar::test {

/// Lets the program deal with everything that is pending. The actions below do this themselves.
void settle();

/// The visible windows of the class library, oldest first.
std::vector<uni_form*> open_windows();
bool is_open(const QString& window);

QWidget& widget(const QString& path);

template <typename Control>
Control& control(const QString& path)
{
    auto* found = dynamic_cast<Control*>(&widget(path));
    if (!found)
        throw std::runtime_error(path.toStdString() + " is a control of another kind");
    return *found;
}

/// Brings a window to the front, and gives a control the focus.
void focus(const QString& path);
/// The path of the control that has the keyboard. For a cell that is being edited it is the grid's.
QString focused();

/// Types into whatever has the focus at each key. Special keys stand in braces: "420{Enter}", "{Shift+Tab}", "{Esc}",
/// "{Alt+B}".
void type(const QString& keys);
/// Replaces the content of a field or spinner and leaves it with Tab.
void fill(const QString& path, const QString& text);

void click(const QString& path, Qt::MouseButton button = Qt::LeftButton);
/// Picks an option, or an item of a list or drop-down list, by its text.
void choose(const QString& path, const QString& text);
/// Presses the close box.
void close_window(const QString& window);

/// The text of a label, button, field, spinner or drop-down list, or the title of a window.
QString text_of(const QString& path);
bool is_enabled(const QString& path);
bool is_visible(const QString& path);
bool is_checked(const QString& path);

// A column is named by its header or by its position.
struct ColumnName {
    ColumnName(int index) : position(index) {}
    ColumnName(const char* text) : header(text) {}

    int position = -1;
    QString header;
};

void click_cell(const QString& grid, int row, const ColumnName& column, Qt::MouseButton button = Qt::LeftButton);
void click_header(const QString& grid, const ColumnName& column);

QString cell(const QString& grid, int row, const ColumnName& column);
/// Invalid for a cell without a colour of its own.
QColor cell_colour(const QString& grid, int row, const ColumnName& column);
/// The font that a cell, or a header, is drawn in.
QFont cell_font(const QString& grid, int row, const ColumnName& column);
QFont header_font(const QString& grid, const ColumnName& column);
QStringList grid_row(const QString& grid, int row);
QStringList grid_column(const QString& grid, const ColumnName& column);
/// The texts of the column that are too wide to be shown whole.
QStringList cut_cells(const QString& grid, const ColumnName& column);

} // namespace kovelmar::test
