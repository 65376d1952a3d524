#pragma once

#include <QString>

#include <variant>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLayout;
class QWidget;

/// A window's arrangement, written as one expression:
///
///     set_content(column({grow(grid_), row({lblname_, txtname_, stretch, cmbok_})}));
///
/// What these functions return belongs to the layout or window it is put into.
namespace kovelmar {

/// Empty room that takes up what is left over.
inline constexpr struct Stretch {
} stretch;

/// A control, a nested layout or `stretch`.
struct LayoutItem {
    LayoutItem(QWidget& widget) : content(&widget) {}
    LayoutItem(QWidget* widget) : content(widget) {}
    LayoutItem(QLayout* layout) : content(layout) {}
    LayoutItem(Stretch) {}

    std::variant<Stretch, QWidget*, QLayout*> content;
    int share = 0;
};

/// Gives an item of a row or column a share of the spare room.
LayoutItem grow(LayoutItem item, int share = 1);

QBoxLayout* row(const std::vector<LayoutItem>& items);
QBoxLayout* column(const std::vector<LayoutItem>& items);

/// Lines whose items stand below each other, such as labels and their fields. The last item of a short line spans
/// the rest of it, and `stretch` leaves a cell empty.
QGridLayout* aligned(const std::vector<std::vector<LayoutItem>>& lines);

/// A frame with a title round controls that belong together.
QGroupBox* framed(const QString& title, QLayout* content);

/// An unseen container, so that several controls can be hidden or disabled as one.
QWidget* panel(QLayout* content);

/// A thin horizontal line.
QWidget* meinelinie();

/// The controls of a layout that can take the focus, in the order in which they were put there.
std::vector<QWidget*> tab_stops(const QLayout& layout);

} // namespace kovelmar
