#include "xbase/format/field_codec.h"

#include "xbase/codepage.h"

#include <QDateTime>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace kovelmar::xbase {
namespace {

using Failure = std::optional<ErrorCode>;

constexpr int binary_width = 4;
constexpr int date_width = 8;
constexpr int last_year = 9999;

/// How a field is stored: a memo's block number is binary in newer tables and digits in older ones.
FieldType storage_type(const Field& field)
{
    constexpr auto floating = static_cast<FieldType>('F');
    if (field.type == FieldType::memo)
        return field.width == binary_width ? FieldType::integer : FieldType::numeric;
    return field.type == floating ? FieldType::numeric : field.type;
}

QByteArrayView without_padding(QByteArrayView bytes)
{
    const char* end = bytes.end();
    while (end != bytes.begin() && (end[-1] == ' ' || end[-1] == '\0'))
        --end;
    return {bytes.begin(), end};
}

QVariant decode_number(QByteArrayView bytes)
{
    const char* first = bytes.begin();
    while (first != bytes.end() && (*first == ' ' || *first == '+'))
        ++first;
    double number = 0;
    const bool parsed = std::from_chars(first, bytes.end(), number).ec == std::errc();
    return parsed && std::isfinite(number) ? QVariant(number) : QVariant();
}

QDate decode_date(QByteArrayView bytes)
{
    int digits = 0;
    std::from_chars(bytes.begin(), bytes.end(), digits);
    return {digits / 10000, digits / 100 % 100, digits % 100};
}

QDateTime decode_datetime(QByteArrayView bytes)
{
    const QDate day = QDate::fromJulianDay(qFromLittleEndian<qint32>(bytes.data()));
    if (day.year() < 1 || day.year() > last_year)
        return {};
    return {day, QTime::fromMSecsSinceStartOfDay(qFromLittleEndian<qint32>(bytes.data() + binary_width))};
}

/// Halves go away from zero, also those that binary fractions just miss.
double units_of(double number, int decimals)
{
    constexpr double slack = 1e-7;
    double scale = 1;
    while (decimals-- > 0)
        scale *= 10;
    return std::round(number * scale + std::copysign(slack, number));
}

/// Writes from the right. False when the room runs out.
bool print_number(double number, int decimals, std::span<char> bytes)
{
    constexpr double most_units = 9e18;
    const double units = units_of(number, decimals);
    if (!(std::abs(units) < most_units))
        return false;

    std::size_t room = bytes.size();
    const auto put = [&](char character) { return room > 0 && (bytes[--room] = character, true); };
    auto rest = static_cast<std::uint64_t>(std::abs(units));
    for (int place = 0; place <= decimals || rest > 0; ++place, rest /= 10) {
        if (place == decimals && decimals > 0 && !put('.'))
            return false;
        if (!put(static_cast<char>('0' + rest % 10)))
            return false;
    }
    if (units < 0 && !put('-'))
        return false;
    std::fill_n(bytes.data(), room, ' ');
    return true;
}

Failure encode_number(double number, int decimals, std::span<char> bytes)
{
    for (; decimals >= 0; --decimals) {
        if (print_number(number, decimals, bytes))
            return std::nullopt;
    }
    return ErrorCode::numeric_overflow;
}

Failure encode_integer(double number, std::span<char> bytes)
{
    const double whole = units_of(number, 0);
    if (!(std::abs(whole) <= std::numeric_limits<qint32>::max()))
        return ErrorCode::numeric_overflow;
    qToLittleEndian(static_cast<qint32>(whole), bytes.data());
    return std::nullopt;
}

void encode_text(const QString& text, std::span<char> bytes)
{
    std::ranges::copy(to_windows_1252(QStringView(text).left(std::ssize(bytes))), bytes.data());
}

Failure encode_date(QDate day, std::span<char> bytes)
{
    if (day.year() < 0 || day.year() > last_year)
        return ErrorCode::numeric_overflow;
    if (day.isValid())
        encode_text(QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()), bytes);
    return std::nullopt;
}

void encode_datetime(const QDateTime& moment, std::span<char> bytes)
{
    if (!moment.isValid())
        return;
    const QDateTime local = moment.toLocalTime();
    qToLittleEndian(static_cast<qint32>(local.date().toJulianDay()), bytes.data());
    qToLittleEndian<qint32>(local.time().msecsSinceStartOfDay(), bytes.data() + binary_width);
}

} // namespace

Field normalized(Field field)
{
    field.name = field.name.toLower();
    if (field.type == FieldType::logical)
        field.width = 1;
    else if (field.type == FieldType::integer || field.type == FieldType::memo)
        field.width = binary_width;
    else if (field.type == FieldType::date || field.type == FieldType::datetime)
        field.width = date_width;
    return field;
}

QVariant decode(const Field& field, QByteArrayView bytes)
{
    switch (storage_type(field)) {
    case FieldType::character:
        return from_windows_1252(without_padding(bytes));
    case FieldType::numeric:
        return decode_number(bytes);
    case FieldType::integer:
        return qFromLittleEndian<qint32>(bytes.data());
    case FieldType::logical:
        return bytes[0] == 'T' || bytes[0] == 't' || bytes[0] == 'Y' || bytes[0] == 'y';
    case FieldType::date:
        return decode_date(bytes);
    case FieldType::datetime:
        return decode_datetime(bytes);
    default:
        return {};
    }
}

Failure encode(const Field& field, const QVariant& value, std::span<char> bytes)
{
    std::ranges::fill(bytes, blank_byte(field));
    if (value.isNull())
        return std::nullopt;

    switch (const FieldType type = storage_type(field)) {
    case FieldType::character:
        encode_text(value.toString(), bytes);
        return std::nullopt;
    case FieldType::numeric:
    case FieldType::integer: {
        bool is_number = false;
        const double number = value.toDouble(&is_number);
        if (!is_number)
            return value == QString() ? Failure() : ErrorCode::type_mismatch;
        return type == FieldType::integer ? encode_integer(number, bytes)
                                          : encode_number(number, field.decimals, bytes);
    }
    case FieldType::logical:
        bytes[0] = value.toBool() ? 'T' : 'F';
        return std::nullopt;
    case FieldType::date:
        return value.canConvert<QDate>() ? encode_date(value.toDate(), bytes) : ErrorCode::type_mismatch;
    case FieldType::datetime:
        encode_datetime(value.toDateTime(), bytes);
        return value.canConvert<QDateTime>() ? Failure() : ErrorCode::type_mismatch;
    default:
        return ErrorCode::type_mismatch;
    }
}

char blank_byte(const Field& field)
{
    constexpr std::string_view binary_types = "ITYB0GW";
    return binary_types.find(static_cast<char>(storage_type(field))) == binary_types.npos ? ' ' : '\0';
}

} // namespace kovelmar::xbase
