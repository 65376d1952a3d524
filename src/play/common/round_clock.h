#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace kovelmar {
class Clock;
}

namespace kovelmar::play {

/// The countdown of a round. It measures time instead of counting ticks, so a message box or a slow tick costs it
/// nothing. It begins stopped.
class RoundClock {
public:
    explicit RoundClock(const Clock& clock);

    /// Begins a round of this length. A running clock keeps running, a stopped one stays stopped.
    void set(std::chrono::seconds length);
    void take_off(std::chrono::seconds time) { left_ -= time; }

    void set_running(bool running);
    bool is_running() const { return running_since_.has_value(); }

    /// Negative once the round runs over.
    std::chrono::seconds restzeit() const;
    bool is_up() const { return restzeit().count() <= 0; }
    /// True once in a round: at the first call after the running clock has reached or passed zero.
    bool has_just_run_out();

    /// The time since `set`, pauses included.
    std::chrono::seconds since_roundstart() const;

private:
    std::chrono::milliseconds left() const;

    const Clock& clock_;
    std::chrono::milliseconds left_{}; ///< at `running_since_`
    std::optional<std::chrono::milliseconds> running_since_;
    std::chrono::milliseconds roundstart_;
    bool end_announced_ = true;
};

/// "12:34", "0:05", "-1:30". The first minute over time has no sign.
QString clock_text(std::chrono::seconds restzeit);

} // namespace kovelmar::play
