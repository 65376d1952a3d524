/*
 * Implements the printer interface with Qt's view of the printers installed on the system.
 */
#include "ui/printers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kovelmar {
namespace {

class SystemPrinters : public Printers {
public:
    bool any_installed() const override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

    bool choose(QPrinter& printer, QWidget* parent) override
    {
        // The dialog writes the director's choices into `printer`, which the caller then prints
        // on.
        return QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
    }

    void take_default(QPrinter& printer) override
    {
        // Without a default printer, `printer` stays as it was passed in.
        if (const QString name = QPrinterInfo::defaultPrinterName(); !name.isEmpty())
            printer.setPrinterName(name);
    }
};

} // namespace

std::shared_ptr<Printers> system_printers()
{
    return std::make_shared<SystemPrinters>();
}

} // namespace kovelmar
