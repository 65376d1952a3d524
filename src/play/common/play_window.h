#pragma once

#include "devices/bridgemate/intake.h"
#include "devices/score_server/queue.h"
#include "play/common/clock_panel.h"
#include "play/common/play_room.h"
#include "ui/hints.h"
#include "ui/navigation.h"
#include "ui/poll_timer.h"

namespace kovelmar {
class Group;
} // namespace kovelmar

namespace kovelmar::play {

/// What the play windows of pairs and of teams have in common: the group, the round clock, and the result timer
/// with its intake. The clock counts while the timer runs and "Pause" is off.
class PlayWindow : public uni_form {
public:
    Group& group() const { return group_; }

    int restzeit() const { return static_cast<int>(clock_panel_.clock.restzeit().count()); }
    bool is_timer_running() const { return timergetres_.is_running(); }
    /// Puts the next tick off, while the director types names in another window.
    void slowtimer();

    /// For "Scores" when the window is open already.
    virtual void come_forward();

protected:
    PlayWindow(Desk& desk, PlayRoom& room, Group& group, const QString& name, int clock_digits);

    /// The second's work once the clock has been drawn. Left out while the busy flag is set; it does not hold the flag.
    virtual void tick() = 0;

    /// Results of this round have come from the tables and are stored.
    virtual void note_arrival(int round) = 0;
    virtual void note_phone_results() {}

    /// Has each kind of device store what is new; `note_arrival` follows for every round touched. Keyed hands are
    /// stored as of `shown_round`. False when a device could not be told that its results have been taken.
    bool take_in_results(int shown_round);

    /// Also to be called after "Pause" has changed.
    void set_timer_running(bool running);
    /// Undoes `slowtimer`.
    void restore_tick_interval();
    /// After an error, in the window activated last: `stop_own_intake`. The other play windows go on taking in their
    /// groups' results, unless their own tick fails.
    void stop_intake();
    /// Stops the timers that take results, but not the clock, since the round goes on at the tables.
    void stop_own_intake();
    /// The double-dummy step of a tick.
    void analyse_next_deal();
    bool has_ended() const;

    void unload() override;
    bool event(QEvent* event) override;

    PlayRoom& room_;
    Group& group_;
    const bool tableinput_;
    ClockPanel clock_panel_;
    navigation contnavi_;
    schaltflaeche cmbhelp_;
    schaltflaeche cmbteilung_{*this, "cmbteilung", {"Teilung zeigen", 21}}; ///< hidden until there are deals
    hints hints1_{*this};

private:
    void on_timer();
    void take_phone_results();
    void on_late_phones();
    void look_for_first_phone();
    void take_last_position();
    void offer_deals();

    bridgemate::Intake intake_;
    score_server::Queue queue_{group_};
    PollTimer timergetres_;
    PollTimer first_phone_;
    PollTimer late_phones_; ///< After the end of play, while the window is open.
};

} // namespace kovelmar::play
