#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// How numbers, dates and times are shown and typed, whatever the machine's own locale is.

namespace kovelmar {

/// "55,13": rounded commercially, with a decimal comma, without grouping, and never "-0".
QString format_number(double value, int decimals = 0);

/// "55.13": the same with a decimal point, for files that other programs read.
QString format_number_with_point(double value, int decimals);

/// "24.12.2025". Like the formats below it is empty for an empty value.
QString format_date(QDate date);

/// "19:05:30"
QString format_time_with_seconds(QTime time);

/// "24.12.2025 19:05:30"
QString format_date_time(const QDateTime& moment);

/// A whole text such as "-12,5"; a decimal point is accepted too. All parsers ignore blanks at either end.
std::optional<double> parse_number(QStringView text);

/// A whole text such as "-12".
std::optional<int> parse_integer(QStringView text);

/// The whole number that a text begins with, or 0: "60+" gives 60, "-2x" gives -2.
int leading_integer(QStringView text);

/// Day, month and year between points. A year of two digits lies between 1970 and 2069.
std::optional<QDate> parse_date(QStringView text);

/// Hours and minutes, with or without seconds.
std::optional<QTime> parse_time(QStringView text);

/// A date, with or without a blank and a time.
std::optional<QDateTime> parse_date_time(QStringView text);

} // namespace kovelmar
