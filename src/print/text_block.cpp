/*
 * Sets HTML in a `QTextDocument` at one width and cuts it into strips for pages. The constructor
 * does the whole layout; `break_points` and `paint` then read from it, so the positions one
 * returns fit the strips the other draws. Distances run downwards from the document's top in
 * logical pixels, and `from_mm` converts to that unit, which takes a running `QGuiApplication`
 * with a screen.
 */
#include "print/text_block.h"

#include "print/markup.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextTable>

#include <algorithm>

namespace kovelmar::print {
namespace {

constexpr double mm_per_inch = 25.4;

/// Half the width of the rule between two table rows, which a strip shows whole.
constexpr double rule_overhang = 0.5;

QFont body_font()
{
    QFont font(QStringList{"Arial", "Liberation Sans"}, 10);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Takes a row's top from the first text block of its cells: the highest one counts, less its
// padding, where a cell's own top padding outranks the table's. Half the rule above goes with the
// row.
double top_of_row(const QTextTable& table, int row)
{
    const QAbstractTextDocumentLayout& layout = *table.document()->documentLayout();
    double top = layout.documentSize().height();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        const double padding =
            format.hasProperty(QTextFormat::TableCellTopPadding) ? format.topPadding() : table.format().cellPadding();
        top = std::min(top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top() - padding);
    }
    return top - rule_overhang;
}

void add_row_breaks(std::vector<BreakPoint>& points, const QTextTable& table)
{
    const int head_rows = table.format().headerRowCount();
    // A table of heads alone has no row to break before, and asking for the top of row `head_rows`
    // would reach past its end.
    if (head_rows >= table.rows())
        return;
    const Strip heads{top_of_row(table, 0), top_of_row(table, head_rows)};
    // The first row below the heads is left out, so heads never stand alone: with one head row and
    // four rows in all, breaks fall before rows 2 and 3. Without head rows the strip `heads` has
    // height 0.
    for (int row = head_rows + 1; row < table.rows(); ++row)
        points.push_back({top_of_row(table, row), heads});
}

} // namespace

double from_mm(double millimetres)
{
    // At 96 dots per inch, 25.4 mm gives 96 and 210 mm about 794.
    return millimetres / mm_per_inch * QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

TextBlock::TextBlock(const QString& html, double width, const Typography& typography)
{
    document_.setUndoRedoEnabled(false);
    document_.setUseDesignMetrics(true);
    document_.setDocumentMargin(0);
    document_.setDefaultFont(body_font());
    // Qt applies the default style sheet only to HTML that is set afterwards, so this must come
    // before `setHtml`.
    document_.setDefaultStyleSheet(typography.style_sheet);
    document_.setHtml("<body>" + html.trimmed() + "</body>");
    add_pictures(typography);
    document_.setTextWidth(width);
    // Even an empty document measures one line, which would take up room on the page.
    height_ = document_.isEmpty() ? 0 : document_.size().height();
}

void TextBlock::add_pictures(const Typography& typography)
{
    for (const QTextFormat& format : document_.allFormats()) {
        if (!format.isImageFormat())
            continue;
        const QString name = format.toImageFormat().name();
        const auto given = typography.pictures.find(name);
        // A picture handed over wins over a file of the same name in the folder.
        const QImage picture =
            given != typography.pictures.end() ? given->second : QImage(QDir(typography.folder).filePath(name));
        if (picture.isNull())
            throw LayoutFault{QString("Das Bild \"%1\" fehlt.").arg(name)};
        document_.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
}

std::vector<BreakPoint> TextBlock::break_points() const
{
    const QAbstractTextDocumentLayout& layout = *document_.documentLayout();
    std::vector<BreakPoint> points;
    bool may_break = false;
    for (auto item = document_.rootFrame()->begin(); !item.atEnd(); ++item) {
        QTextFrame* frame = item.currentFrame();
        const QTextBlock paragraph = item.currentBlock();
        // Empty paragraphs leave `may_break` as it was, so a heading followed by a blank line
        // still holds on to what comes next.
        if (!frame && paragraph.text().isEmpty())
            continue;
        if (may_break)
            points.push_back({(frame ? layout.frameBoundingRect(frame) : layout.blockBoundingRect(paragraph)).top()});
        if (const auto* table = qobject_cast<QTextTable*>(frame))
            add_row_breaks(points, *table);
        may_break = frame || paragraph.blockFormat().headingLevel() == 0;
    }
    points.push_back({height_});
    return points;
}

void TextBlock::paint(QPainter& painter, Strip strip) const
{
    const QRectF area(0, strip.top, width(), strip.height());
    painter.save();
    // A strip from 300 to 500 lands at 0 to 200.
    painter.translate(0, -strip.top);
    painter.setClipRect(area.adjusted(-rule_overhang, -rule_overhang, rule_overhang, rule_overhang));

    QAbstractTextDocumentLayout::PaintContext context;
    // Otherwise text without a colour of its own would take that of the desktop's palette, which
    // may be light.
    context.palette.setColor(QPalette::Text, Qt::black);
    // Lines that merely touch the strip would be clipped away, yet stand in a PDF's text.
    context.clip = area.adjusted(0, 1, 0, -1);
    document_.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace kovelmar::print
