/*
 * Runs a window's repeated action and keeps track of when the next tick is due. The Qt timer and
 * `due_` are set separately, so whatever restarts the one must also plan the other.
 */
#include "ui/poll_timer.h"

#include "core/clock.h"
#include "core/club.h"

#include <QScopedValueRollback>

namespace kovelmar {

PollTimer::PollTimer(uni_form& form, const QString& name, std::chrono::milliseconds interval, Action action,
                     WhenBusy when_busy)
    : QObject(&form), form_(form), action_(std::move(action)), when_busy_(when_busy)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &PollTimer::tick);
    connect(&form, &uni_form::closing, this, &PollTimer::stop);
}

void PollTimer::start()
{
    if (form_.is_closed())
        return;
    timer_.start();
    plan_next_tick();
}

void PollTimer::set_interval(std::chrono::milliseconds interval)
{
    // Setting an interval restarts a running timer, so an unchanged one must not put off its tick.
    if (interval == this->interval())
        return;
    timer_.setInterval(interval);
    plan_next_tick();
}

void PollTimer::tick()
{
    plan_next_tick();
    // An action that opens a dialog keeps events flowing, and the timer can fire again meanwhile;
    // that tick only moves `due_` on.
    if (ticking_)
        return;
    const QScopedValueRollback guard(ticking_, true);
    if (when_busy_ == WhenBusy::skip)
        form_.club().tick(action_);
    else
        form_.act(action_);
}

void PollTimer::plan_next_tick()
{
    due_ = form_.club().clock().monotonic() + interval();
}

} // namespace kovelmar
