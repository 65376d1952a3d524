/*
 * Cuts a transfer file into parts, lets a damage function alter them and joins them again. A
 * part's content is the bytes before its marker, not after it. Each damage looks up its part when
 * it runs, and an unknown marker throws.
 */
#include "support/transfer_parts.h"

#include "xbase/table_file.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace kovelmar::test {
namespace {

constexpr qsizetype marker_size = 7;

Parts::iterator part(Parts& parts, const char* marker)
{
    const auto found = std::ranges::find(parts, QByteArray(marker), &Parts::value_type::first);
    if (found == parts.end())
        throw std::invalid_argument(marker);
    return found;
}

} // namespace

Parts parts_of(const QByteArray& file)
{
    Parts parts;
    // "abc###;s**" gives the marker "###;s**" with the content "abc", and the search goes on at
    // 10. Bytes after the last marker are dropped.
    for (qsizetype begin = 0, at = 0; (at = file.indexOf("###;", begin)) >= 0; begin = at + marker_size)
        parts.emplace_back(file.mid(at, marker_size), file.sliced(begin, at - begin));
    return parts;
}

QByteArray joined(const Parts& parts)
{
    QByteArray file;
    for (const auto& [marker, content] : parts)
        file += content + marker;
    return file;
}

Damage retyped(const char* marker)
{
    // A 32-byte table header comes first, then the field descriptor with its 11-byte name.
    constexpr int first_type_byte = 32 + 11;
    return [=](Parts& parts) { part(parts, marker)->second[first_type_byte] ^= 0x20; };
}

Damage changed(const char* marker, const QString& field, const QVariant& value)
{
    return [=](Parts& parts) {
        QByteArray& content = part(parts, marker)->second;
        const auto table = xbase::TableFile::from_bytes(content);
        table->set(1, field, value);
        content = table->to_bytes();
    };
}

Damage moved(const char* marker, const char* before)
{
    return [=](Parts& parts) {
        const auto taken = *part(parts, marker);
        // Erasing invalidates iterators, hence the copy above and the fresh search for `before`
        // below.
        parts.erase(part(parts, marker));
        parts.insert(part(parts, before), taken);
    };
}

Damage doubled(const char* marker)
{
    return [=](Parts& parts) { parts.insert(part(parts, marker), *part(parts, marker)); };
}

Damage recounted(const char* marker, int delta)
{
    return [=](Parts& parts) {
        char* count = part(parts, marker)->second.data() + 4;
        qToLittleEndian(qFromLittleEndian<qint32>(count) + delta, count);
    };
}

Damage header_resized(const char* marker, int delta)
{
    return [=](Parts& parts) {
        char* size = part(parts, marker)->second.data() + 8;
        // The sum is an int; without the cast, four bytes would be written and bytes 10 and 11
        // spoilt.
        qToLittleEndian(static_cast<qint16>(qFromLittleEndian<qint16>(size) + delta), size);
    };
}

QByteArray damaged(const QByteArray& file, const Damage& damage)
{
    Parts parts = parts_of(file);
    damage(parts);
    return joined(parts);
}

} // namespace kovelmar::test
