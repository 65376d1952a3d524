#pragma once

#include "driver/eyes.h"
#include "driver/hands.h"
#include "support/manual_clock.h"

#include <QObject>

#include <deque>

namespace kovelmar::test {

/// Takes time and modal windows out of the hands of chance for as long as it lives: polling timers tick only in
/// `advance`, and a modal window that no script expects fails the test and is closed.
class Stage : private QObject {
public:
    Stage();
    ~Stage() override;

    void when_modal(const QString& window, std::function<void()> script);

    /// Turns the clock on, and lets each running `PollTimer` tick whenever it is due.
    static void advance(ManualClock& clock, std::chrono::milliseconds time);

private:
    struct Script {
        QString window;
        std::function<void()> run;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void play_next_script(uni_form& window);

    std::deque<Script> scripts_;
};

} // namespace kovelmar::test
