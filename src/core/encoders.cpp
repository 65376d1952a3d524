#include "core/encoders.h"

namespace kovelmar {

QByteArray URLencode(const QByteArray& bytes)
{
    const QByteArray unchanged = R"( !"$'()*,/:;<>@[\]^`{|})";
    return bytes.toPercentEncoding(unchanged).replace(' ', '+');
}

} // namespace kovelmar
