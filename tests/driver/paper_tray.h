#pragma once

#include "ui/desk.h"
#include "ui/printers.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kovelmar::test {

/// Printers that show no dialog and print every job into a PDF file.
class PaperTray : public Printers {
public:
    /// Takes the place of the desk's printers, and lives as long as the desk.
    static PaperTray& put_on(Desk& desk);

    bool installed = true;
    bool cancels = false; ///< what the director does in the print dialog
    int dialogs_shown = 0;
    QStringList jobs; ///< the PDF files, oldest first

    /// The text of the newest job, as `pdf_text` reads it.
    QString last_text() const;

    bool any_installed() const override { return installed; }
    bool choose(QPrinter& printer, QWidget* parent) override;
    void take_default(QPrinter& printer) override;

private:
    QTemporaryDir folder_;
};

/// A script for `Stage::when_modal("prpreview", ...)`: prints what the preview shows and closes it.
void print_from_preview();

} // namespace kovelmar::test
