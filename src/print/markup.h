#pragma once

#include <QString>
#include <Qt>

#include <variant>
#include <vector>

/// The tags that layouts have beyond HTML; docs/layouts.md describes them. Lengths are in millimetres.
namespace kovelmar::print {

/// What is wrong with a layout, in the director's words. It never leaves `print`: `render` returns it as a message.
struct LayoutFault {
    QString reason;
};

/// Running text and tables, which go on over as many pages as they need.
struct Flow {
    QString html;
};

/// `<card>`: stays in one piece, beside its neighbours where there are several columns.
struct Card {
    QString html;
    int columns = 1;
    double height = 0; ///< 0: as high as its content
    Qt::PenStyle frame = Qt::NoPen;
};

/// `<box>`: lies at a fixed place inside the margins of the current page.
struct Box {
    QString html;
    double left = 0;
    double top = 0;
    double width = 0;  ///< 0: up to the right margin
    double height = 0; ///< 0: down to the bottom margin
    Qt::Alignment valign = Qt::AlignTop;
    Qt::PenStyle frame = Qt::NoPen;
    double turn = 0; ///< in degrees, clockwise round its centre
};

/// `<newpage>`
struct NewPage {};

using Piece = std::variant<Flow, Card, Box, NewPage>;

struct Markup {
    QString header;
    QString footer;
    std::vector<Piece> body;
};

/// Cuts a filled-in layout at its page tags. Throws `LayoutFault`.
Markup parse_markup(const QString& html);

/// A number of a layout, with decimal point or comma. Throws `LayoutFault` unless it lies from `least` to `most`.
double parse_measure(const QString& name, const QString& text, double least, double most);

} // namespace kovelmar::print
