#include "platform/processes.h"
#include "platform/sound.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kovelmar::platform {

void signal(const QString& signaldatei)
{
    const QFileInfo file(signaldatei.trimmed());
    if (!file.isFile())
        return;
    for (const char* name : {"paplay", "pw-play", "aplay"}) {
        const QString player = QStandardPaths::findExecutable(name);
        if (launch({.program = player, .arguments = {file.absoluteFilePath()}}))
            return;
    }
}

QString notification_sound()
{
    return {}; // the desktop's sounds are no wave files, and not every player knows their format
}

} // namespace kovelmar::platform
