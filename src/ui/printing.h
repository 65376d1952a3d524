#pragma once

#include "print/report.h"

namespace kovelmar {

class Club;
class uni_form;

enum class PrintTo {
    preview,                 ///< from which the director may print or save a PDF; play goes on meanwhile
    preview_stopping_timers, ///< the same with the polling timers held, as its caption says
    printer,                 ///< after the print dialog
    default_printer,         ///< without a dialog
    preview_then_printer,
};

/// Where layouts are looked for.
QStringList layout_folders(Club& club);

/// How every window prints. Returns when the preview is closed or the printer has the job. False when the director
/// cancelled (in a preview: with Esc), or was told why nothing is printed; a run of many jobs ends there.
bool printreport(uni_form& window, print::Report report, PrintTo destination);

/// The same for finished pages and one of the two printer destinations.
bool print_pages(uni_form& window, const print::Pages& pages, PrintTo destination = PrintTo::printer);

/// Whether any printer is installed. If not, the director has been told.
bool has_printer(uni_form& window);

} // namespace kovelmar
