#include "core/formats.h"

#include "engine/rounding.h"

#include <QRegularExpression>

#include <algorithm>

namespace kovelmar {
namespace {

QRegularExpressionMatch match(const QRegularExpression& pattern, QStringView text)
{
    return pattern.match(text.trimmed().toString());
}

template <class Value>
std::optional<Value> if_valid(const Value& value)
{
    return value.isValid() ? std::optional(value) : std::nullopt;
}

} // namespace

QString format_number(double value, int decimals)
{
    return format_number_with_point(value, decimals).replace('.', ',');
}

QString format_number_with_point(double value, int decimals)
{
    return QString::number(rounded(value, decimals), 'f', std::max(decimals, 0));
}

QString format_date(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QString format_time_with_seconds(QTime time)
{
    return time.toString(u"HH:mm:ss");
}

QString format_date_time(const QDateTime& moment)
{
    return moment.toString(u"dd.MM.yyyy HH:mm:ss");
}

std::optional<double> parse_number(QStringView text)
{
    static const QRegularExpression pattern(R"(^[+-]?(\d{1,15}([.,]\d*)?|[.,]\d+)$)");
    const auto found = match(pattern, text);
    if (!found.hasMatch())
        return std::nullopt;
    return found.captured().replace(',', '.').toDouble();
}

std::optional<int> parse_integer(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int leading_integer(QStringView text)
{
    static const QRegularExpression pattern(R"(^[+-]?\d+)");
    return match(pattern, text).captured().toInt();
}

std::optional<QDate> parse_date(QStringView text)
{
    static const QRegularExpression pattern(R"(^(\d\d?)\.(\d\d?)\.(\d\d|\d{4})$)");
    const auto found = match(pattern, text);
    int year = found.captured(3).toInt();
    if (found.capturedLength(3) == 2)
        year += year < 70 ? 2000 : 1900;
    return if_valid(QDate(year, found.captured(2).toInt(), found.captured(1).toInt()));
}

std::optional<QTime> parse_time(QStringView text)
{
    static const QRegularExpression pattern(R"(^(\d\d?):(\d\d)(?::(\d\d))?$)");
    const auto found = match(pattern, text);
    if (!found.hasMatch())
        return std::nullopt;
    return if_valid(QTime(found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt()));
}

std::optional<QDateTime> parse_date_time(QStringView text)
{
    text = text.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const auto date = parse_date(blank < 0 ? text : text.first(blank));
    const auto time = blank < 0 ? QTime(0, 0) : parse_time(text.sliced(blank));
    if (!date || !time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

} // namespace kovelmar
