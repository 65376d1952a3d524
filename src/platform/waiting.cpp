#include "platform/waiting.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace kovelmar::platform {

namespace {

void turn_event_loop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (loop.exec(QEventLoop::ExcludeUserInputEvents) >= 0)
        return;
    // Once the application has been told to quit, no loop runs any more; the closing steps still have to wait.
    QThread::msleep(duration.count());
    loop.processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit, std::chrono::milliseconds interval)
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        turn_event_loop(interval);
    }
    return true;
}

} // namespace kovelmar::platform
