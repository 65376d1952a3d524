#pragma once

#include "play/common/round_clock.h"
#include "ui/controls.h"

namespace kovelmar::play {

/// The minutes of the round, as large as the room allows, to be read from the tables.
class LargeDigits : public QLabel {
public:
    explicit LargeDigits(uni_form& form);

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The round clock with its controls. The window decides what "Pause", "Reset" and "Bridgeuhr" do, and finds a place
/// for `digits`, which lie outside the panel.
class ClockPanel : public QWidget {
public:
    /// The large digits show the last `digit_count` digits of the minutes.
    ClockPanel(uni_form& form, int digit_count);

    /// Starts the countdown afresh from this length.
    void set_round_time(std::chrono::seconds length);

    /// Shows or hides all but "Bridgeuhr".
    void show_clock(bool shown);
    bool is_shown() const { return !chkpause.isHidden(); }
    bool is_paused() const { return chkpause.isChecked(); }

    /// Draws the time, and ends a blink.
    void showtimeall();
    /// For each tick: unless paused, draws the time and sounds its end.
    void tick();
    /// For each tick of a pause: hides the time every other second.
    void blink();

    /// Plays a wave file unless "Stumm" is on.
    void signal(const QString& wave_file) const;

    RoundClock clock;
    schrift lblrestzeit;
    LargeDigits digits;
    meinecheckbox chkzoom;
    meinecheckbox chkpause;
    meinecheckbox chkstumm;
    schaltflaeche cmbreset;
    schaltflaeche cmbuhr;

private:
    uni_form& form_;
    int digit_count_;
    bool blinked_off_ = false;
};

} // namespace kovelmar::play
