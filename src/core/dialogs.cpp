/*
 * Finds a file filter's first extension and adds it to paths that have none.
 */
#include "core/dialogs.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kovelmar {

QString first_extension(const QString& filter)
{
    static const QRegularExpression extension(R"(\*\.(\w+))");
    // "*.*" does not match, which gives an empty extension and leaves the path unchanged.
    return extension.match(filter).captured(1);
}

QString with_extension_of(const QString& filter, const QString& path)
{
    const QString extension = first_extension(filter);
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + '.' + extension;
}

} // namespace kovelmar
