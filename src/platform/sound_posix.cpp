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
    const QString file = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    return QFile::exists(file) ? file : QString();
}

} // namespace kovelmar::platform
