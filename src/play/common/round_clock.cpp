/*
 * Counts a round down from readings of a monotonic clock: the time left is stored as of the last
 * start, and the time since then is subtracted whenever somebody asks.
 */
#include "play/common/round_clock.h"

#include "core/clock.h"

#include <utility>

namespace kovelmar::play {

using namespace std::chrono;

RoundClock::RoundClock(const Clock& clock) : clock_(clock), roundstart_(clock.monotonic()) {}

void RoundClock::set(seconds length)
{
    left_ = length;
    roundstart_ = clock_.monotonic();
    end_announced_ = length <= 0s;
    if (is_running())
        running_since_ = roundstart_;
}

void RoundClock::set_running(bool running)
{
    if (running == is_running())
        return;
    // Needs the old running_since_, so it comes before the next line. Stopping stores what is left
    // at this moment; starting stores the remainder unchanged.
    left_ = left();
    running_since_ = running ? std::optional(clock_.monotonic()) : std::nullopt;
}

seconds RoundClock::restzeit() const
{
    // Ticks come at about whole seconds, where cutting off would make the display stutter.
    return round<seconds>(left());
}

bool RoundClock::has_just_run_out()
{
    // The flag is exchanged last, so a paused or unfinished round does not use up its one
    // announcement.
    return is_running() && is_up() && !std::exchange(end_announced_, true);
}

seconds RoundClock::since_roundstart() const
{
    return floor<seconds>(clock_.monotonic() - roundstart_);
}

milliseconds RoundClock::left() const
{
    return running_since_ ? left_ - (clock_.monotonic() - *running_since_) : left_;
}

QString clock_text(seconds restzeit)
{
    // Division and remainder cut toward zero: -90 s gives -1 and 30, but -30 s gives 0 and 30.
    return QString("%1:%2").arg(restzeit / 1min).arg(abs(restzeit % 1min).count(), 2, 10, QChar('0'));
}

} // namespace kovelmar::play
