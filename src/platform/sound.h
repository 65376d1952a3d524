#pragma once

#include <QString>

namespace kovelmar::platform {

/// Starts playing a wave file and returns at once. An empty name, a missing file or a machine without sound is silent.
void signal(const QString& signaldatei);

/// The system's own sound file for a notification; empty where there is none.
QString notification_sound();

} // namespace kovelmar::platform
