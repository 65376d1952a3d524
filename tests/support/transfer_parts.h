#pragma once

#include <QByteArray>
#include <QVariant>

#include <functional>
#include <vector>

namespace kovelmar::test {

/// The parts of a transfer file in the order in which they stand, each with its marker, such as "###;s**".
using Parts = std::vector<std::pair<QByteArray, QByteArray>>;

Parts parts_of(const QByteArray& file);
QByteArray joined(const Parts& parts);

/// Something done to a sound file, as a disk or a hand may do it.
using Damage = std::function<void(Parts&)>;

/// The type byte of the part's first field has one bit changed.
Damage retyped(const char* marker);
/// The first row of the part's table holds another value.
Damage changed(const char* marker, const QString& field, const QVariant& value);
/// The part stands before another.
Damage moved(const char* marker, const char* before);
/// The part stands twice.
Damage doubled(const char* marker);
/// The record count of the part's table header (bytes 4 to 7) is `delta` off.
Damage recounted(const char* marker, int delta);
/// The header length that the part's table header gives (bytes 8 and 9) is `delta` off.
Damage header_resized(const char* marker, int delta);

QByteArray damaged(const QByteArray& file, const Damage& damage);

} // namespace kovelmar::test
