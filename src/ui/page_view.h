#pragma once

#include "print/pages.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

#include <optional>

namespace kovelmar {

namespace detail {
/// A base of its own, so that the printer is there before the widget and outlives it.
struct PreviewPrinter {
    PreviewPrinter() { printer.setOutputFormat(QPrinter::PdfFormat); }

    QPrinter printer{QPrinter::HighResolution};
};
} // namespace detail

/// Shows pages as they will be printed. It needs no printer.
class PageView : private detail::PreviewPrinter, public QPrintPreviewWidget {
public:
    explicit PageView(QWidget& parent);

    void show_pages(const print::Pages& pages);

private:
    std::optional<print::Pages> pages_;
};

} // namespace kovelmar
