#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kovelmar::platform {

namespace {

QString data_folder_in(const QString& parent)
{
    return QDir::cleanPath(QDir(parent).absoluteFilePath("Kovelmar"));
}

} // namespace

QString program_folder()
{
    return QCoreApplication::applicationDirPath();
}

QString data_folder_location()
{
    if (const QString public_folder = qEnvironmentVariable("PUBLIC"); !public_folder.isEmpty())
        return data_folder_in(public_folder);
    if (const QString common = common_data_folder(); !common.isEmpty() && QDir(data_folder_in(common)).exists())
        return data_folder_in(common);
    if (const QString profile = qEnvironmentVariable("USERPROFILE"); !profile.isEmpty())
        return data_folder_in(profile + "/Eigene Dateien");
    return data_folder_in(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace kovelmar::platform
