#pragma once

#include "core/clock.h"

namespace kovelmar::test {

/// A clock that stands still until it is turned. It starts on 12.03.2025 at 19:00.
class ManualClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    std::chrono::milliseconds monotonic() const override { return monotonic_; }

    void advance(std::chrono::milliseconds time)
    {
        now_ = now_.addMSecs(time.count());
        monotonic_ += time;
    }

    /// Sets the date and time as a user would: durations do not notice.
    void set(const QDateTime& now) { now_ = now; }

private:
    QDateTime now_{QDate(2025, 3, 12), QTime(19, 0)};
    std::chrono::milliseconds monotonic_ = std::chrono::hours(1);
};

} // namespace kovelmar::test
