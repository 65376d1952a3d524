/*
 * Turns one line of a semicolon-separated member list into a player row. The line is split into
 * values, the columns are picked by position and cut to their width, and the name is reduced to
 * letters that the table can store.
 */
#include "settings/member_list.h"

#include "core/formats.h"
#include "xbase/codepage.h"

#include <QStringList>

#include <algorithm>

namespace kovelmar::settings {
namespace {

struct Column {
    int position;
    int width;
};

constexpr Column member_number{0, 11};
constexpr Column surname{1, 30};
constexpr Column first_name{2, 30};
constexpr Column title{3, 10};
constexpr Column collector{4, 1};
constexpr Column salutation{5, 10};
constexpr Column membership{8, 1};

/// A value that begins with a double quote may hold semicolons up to the closing one.
QStringList split_values(QStringView line)
{
    QStringList values;
    // The `<=` keeps an empty last value: "12;" gives "12" and "". A line of no characters gives
    // one empty value.
    for (qsizetype start = 0; start <= line.size();) {
        const bool quoted = line.sliced(start).startsWith(u'"');
        // For `"Meyer;A";B` the search for the semicolon starts at the closing quote, giving
        // `Meyer;A` and `B`. A quote that is never closed leaves -1, and the value ends at the
        // next semicolon.
        const qsizetype closing_quote = quoted ? line.indexOf(u'"', start + 1) : -1;
        qsizetype end = line.indexOf(u';', std::max(start, closing_quote));
        if (end < 0)
            end = line.size();
        values << line.sliced(start, end - start).toString().remove('"').trimmed();
        start = end + 1;
    }
    return values;
}

/// Letters that a table cannot hold lose their accents: "ř" is better stored as "r" than as "?".
QString storable(const QString& name)
{
    QString letters = name.normalized(QString::NormalizationForm_C);
    for (QChar& letter : letters) {
        // Each round takes off one accent and stops at the first letter that fits: "ế" becomes
        // "ê", not "e". A letter without canonical decomposition, such as "ł", stays as it is.
        while (!xbase::is_windows_1252({&letter, 1}) && letter.decompositionTag() == QChar::Canonical)
            letter = letter.decomposition().front();
    }
    return letters;
}

} // namespace

std::optional<SpielerRow> parse_member(QStringView line)
{
    const QStringList values = split_values(line);
    // A position past the end of a short line yields an empty string, so missing columns need no
    // check.
    const auto value = [&](Column column) { return values.value(column.position).left(column.width).trimmed(); };

    const int number = parse_integer(value(member_number)).value_or(0);
    if (number <= 0 || std::ranges::none_of(value(surname), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    return SpielerRow{
        .name = storable(value(surname) + ", " + (value(title) + ' ' + value(first_name)).trimmed()),
        .dbv_nr = number,
        .anrede = value(salutation),
        .sammler = value(collector) == "1",
        .status = value(membership) == "E" ? Membership::first_member : Membership::second_member,
    };
}

} // namespace kovelmar::settings
