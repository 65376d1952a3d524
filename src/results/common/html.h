#pragma once

#include <QStringList>

namespace kovelmar {
class Dialogs;
}

/// The pieces of the pages that a club can put on any web site. Write a page with `joined_lines` and `write_text_file`.
namespace kovelmar::results {

inline constexpr char ranking_page_name[] = "ergebnis.html";
inline constexpr char html_page_end[] = "</table></body></html>";

/// A page's lines up to and with its heading. `style` is one rule, or empty for none.
QStringList html_page_start(const QString& heading, const QString& style = {});

/// A cell that shows `text` as it stands.
QString html_cell(const QString& text);
/// Such cells side by side.
QString html_cells(const QStringList& texts);

void put_on_clipboard(const QString& text);
/// Or says where the page lies when no browser starts.
void open_in_browser(Dialogs& dialogs, const QString& path);

} // namespace kovelmar::results
