#include "platform/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kovelmar::platform {

bool install_font(const QString&, const QString& path)
{
    const QDir fonts(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fonts");
    return fonts.mkpath(".") && QFile::copy(path, fonts.filePath(QFileInfo(path).fileName()));
}

} // namespace kovelmar::platform
