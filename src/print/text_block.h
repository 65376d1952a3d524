#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>

#include <map>
#include <vector>

class QPainter;

namespace kovelmar::print {

/// Millimetres in the unit in which Qt sets text, the screen's logical pixel.
double from_mm(double millimetres);

/// What all the text of one printout is set with.
struct Typography {
    QString style_sheet;
    std::map<QString, QImage> pictures; ///< by the name in `<img src>`
    QString folder;                     ///< holds the pictures that are not among `pictures`
};

/// A horizontal strip of a `TextBlock`.
struct Strip {
    double top = 0;
    double bottom = 0;

    double height() const { return bottom - top; }
};

/// A place at which a `TextBlock` may go on to the next page.
struct BreakPoint {
    double y = 0;
    Strip heads; ///< the column heads to repeat there; empty outside tables
};

/// HTML set at one width and to any height, from which pages take strips.
class TextBlock {
public:
    /// Throws `LayoutFault` when a picture is missing.
    TextBlock(const QString& html, double width, const Typography& typography);

    /// Wider than asked for only where a word or picture cannot be broken.
    double width() const { return document_.size().width(); }
    double height() const { return height_; }

    /// From top to bottom, ending with the block's end. No break falls inside a paragraph or a table row, after a
    /// heading, or right below the column heads.
    std::vector<BreakPoint> break_points() const;

    /// Paints the strip with its upper left corner at the painter's origin.
    void paint(QPainter& painter, Strip strip) const;

private:
    void add_pictures(const Typography& typography);

    QTextDocument document_;
    double height_ = 0;
};

} // namespace kovelmar::print
