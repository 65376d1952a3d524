/*
 * Feeds finished pages to Qt's print preview, keeping a copy because the preview may ask for them
 * to be painted again later.
 */
#include "ui/page_view.h"

namespace kovelmar {

PageView::PageView(QWidget& parent) : QPrintPreviewWidget(&printer, &parent)
{
    setObjectName("pages");
    connect(this, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        if (pages_ && !pages_->print(*target))
            qWarning("The pages cannot be painted for the preview");
    });
}

void PageView::show_pages(const print::Pages& pages)
{
    pages_ = pages;
    // `updatePreview` starts the painting, so the printer needs the page setup first.
    pages.set_up(printer);
    updatePreview();
}

} // namespace kovelmar
