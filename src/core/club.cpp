/*
 * Wires up the club's services, plays signal sounds and runs timer work under the busy flag.
 */
#include "core/club.h"

#include <utility>

namespace kovelmar {

Club::Club(const QString& datapath, const QString& startpath, Dialogs& dialogs, const Clock& clock, SoundPlayer play)
    : dialogs_(dialogs), clock_(clock), play_(std::move(play)), data_(datapath, startpath, dialogs)
{
}

void Club::signal(const QString& signaldatei) const
{
    if (const QString file = signaldatei.trimmed(); !file.isEmpty())
        play_(file);
}

bool Club::tick(const std::function<void()>& work, std::source_location where)
{
    // Must precede the guard, whose own count would make every tick skip itself.
    if (stoptimer())
        return false;
    const BusyGuard busy(*this);
    return attempt(work, where);
}

} // namespace kovelmar
