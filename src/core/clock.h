#pragma once

#include <QDateTime>

#include <chrono>

namespace kovelmar {

/// Where the program reads the time.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time, for what is stored and shown. It may jump.
    virtual QDateTime now() const = 0;

    /// Time since some fixed moment, for durations. It never jumps, not even at midnight.
    virtual std::chrono::milliseconds monotonic() const = 0;

    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    std::chrono::milliseconds monotonic() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    }
};

} // namespace kovelmar
