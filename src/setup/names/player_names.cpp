/*
 * Names are split into surname and given name, and the other functions build on that split to
 * turn, tidy and compare them. The text functions return new strings and share no state.
 * `sound_alike` joins two paths: both parts go through `name_parts`, the given name also loses its
 * titles, and `soundex` codes decide.
 */
#include "setup/names/player_names.h"

#include "engine/comparison.h"

#include <string_view>

namespace kovelmar::setup {
namespace {

// The rest of the word stays as typed, so capitals inside it survive.
QString capitalised(QString word)
{
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

} // namespace

NameParts name_parts(const QString& name)
{
    const QString text = name.trimmed();
    if (const auto comma = text.indexOf(','); comma >= 0)
        return {text.left(comma).trimmed(), text.mid(comma + 1).trimmed()};
    if (const auto blank = text.indexOf(' '); blank >= 0)
        return {text.mid(blank + 1).trimmed(), text.left(blank)};
    return {text, {}};
}

QString surname_first(const QString& name)
{
    // The result contains a comma, so a second run leaves it alone.
    return name.contains(',') || !name.trimmed().contains(' ') ? name : name_parts(name).joined();
}

QString tidy_name(const QString& typed)
{
    const NameParts parts = name_parts(typed);
    return NameParts{capitalised(parts.surname), capitalised(parts.given)}.joined();
}

QString short_name(const QString& name)
{
    // The blank and six letters: "Meier, Alexander" has its comma at 5 and is cut after 5 + 1 + 7
    // = 13 characters, "Meier, Alexan". Without a comma the index is -1, which leaves the first 7
    // characters.
    constexpr int after_comma = 7;
    return name.left(name.indexOf(',') + 1 + after_comma).trimmed();
}

QString soundex(const QString& word)
{
    // A vowel (0) separates two consonants of one class; "h" and "w" (-) do not.
    constexpr std::string_view classes = "0123012-02245501262301-202";
    constexpr int length = 4;

    QString code;
    char previous = 0;
    for (const QChar letter : collation_key(word).toUpper()) {
        if (letter < u'A' || letter > u'Z')
            continue;
        const char digit = classes[letter.unicode() - u'A'];
        // The first letter stands for itself, but its class is remembered below: in "Pfister" the
        // F adds nothing after the P, and the code is P236. "Meier" and "Meyer" both give M6,
        // filled up to M600.
        if (code.isEmpty())
            code += letter;
        else if (digit > '0' && digit != previous)
            code += QLatin1Char(digit);
        if (digit != '-')
            previous = digit;
    }
    return code.isEmpty() ? code : code.leftJustified(length, '0', true);
}

bool sound_alike(const QString& a, const QString& b)
{
    // Surnames without letters never match, but two missing given names count as alike.
    const QString surname = soundex(name_parts(a).surname);
    return !surname.isEmpty() && surname == soundex(name_parts(b).surname) &&
           soundex(given_name(a)) == soundex(given_name(b));
}

QString given_name(const QString& name)
{
    return name_parts(name).given.remove("Dr. ").remove("Prof. ").trimmed();
}

} // namespace kovelmar::setup
