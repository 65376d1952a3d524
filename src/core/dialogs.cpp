#include "core/dialogs.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kovelmar {

QString with_extension_of(const QString& filter, const QString& path)
{
    static const QRegularExpression first_extension(R"(\*(\.\w+))");
    const QRegularExpressionMatch extension = first_extension.match(filter);
    if (!extension.hasMatch() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + extension.captured(1);
}

} // namespace kovelmar
