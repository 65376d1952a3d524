/*
 * Compiles a tag's expression into terms, each a field's place in the record and a way to turn its
 * bytes into key bytes, and then makes the keys. compile() splits the expression, compile_term()
 * matches each part with a field, and keys_of() runs write_term() for each term of each record. A
 * number that stands alone is recoded so that plain byte comparison puts it in order.
 */
#include "xbase/format/index_key.h"

#include "xbase/codepage.h"
#include "xbase/format/field_codec.h"
#include "xbase/format/header.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <bit>

namespace kovelmar::xbase {
namespace {

constexpr int longest_key = 240;
constexpr int default_digits = 10;

/// Days count as their Julian number, and a time as a fraction of its day.
double number_of(const QVariant& value)
{
    constexpr double day_ms = 86'400'000;
    // An invalid date becomes 0. Noon adds 0.5 to its day's number.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? static_cast<double>(value.toDate().toJulianDay()) : 0;
    if (value.typeId() == QMetaType::QDateTime)
        return number_of(value.toDateTime().date()) + value.toDateTime().time().msecsSinceStartOfDay() / day_ms;
    return value.toDouble();
}

// Recodes a double so that unsigned comparison gives numeric order. Positive numbers get the sign
// bit; negative ones are inverted, because their bits grow with their magnitude. The keys of -2,
// -1 and 1 begin with 0x3FFF, 0x400F and 0xBFF0. Zero of either sign gives the same key.
quint64 sortable(double number)
{
    constexpr quint64 sign = 1ULL << 63;
    const auto bits = std::bit_cast<quint64>(number);
    return number < 0 ? ~bits : bits | sign;
}

// Keeps one byte for each character, so that the result fits the term's size. A letter whose
// capital lies outside Windows-1252 stays as it is, such as the micro sign, whose capital is
// Greek.
QByteArray upper_case(QByteArrayView bytes)
{
    QString text = from_windows_1252(bytes);
    for (QChar& character : text) {
        if (const QChar upper = character.toUpper(); is_windows_1252({&upper, 1}))
            character = upper;
    }
    return to_windows_1252(text);
}

} // namespace

std::optional<IndexKey::Term> IndexKey::compile_term(const QString& text, const Header& header)
{
    // The (?| numbers the groups alike in all alternatives: function, field, digits, decimals. The
    // text must be in lower case without blanks, as compile() passes it.
    static const QRegularExpression syntax(
        R"(^(?|()(\w+)|(upper|dtos)\((\w+)\)|(str)\((\w+)(?:,(\d{1,2})(?:,(\d{1,2}))?)?\))$)");
    const auto match = syntax.match(text);
    const auto index = Schema{header.fields()}.index_of(match.captured(2));
    if (!match.hasMatch() || !index)
        return std::nullopt;

    const Field& field = header.fields()[*index];
    const QString function = match.captured(1);
    const auto term = [&](Form form, int size, int decimals = 0) {
        return Term{form, *index, field, header.offset_of(*index), size, decimals};
    };
    using enum FieldType;
    if (function == "str" && (field.type == numeric || field.type == integer)) {
        // str(price) gives 10 digits without decimals, str(price,8,2) gives 8 with 2 decimals.
        const int digits = match.captured(3).isEmpty() ? default_digits : match.captured(3).toInt();
        return term(Form::digits, digits, match.captured(4).toInt());
    }
    if (function == "upper" && field.type == character)
        return term(Form::upper_text, field.width);
    if (function == "dtos" && field.type == date)
        return term(Form::text, field.width);
    // Must come before the bare fields, or upper() on a number would pass for the plain number.
    if (!function.isEmpty())
        return std::nullopt;
    if (field.type == character)
        return term(Form::text, field.width);
    if (field.type == integer)
        return term(Form::integer, sizeof(qint32));
    if (field.type == numeric || field.type == date || field.type == datetime)
        return term(Form::number, sizeof(double));
    return std::nullopt;
}

std::optional<IndexKey> IndexKey::compile(const QString& expression, const Header& header)
{
    IndexKey key;
    const QStringList parts = expression.toLower().remove(' ').split('+');
    for (const QString& part : parts) {
        const auto term = compile_term(part, header);
        // Only text can be joined, so a binary number must stand alone. padding() counts on this
        // when it looks at just the first term.
        if (!term || (parts.size() > 1 && (term->form == Form::integer || term->form == Form::number)))
            return std::nullopt;
        key.terms_.push_back(*term);
    }
    return key.size() > 0 && key.size() <= longest_key ? std::optional(key) : std::nullopt;
}

int IndexKey::size() const
{
    int size = 0;
    for (const Term& term : terms_)
        size += term.size;
    return size;
}

char IndexKey::padding() const
{
    const Form form = terms_.front().form;
    return form == Form::integer || form == Form::number ? '\0' : ' ';
}

bool IndexKey::uses(int field) const
{
    return std::ranges::count(terms_, field, &Term::index) > 0;
}

void IndexKey::write_term(const Term& term, QByteArrayView bytes, char* key)
{
    switch (term.form) {
    case Form::text:
        std::ranges::copy(bytes, key);
        break;
    case Form::upper_text:
        std::ranges::copy(upper_case(bytes), key);
        break;
    case Form::digits: {
        const Field digits{{}, FieldType::numeric, term.size, term.decimals};
        // If encode() reports trouble, asterisks fill the term, so that the key keeps its length.
        if (encode(digits, decode(term.field, bytes).toDouble(), std::span(key, term.size)))
            std::fill_n(key, term.size, '*');
        break;
    }
    case Form::integer:
        // Flips the sign bit and stores the high byte first: -1 becomes 0x7FFFFFFF and 0 becomes
        // 0x80000000.
        qToBigEndian(qFromLittleEndian<quint32>(bytes.data()) ^ (1U << 31), key);
        break;
    case Form::number:
        qToBigEndian(sortable(number_of(decode(term.field, bytes))), key);
        break;
    }
}

QByteArray IndexKey::keys_of(QByteArrayView records, int record_size) const
{
    // Left uninitialized, since the terms' sizes add up to size() and so cover each key. The
    // records must be whole and their size not 0.
    QByteArray keys(records.size() / record_size * size(), Qt::Uninitialized);
    char* key = keys.data();
    for (qsizetype record = 0; record < records.size(); record += record_size) {
        for (const Term& term : terms_) {
            write_term(term, records.sliced(record + term.offset, term.field.width), key);
            key += term.size;
        }
    }
    return keys;
}

} // namespace kovelmar::xbase
