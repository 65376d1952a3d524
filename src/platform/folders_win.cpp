#include "platform/folders.h"

#include <QDir>

#include <windows.h>

#include <shlobj.h>

namespace kovelmar::platform {

QString common_data_folder()
{
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
}

} // namespace kovelmar::platform
