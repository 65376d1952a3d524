/*
 * Puts finished pages on a printer or into a PDF. set_up gives the printer the paper, print picks
 * the pages with chosen_pages and sets one scale from layout units to dots, and paint draws the
 * frames and texts of a page. write_pdf takes the same path with a printer of its own. Copies of a
 * Pages share one constant page list.
 */
#include "print/pages.h"

#include "print/pagination.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace kovelmar::print {
namespace {

constexpr double frame_width = 0.8;

void paint(QPainter& painter, const Page& page)
{
    for (const Page::Frame& frame : page.frames) {
        painter.setPen(QPen(frame.style == Qt::SolidLine ? Qt::black : Qt::darkGray, frame_width, frame.style));
        painter.drawRect(frame.area);
    }
    for (const Page::Text& text : page.texts) {
        painter.save();
        // The turning is given in page coordinates, so it has to be applied before the origin
        // moves to the text's corner.
        painter.setTransform(text.turning, true);
        painter.translate(text.corner);
        painter.scale(text.scale, text.scale);
        text.block->paint(painter, text.strip);
        painter.restore();
    }
}

} // namespace

Pages::Pages(QString title, QSizeF paper, std::vector<Page> pages)
    : title_(std::move(title)), paper_(paper), pages_(std::make_shared<const std::vector<Page>>(std::move(pages)))
{
}

int Pages::count() const
{
    return static_cast<int>(pages_->size());
}

void Pages::set_up(QPrinter& printer) const
{
    const bool landscape = paper_.width() > paper_.height();
    printer.setDocName(title_);
    printer.setCreator("Kovelmar");
    // The size is passed upright and the orientation apart: 297 by 210 becomes 210 by 297 with
    // Landscape.
    printer.setPageSize(QPageSize(landscape ? paper_.transposed() : paper_, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Page coordinates count from the paper's corner and already include the margins, so the
    // printer must not add its own.
    printer.setFullPage(true);
}

std::vector<int> Pages::chosen_pages(const QPrinter& printer) const
{
    const QPageRanges ranges = printer.pageRanges();
    // Where the printer cannot repeat pages itself, the list does. Two copies of pages 2 to 3 give
    // the indices 1, 2, 1, 2.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<int> chosen;
    for (int copy = 0; copy < copies; ++copy) {
        for (int index = 0; index < count(); ++index) {
            if (ranges.isEmpty() || ranges.contains(index + 1))
                chosen.push_back(index);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    return chosen;
}

bool Pages::print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF sheet = printer.paperRect(QPrinter::Millimeter).size();
    // Never above 1, so larger paper does not enlarge: A3 on A4 gives about 0.71, A5 on A4 gives
    // 1.
    const double fit = std::min({1.0, sheet.width() / paper_.width(), sheet.height() / paper_.height()});
    const QSizeF dots = printer.paperRect(QPrinter::DevicePixel).size();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.scale(fit * dots.width() / from_mm(sheet.width()), fit * dots.height() / from_mm(sheet.height()));

    bool first = true;
    for (const int index : chosen_pages(printer)) {
        // begin has already opened the first page, so newPage is called only from the second on.
        if (!std::exchange(first, false) && !printer.newPage())
            return false;
        paint(painter, (*pages_)[index]);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool Pages::write_pdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    printer.setOutputFormat(QPrinter::PdfFormat);
    set_up(printer);
    return print(printer);
}

} // namespace kovelmar::print
