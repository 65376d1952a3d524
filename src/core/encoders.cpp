/*
 * Encodes bytes for URLs and decodes text of unknown encoding, trying UTF-8 before Windows-1252.
 */
#include "core/encoders.h"

#include "xbase/codepage.h"

#include <QStringDecoder>

namespace kovelmar {

QByteArray URLencode(const QByteArray& bytes)
{
    const QByteArray unchanged = R"( !"$'()*,/:;<>@[\]^`{|})";
    // A real plus is already "%2B" here, so "a b+c" becomes "a+b%2Bc".
    return bytes.toPercentEncoding(unchanged).replace(' ', '+');
}

QString decode_text(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? xbase::from_windows_1252(bytes) : text;
}

} // namespace kovelmar
