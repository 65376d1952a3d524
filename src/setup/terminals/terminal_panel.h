#pragma once

#include "devices/bridgemate/number_poll.h"
#include "setup/terminals/bm_tables.h"
#include "ui/poll_timer.h"
#include "ui/window_slot.h"

namespace kovelmar::setup {

class NumberLogWindow;

/// The part of the entrants window that watches the tables of running groups: who has logged on, and which numbers
/// the players key. It polls for all groups of the shown session and shows the state of one.
class TerminalPanel : public QWidget {
public:
    /// `group` tells which group the window shows just now.
    TerminalPanel(uni_form& form, std::function<Group&()> group);

    /// Follows the shown group and the run states. The panel is hidden while it has nothing to show.
    void refresh();
    /// After a start or a resume: looks at all tables anew, and ends a pause.
    void poll_afresh();

    // Each of these puts the next poll off, so that the director can type in peace.

    void hold_for_name();
    void hold_for_pair_number();

    /// The rover's guide card has been read: the tables are polled at the usual pace again, and the shown group's
    /// tables are put out of sight until its next start or resume, or a late player.
    void after_guide_card();
    /// Brings the shown group's tables back into sight.
    void show_tables();

    /// Called when a keyed number was rejected, so that the director has to type one.
    Action ask_for_pair_number;

private:
    enum class Polling {
        on,
        paused,
        numbers_stopped, ///< by a table that the movement lacks
    };

    struct Watch {
        bridgemate::TableStatus status;
        bool done = false; ///< All have logged on, and the play window knows it.
        bool hidden = false;
    };

    void follow_run_states();
    void show_state();
    void run_timers();
    bool any_group_waits() const;
    bridgemate::TableStatus* status_of(const Group* group);

    void poll_tables();
    void poll_numbers();
    void toggle_pause();
    void mark_seated_tables(const Group& group);
    void mark_ready(int table);
    void show_log();
    void fill_log();

    uni_form& form_;
    std::function<Group&()> group_;
    bridgemate::Link& link_;
    bridgemate::NumberPoll numbers_{link_};
    std::map<int, Watch> watches_; ///< by `turnierid`
    Polling polling_ = Polling::on;
    bool blink_ = false;

    schrift lblwarten_{form_, "lblwarten", " Warte auf Spielernummern", schrift::Look::strong};
    schaltflaeche cmbpause_{form_, "cmbpause", "Unterbrechen", [this] { toggle_pause(); }};
    schaltflaeche cmbbmhelp_;
    schaltflaeche cmbspnum_{form_, "cmbspnum", "Spielernummern", [this] { show_log(); }};
    bm_tables conttigr_{form_, [this](int table) { mark_ready(table); }};
    WindowSlot<NumberLogWindow> obrowseForm_;
    PollTimer waitforbmpro_;
    PollTimer waitforpaare_;
};

} // namespace kovelmar::setup
