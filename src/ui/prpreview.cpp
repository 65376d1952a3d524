/*
 * Shows finished pages in a maximised window, where the director can leaf through them, print them
 * or save them as a PDF. Turning a page and each change in the view both lead to `show_position`,
 * which keeps the page label and the two arrow buttons in step.
 */
#include "ui/prpreview.h"

#include "core/dialogs.h"
#include "ui/layout.h"
#include "ui/printing.h"

#include <QBoxLayout>
#include <QDir>

#include <algorithm>

namespace kovelmar {

prpreview::prpreview(Desk& desk, const QString& caption, const print::Pages& pages)
    : uni_form(desk, "prpreview", caption), pages_(pages),
      cmbdrucken_(*this, "cmbdrucken", "Drucken", [this] { print_pages(*this, pages_); })
{
    set_content(column({row({cmbdrucken_, cmbpdf_, stretch, cmbzurueck_, lblseite_, cmbweiter_, stretch, cmbkleiner_,
                             cmbgroesser_, stretch, cmbfertig_}),
                        grow(view_)}));
    set_design_size(780, 540);
    setWindowState(Qt::WindowMaximized);

    on_key(Qt::Key_PageUp, [this] { turn(-1); });
    on_key(Qt::Key_PageDown, [this] { turn(1); });
    on_key(QKeySequence::Print, [this] { cmbdrucken_.click(); });
    on_key(Qt::Key_Escape, [this] {
        // Set before closing, so that the caller can tell Esc from other ways out once the modal
        // run ends.
        escaped_ = true;
        close();
    });
    on(view_, &QPrintPreviewWidget::previewChanged, [this] { show_position(); });
    // Comes after the connection above, so that the first `previewChanged` already fills in the
    // page label.
    view_.show_pages(pages_);
}

void prpreview::turn(int pages)
{
    // With 5 pages, one step on from page 5 gives 6 and is held at 5; one back from page 1 gives 0
    // and is held at 1. The clamp requires at least one page.
    view_.setCurrentPage(std::clamp(view_.currentPage() + pages, 1, pages_.count()));
    show_position();
}

void prpreview::show_position()
{
    const int page = view_.currentPage();
    lblseite_.setText(QString("Seite %1 von %2").arg(page).arg(pages_.count()));
    cmbzurueck_.setEnabled(page > 1);
    cmbweiter_.setEnabled(page < pages_.count());
}

void prpreview::save_pdf()
{
    const QString name = (pages_.title().isEmpty() ? "Kovelmar" : pages_.title()) + ".pdf";
    const auto path = dialogs().choose_file_to_save({"Als PDF speichern", QDir::home().filePath(name), "PDF (*.pdf)"});
    // A cancelled file dialog gives no path, and then nothing is written or reported.
    if (path && !pages_.write_pdf(*path))
        dialogs().tell("Kann Datei nicht erstellen:\n" + QDir::toNativeSeparators(*path), Icon::warning);
}

} // namespace kovelmar
