#pragma once

#include <QString>

/// Players' names, which are stored as "Surname, given names".
namespace kovelmar::setup {

struct NameParts {
    QString surname;
    QString given;

    QString joined() const { return given.isEmpty() ? surname : surname + ", " + given; }
};

/// Splits at the first comma. Without one, the word before the first blank is the given name.
NameParts name_parts(const QString& name);

/// "Hans Meier" as "Meier, Hans". A name with a comma, or of one word, stays as it is.
QString surname_first(const QString& name);

/// "hans meier" and "meier,hans" as "Meier, Hans".
QString tidy_name(const QString& typed);

/// The surname and six letters of the given name, as the partnership list shows them.
QString short_name(const QString& name);

/// Equal for two names exactly when `same_text` holds for them.
inline QString name_key(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

/// The standard code of four characters, with umlauts as their plain vowels. Empty for a text without letters.
QString soundex(const QString& word);

/// Whether two names are spellings of one: the surnames sound alike, and so do the given names.
bool sound_alike(const QString& a, const QString& b);

/// The given name without "Dr. " and "Prof. ".
QString given_name(const QString& name);

} // namespace kovelmar::setup
