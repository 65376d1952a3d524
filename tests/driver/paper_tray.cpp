/*
 * Redirects accepted print jobs into numbered PDF files in a temporary folder and reads their text
 * back from there.
 */
#include "driver/paper_tray.h"

#include "driver/hands.h"
#include "support/pdf.h"

#include <QPrinter>

namespace kovelmar::test {

PaperTray& PaperTray::put_on(Desk& desk)
{
    const auto tray = std::make_shared<PaperTray>();
    desk.printers = tray;
    return *tray;
}

QString PaperTray::last_text() const
{
    if (jobs.isEmpty())
        throw std::runtime_error("nothing was printed");
    return pdf_text(jobs.last());
}

bool PaperTray::choose(QPrinter& printer, QWidget*)
{
    ++dialogs_shown;
    if (!cancels)
        take_default(printer);
    return !cancels;
}

void PaperTray::take_default(QPrinter& printer)
{
    // The count so far gives the number, so the first job is job1.pdf. It is listed before
    // anything is painted, and a cancelled dialog adds none.
    jobs << folder_.filePath(QString("job%1.pdf").arg(jobs.size() + 1));
    printer.setOutputFileName(jobs.last());
}

void print_from_preview()
{
    click("prpreview.cmbdrucken");
    click("prpreview.cmbfertig");
}

} // namespace kovelmar::test
