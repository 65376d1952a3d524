/*
 * Filters the events of the whole application to replace two sources of chance. Timer events of
 * polling timers are swallowed, and `advance` ticks those timers by the manual clock instead. The
 * showing of a modal window triggers the script at the front of the queue, so scripts must be
 * added in the order in which their windows come.
 */
#include "driver/stage.h"

#include "ui/poll_timer.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace kovelmar::test {
namespace {

PollTimer* next_timer_until(std::chrono::milliseconds end)
{
    PollTimer* next = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        // The search goes down through all descendants, so a window with a parent is passed over
        // here and reached from that parent.
        for (PollTimer* timer : top->findChildren<PollTimer*>()) {
            // Of timers that are due together the oldest comes first.
            if (!top->parent() && timer->is_running() && timer->due() <= end && (!next || timer->due() < next->due()))
                next = timer;
        }
    }
    return next;
}

std::string described(const uni_form& window)
{
    QStringList texts{window.objectName()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts.join(" | ").toStdString();
}

} // namespace

Stage::Stage()
{
    qApp->installEventFilter(this);
}

Stage::~Stage()
{
    for (const Script& script : scripts_)
        ADD_FAILURE() << "the modal window " << script.window.toStdString() << " never came";
}

void Stage::when_modal(const QString& window, std::function<void()> script)
{
    scripts_.push_back({window, std::move(script)});
}

void Stage::advance(ManualClock& clock, std::chrono::milliseconds time)
{
    const auto end = clock.monotonic() + time;
    // An overdue timer must not turn the clock back: at 500 ms, a timer due at 300 ms gives a step
    // of 0.
    const auto turn_to = [&](auto moment) { clock.advance(std::max(moment, clock.monotonic()) - clock.monotonic()); };
    // The next timer is looked up afresh each time, because a tick may start or stop timers or
    // close windows.
    while (PollTimer* timer = next_timer_until(end)) {
        turn_to(timer->due());
        timer->tick();
        settle();
    }
    turn_to(end);
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer)
        return qobject_cast<PollTimer*>(watched->parent()) != nullptr;
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // The window is still being shown here, so the script waits for the event loop. With the
        // window as context, it is dropped if the window is destroyed first.
        if (auto* window = qobject_cast<uni_form*>(watched); window && window->isModal())
            QTimer::singleShot(0, window, [this, window] { play_next_script(*window); });
    }
    return false;
}

void Stage::play_next_script(uni_form& window)
{
    if (scripts_.empty() || scripts_.front().window != window.objectName()) {
        ADD_FAILURE() << "unexpected modal window: " << described(window);
        return window.release();
    }
    // Taken off the queue before it runs, so that a modal window opened by the script itself meets
    // the next one.
    const Script script = std::move(scripts_.front());
    scripts_.pop_front();
    try {
        settle();
        script.run();
    } catch (const std::exception& error) { // it must not fly through the event loop
        ADD_FAILURE() << error.what();
    }
    if (!window.is_closed()) {
        ADD_FAILURE() << "the script left its window open: " << described(window);
        window.release();
    }
}

} // namespace kovelmar::test
