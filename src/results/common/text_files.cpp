/*
 * Fits numbers into a fixed width, joins lines into one text and writes such a text into the data
 * folder, turning a failed write into a notice and an empty result.
 */
#include "results/common/text_files.h"

#include "core/club.h"
#include "core/formats.h"
#include "platform/file.h"
#include "xbase/codepage.h"

namespace kovelmar::results {

QString fitted_number(double value, int width, int decimals, DecimalMark mark)
{
    // Formats the full value anew at each step, so it is rounded once and not digit by digit:
    // 12.34 in width 4 is tried as 12.34, then as 12.3.
    for (; decimals >= 0; --decimals) {
        QString text =
            mark == DecimalMark::point ? format_number_with_point(value, decimals) : format_number(value, decimals);
        if (text.size() <= width)
            return text;
    }
    // Even without decimals the number is too long: 12345 in width 4 gives four asterisks.
    return {width, '*'};
}

QString joined_lines(const QStringList& lines)
{
    // The last line gets its CR LF from the appended one, as join only puts it between lines.
    return lines.join("\r\n") + "\r\n";
}

std::optional<QString> write_text_file(Club& club, const QString& name, const QString& text)
{
    const QString path = club.data().datapath() + name;
    try {
        platform::write_file_atomically(path, xbase::to_windows_1252(text));
        return path;
    } catch (const platform::FileError&) {
        club.dialogs().notice("Kann Datei nicht erstellen");
        return std::nullopt;
    }
}

} // namespace kovelmar::results
