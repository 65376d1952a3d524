#include "platform/fonts.h"

#include "platform/file.h"
#include "platform/folders.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace kovelmar::platform {

namespace {

bool has_family(const QString& name)
{
    return QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

bool substitute(const QString& name)
{
    if (name.compare("Arial Narrow", Qt::CaseInsensitive) != 0)
        return false;
    const QString stand_in = "Liberation Sans Narrow";
    if (!has_family(stand_in)) {
        // Windows does not have the stand-in either, so there it is shipped with the program.
        for (const QFileInfo& file : QDir(program_folder() + "/fonts").entryInfoList({"*.ttf"}))
            QFontDatabase::addApplicationFont(file.filePath());
    }
    if (!has_family(stand_in))
        return false;
    QFont::insertSubstitution(name, stand_in);
    return true;
}

} // namespace

FontOutcome addfont(const QString& name, const QString& file)
{
    if (has_family(name))
        return FontOutcome::present;
    const QString path = path_ignoring_case(QDir(program_folder()).filePath(file));
    if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0 && has_family(name))
        return install_font(name, path) ? FontOutcome::installed : FontOutcome::present;
    return substitute(name) ? FontOutcome::present : FontOutcome::missing;
}

} // namespace kovelmar::platform
