/*
 * Turns a club-point list into an HTML table and writes it as a file into the data folder.
 * write_cpliste chooses which tournaments get a column, page_lines builds the text from them, and
 * the result is encoded as Windows-1252 before it is written.
 */
#include "results/year/cpliste.h"

#include "core/club.h"
#include "core/formats.h"
#include "platform/file.h"
#include "xbase/codepage.h"

#include <span>

namespace kovelmar::results {
namespace {

// The page's style aligns cells to the right, so text cells override it here. Names are escaped
// because a "<" or "&" in them would otherwise be read as markup.
QString left_cell(const QString& text)
{
    return "<td style='text-align:left;'>" + text.toHtmlEscaped() + "</td>";
}

// One decimal is used while the text fits into four characters, as 12.5 does. 123.4 needs five and
// gets format_number's default form.
QString average_text(double average)
{
    constexpr int width = 4;
    const QString text = format_number(average, 1);
    return text.size() <= width ? text : format_number(average);
}

QStringList page_lines(const ClubPointList& list, std::span<const TurnierRow> columns)
{
    QStringList lines{
        "<html><head>",
        "<style type='text/css'><!-- td {border:solid 1px grey; text-align:right;} --></style>",
        "</head><body>",
        QString("<h2>CP-Liste für den Zeitraum vom %1 bis zum %2</h2>")
            .arg(format_date(list.period.mindatum), format_date(list.period.maxdatum)),
        "<table style='border-collapse:collapse;'>",
    };

    // The headings have to keep the order in which the loop below writes the cells: name, number,
    // count, sum, average, then the tournaments.
    lines << "<tr>" << left_cell("Name") << left_cell("DBV") << "<td>Zahl</td>"
          << "<td>Sum.</td>"
          << "<td>Schnitt</td>";
    for (const TurnierRow& tournament : columns)
        lines << QString("<td>%1</td>").arg(tournament.id);
    lines << "</tr>";

    for (const ClubPointLine& line : list.db_cps) {
        lines << "<tr>" << left_cell(line.name);
        for (const int number : {line.dbv_nr, line.zahl, line.summe})
            lines << QString("<td >%1</td>").arg(number);
        lines << "<td >" + average_text(line.avgcps()) + "</td>";
        for (const TurnierRow& tournament : columns)
            lines << "<td>" + line.column_text(tournament.id) + "</td>";
        lines << "</tr>";
    }
    return lines << "</table>";
}

} // namespace

std::optional<QString> write_cpliste(Club& club, const ClubPointList& list, ListDetail detail)
{
    // For sums alone the span has length 0, which drops the tournament headings and their cells
    // together, with no second test in page_lines.
    const std::span<const TurnierRow> columns(list.cu_ids.data(),
                                              detail == ListDetail::complete ? list.cu_ids.size() : 0);
    const QString path = club.data().datapath() + "cpliste.html";
    try {
        platform::write_file_atomically(path,
                                        xbase::to_windows_1252(page_lines(list, columns).join("\r\n").append("\r\n")));
    } catch (const platform::FileError&) {
        club.dialogs().notice("cpliste.html kann nicht erstellt werden");
        // Returning nothing keeps the callers from opening or announcing a page that was not
        // written.
        return std::nullopt;
    }
    return path;
}

} // namespace kovelmar::results
