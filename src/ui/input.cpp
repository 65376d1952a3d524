/*
 * Judges an entry twice. While the user types, InputValidator::validate() compares the text with
 * patterns for the beginning of a number or date, so half an entry passes. Input::complaint() then
 * judges the finished entry, and nullopt means that it can be taken.
 */
#include "ui/input.h"

#include "core/formats.h"
#include "xbase/codepage.h"

#include <QRegularExpression>

namespace kovelmar {
namespace {

// number(3, 2) gives ^[0-9]{0,3}(,[0-9]{0,2})?$, which takes an empty text, "12," and "123,45" but
// not "1234".
bool begins_number(const QString& typed, const Input& input)
{
    const QString sign = input.may_be_negative ? "-?" : "";
    const QString fraction = input.decimals > 0 ? QString("(,[0-9]{0,%1})?").arg(input.decimals) : "";
    const QString pattern = QString("^%1[0-9]{0,%2}%3$").arg(sign).arg(input.length).arg(fraction);
    return QRegularExpression(pattern).match(typed).hasMatch();
}

bool begins_date(const QString& typed)
{
    static const QRegularExpression pattern("^[0-9.]{0,10}$");
    return pattern.match(typed).hasMatch();
}

} // namespace

std::optional<QString> Input::complaint(const QString& typed) const
{
    if (kind == Kind::date && !typed.isEmpty() && !parse_date(typed))
        return QString("\"%1\" ist kein gültiges Datum. Bitte geben Sie es als TT.MM.JJJJ ein.").arg(typed);
    // Whole code points, so that a character made of two UTF-16 units is named in one piece.
    for (const char32_t code : typed.toUcs4()) {
        if (const QString character = QString::fromUcs4(&code, 1); !xbase::is_windows_1252(character))
            return QString("Das Zeichen \"%1\" kann nicht gespeichert werden. Bitte ersetzen Sie es.").arg(character);
    }
    return std::nullopt;
}

QValidator::State InputValidator::validate(QString& typed, int&) const
{
    const auto verdict = [](bool fits) { return fits ? Acceptable : Invalid; };
    switch (input.kind) {
    case Input::Kind::number:
        // Changes the text in place, so the field itself shows the comma.
        return verdict(begins_number(typed.replace('.', ','), input));
    case Input::Kind::date:
        return verdict(begins_date(typed.replace(',', '.'))); // the number pad has only the comma
    case Input::Kind::capitals:
        typed = typed.toUpper();
        break;
    case Input::Kind::text:
        break;
    }
    return verdict(input.length == 0 || typed.size() <= input.length);
}

} // namespace kovelmar
