#include "platform/api_win.h"
#include "platform/fonts.h"
#include "platform/registry.h"

#include <QDir>

namespace kovelmar::platform {

bool install_font(const QString& name, const QString& path)
{
    const QString native_path = QDir::toNativeSeparators(path);
    if (AddFontResourceW(wide(native_path)) == 0)
        return false;
    // Not SendMessage, which would wait for every program that hangs.
    SendNotifyMessageW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
    // The machine's list of fonts takes an administrator; the user's own does not.
    return WriteProfileStringW(L"fonts", wide(name), wide(native_path)) ||
           set_registry_value(R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)", name + " (TrueType)",
                              native_path);
}

} // namespace kovelmar::platform
