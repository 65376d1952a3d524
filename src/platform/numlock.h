#pragma once

namespace kovelmar::platform {

// Windows and X11 have a NumLock that a program may switch. Elsewhere it reads as off and cannot be set.

bool numlock();
void set_numlock(bool on);

} // namespace kovelmar::platform
