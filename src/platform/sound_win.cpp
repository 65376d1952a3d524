/*
 * Plays wave files through the Windows multimedia functions; a name that leads to no existing file
 * ends before any of them is called.
 */
#include "platform/api_win.h"
#include "platform/sound.h"

#include <QDir>
#include <QFileInfo>

#include <mmsystem.h>

namespace kovelmar::platform {

void signal(const QString& signaldatei)
{
    const QFileInfo file(signaldatei.trimmed());
    // SND_NODEFAULT keeps Windows from playing its default sound instead.
    if (file.isFile())
        PlaySoundW(wide(QDir::toNativeSeparators(file.filePath())), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

QString notification_sound()
{
    return qEnvironmentVariable("WinDir") + R"(\media\notify.wav)";
}

} // namespace kovelmar::platform
