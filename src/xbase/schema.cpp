/*
 * Decides whether a value fits a field, by a trial encoding for most types, and finds fields and
 * tags by a linear search over their names.
 */
#include "xbase/schema.h"

#include "xbase/codepage.h"
#include "xbase/format/field_codec.h"

#include <algorithm>

namespace kovelmar::xbase {

bool Field::fits(const QVariant& value) const
{
    if (type == FieldType::character || type == FieldType::memo) {
        const QString text = value.toString();
        // Only white space may lie beyond the width: with a width of 3, "abc  " fits and "abcd"
        // does not.
        return is_windows_1252(text) && (type == FieldType::memo || text.mid(width).trimmed().isEmpty());
    }
    // Dates and the like may leave `width` at 0, so the buffer is sized from the normalized field.
    std::vector<char> bytes(normalized(*this).width);
    return !encode(*this, value, bytes);
}

std::optional<int> Schema::index_of(const QString& field) const
{
    const auto found = std::ranges::find_if(
        fields, [&](const Field& candidate) { return candidate.name.compare(field, Qt::CaseInsensitive) == 0; });
    return found == fields.end() ? std::nullopt : std::optional<int>(found - fields.begin());
}

bool Schema::has_tag(const QString& name) const
{
    return std::ranges::any_of(tags, [&](const Tag& tag) { return tag.name.compare(name, Qt::CaseInsensitive) == 0; });
}

Schema Schema::without(const QStringList& names) const
{
    Schema rest = *this;
    std::erase_if(rest.fields, [&](const Field& field) { return names.contains(field.name, Qt::CaseInsensitive); });
    return rest;
}

} // namespace kovelmar::xbase
