/*
 * Shows the help pages from the "hilfe" folder in a browser widget with buttons for going back and
 * forward, printing and closing. The history signal of the browser keeps the two arrows up to
 * date, and a missing page is replaced by a short notice.
 */
#include "settings/help_window.h"

#include "core/club.h"
#include "ui/layout.h"
#include "ui/printing.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPrinter>

namespace kovelmar::settings {

HelpBrowser::HelpBrowser(QWidget& parent) : QTextBrowser(&parent)
{
    constexpr int page_margin = 18;
    setObjectName("OleControl1");
    setOpenExternalLinks(true);
    document()->setDocumentMargin(page_margin);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    // Other resources, such as pictures, may be missing without a notice.
    if (resource.isValid() || type != QTextDocument::HtmlResource)
        return resource;
    return "<p>Die Hilfeseite " + name.fileName().toHtmlEscaped() + " wurde nicht gefunden.</p>";
}

HelpWindow::HelpWindow(Desk& desk, const QString& page)
    : uni_form(desk, "hilfe", desk.club.basics().club.trimmed() + " - Hilfe")
{
    // A modal window shuts out all windows but its own.
    setParent(QApplication::activeModalWidget(), Qt::Window);

    constexpr double reading_size = 1.15;
    QFont reading = font();
    // QFontInfo gives a size in points even when the font was set in pixels, where the font's own
    // point size would be -1.
    reading.setPointSizeF(QFontInfo(reading).pointSizeF() * reading_size);
    browser_.setFont(reading);

    cmbback_.setToolTip("Zurück");
    cmbforward_.setToolTip("Vorwärts");
    close_.setToolTip("Hilfe schließen");
    set_content(column({row({cmbback_, cmbforward_, stretch, print_, close_}), grow(browser_)}));
    set_design_size(760, 620);

    // Connected before the first page loads; the direct call below sets the buttons for the start.
    on(browser_, &QTextBrowser::historyChanged, [this] { show_history(); });
    browser_.setSource(
        QUrl::fromLocalFile(club().data().startpath() + "hilfe/" + (page.isEmpty() ? "index.html" : page)));
    show_history();
    browser_.setFocus();
}

void HelpWindow::show_history()
{
    cmbback_.setEnabled(browser_.isBackwardAvailable());
    cmbforward_.setEnabled(browser_.isForwardAvailable());
}

void HelpWindow::print_page()
{
    QPrinter printer(QPrinter::HighResolution);
    // The choice of a printer is offered only if there is one, and cancelling it prints nothing.
    if (has_printer(*this) && desk().printers->choose(printer, this))
        browser_.print(&printer);
}

} // namespace kovelmar::settings
