#pragma once

#include <QByteArray>
#include <QString>

namespace kovelmar {

/// The bytes as a value in a URL's query: a blank becomes "+"; "%", "+", "&", "=", "#", "?" and all that is not
/// printable ASCII become "%" and two hexadecimal digits.
QByteArray URLencode(const QByteArray& bytes);

/// What web servers and the hub expect. Table texts are decoded as Windows-1252 on reading, so "€" stays "€".
inline QByteArray utf8encode(const QString& text)
{
    return text.toUtf8();
}

/// Text from outside: UTF-8 where the bytes are valid as such (a byte order mark is dropped), else Windows-1252.
QString decode_text(QByteArrayView bytes);

} // namespace kovelmar
