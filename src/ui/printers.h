#pragma once

#include <memory>

class QPrinter;
class QWidget;

namespace kovelmar {

/// The machine's printers, behind an interface so that tests can catch what is printed.
class Printers {
public:
    virtual ~Printers() = default;

    virtual bool any_installed() const = 0;
    /// Lets the director set `printer` up in the print dialog; false when that is cancelled.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
    /// Points `printer` at the default printer, without asking.
    virtual void take_default(QPrinter& printer) = 0;
};

std::shared_ptr<Printers> system_printers();

} // namespace kovelmar
