#pragma once

#include <QString>

namespace kovelmar {

/// How stored names and codes are looked up: case does not matter, and "Schweizer" is found by "schweiz".
inline bool begins_with(const QString& stored, const QString& sought)
{
    return stored.startsWith(sought, Qt::CaseInsensitive);
}

/// Whether two texts are the same as a whole, apart from case and blanks at either end.
inline bool same_text(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

/// Keys compare in the order of a German dictionary: without case, "Ä" as "A", "ß" as "ss".
QString collation_key(const QString& text);

/// The order of `collation_key`. Sort long lists by their keys instead.
inline bool collates_before(const QString& a, const QString& b)
{
    return collation_key(a) < collation_key(b);
}

} // namespace kovelmar
