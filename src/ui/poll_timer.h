#pragma once

#include "ui/uni_form.h"

#include <QTimer>

#include <chrono>

namespace kovelmar {

/// A window's timer. It starts switched off and stops when its window closes. Its action runs inside the error
/// boundary, and never inside its own previous tick.
class PollTimer : public QObject {
    Q_OBJECT

public:
    enum class WhenBusy {
        skip, ///< holds the busy flag while it works, and leaves out a tick that finds the flag set
        run,  ///< neither heeds nor sets the flag
    };

    PollTimer(uni_form& form, const QString& name, std::chrono::milliseconds interval, Action action,
              WhenBusy when_busy = WhenBusy::skip);

    /// The next tick comes a whole interval from now.
    void start();
    void stop() { timer_.stop(); }
    bool is_running() const { return timer_.isActive(); }

    std::chrono::milliseconds interval() const { return timer_.intervalAsDuration(); }
    /// A running timer starts afresh when its interval changes.
    void set_interval(std::chrono::milliseconds interval);

    /// When the next tick comes, on the club's monotonic clock.
    std::chrono::milliseconds due() const { return due_; }
    void tick();

private:
    void plan_next_tick();

    uni_form& form_;
    Action action_;
    WhenBusy when_busy_;
    QTimer timer_{this};
    std::chrono::milliseconds due_{};
    bool ticking_ = false;
};

} // namespace kovelmar
