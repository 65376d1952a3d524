/*
 * Turns a report into pages and sends them to a preview or a printer. `printreport` renders first,
 * so a layout that fails is reported before a window or print dialog opens. Both printer
 * destinations end in `print_pages`, which can also be called directly with finished pages.
 */
#include "ui/printing.h"

#include "core/club.h"
#include "ui/printers.h"
#include "ui/prpreview.h"

#include <QPrinter>

namespace kovelmar {
namespace {

bool preview(uni_form& window, const print::Pages& pages, const QString& caption = "Druckvorschau")
{
    prpreview oprpreview(window.desk(), caption, pages);
    oprpreview.run_modal();
    // Printing from within the preview does not count here; only leaving it with Esc makes this
    // false.
    return !oprpreview.escaped();
}

} // namespace

QStringList layout_folders(Club& club)
{
    return {club.data().datapath(), club.data().startpath() + "reports"};
}

bool printreport(uni_form& window, print::Report report, PrintTo destination)
{
    Club& club = window.club();
    // `report` is the function's own copy, so the club's name does not end up in the caller's
    // values.
    report.values["club"] = club.basics().club;
    const print::Rendered rendered = print::render(report, layout_folders(club));
    if (const auto* failure = std::get_if<print::Failure>(&rendered)) {
        window.dialogs().tell(failure->message, Icon::warning);
        return false;
    }

    const auto& pages = std::get<print::Pages>(rendered);
    switch (destination) {
    case PrintTo::preview:
        return preview(window, pages);
    case PrintTo::preview_stopping_timers: {
        // The guard lasts until the modal preview has returned, and timers that skip when busy
        // leave out their ticks for that long.
        const BusyGuard timers_held(club);
        return preview(window, pages, "Druckvorschau (ALLE TIMER ANGEHALTEN!)");
    }
    case PrintTo::preview_then_printer:
        // However the preview is closed, the print dialog follows, and its outcome is the result.
        preview(window, pages);
        return print_pages(window, pages);
    default:
        return print_pages(window, pages, destination);
    }
}

bool has_printer(uni_form& window)
{
    if (window.desk().printers->any_installed())
        return true;
    window.dialogs().tell("Wenn kein Drucker im System installiert ist, kann nicht gedruckt werden.");
    return false;
}

bool print_pages(uni_form& window, const print::Pages& pages, PrintTo destination)
{
    if (!has_printer(window))
        return false;
    Printers& printers = *window.desk().printers;
    QPrinter printer(QPrinter::HighResolution);
    if (destination == PrintTo::default_printer)
        printers.take_default(printer);
    // The page setup is applied after the default printer is chosen but before the dialog, so that
    // the dialog opens with it.
    pages.set_up(printer);
    if (destination != PrintTo::default_printer && !printers.choose(printer, &window))
        return false;
    if (pages.print(printer))
        return true;
    window.dialogs().tell("Der Drucker hat den Auftrag nicht angenommen.", Icon::warning);
    return false;
}

} // namespace kovelmar
