#pragma once

#include "play/common/play_window.h"
#include "play/teams/team_grid.h"
#include "play/teams/team_rounds.h"
#include "tournament/group.h"
#include "ui/deal_display.h"
#include "ui/window_slot.h"

namespace kovelmar::play {

class t_paarung;

/// The play window of one team group: its matches round by round, the clock and the way to the next round.
class spiel_t : public PlayWindow {
public:
    spiel_t(Desk& desk, PlayRoom& room, Group& group);

    /// Announces the round to play, unless play is over. For when this window is showing, to lie behind the pairing.
    void begin();

protected:
    void tick() override;
    void unload() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Announcement { stays, passes };

    // The window: spiel_t.cpp

    void arrange_controls();
    void connect_controls();
    void follow_group();
    void show_round(int round);
    void turn_to_round();
    void toggle_deal_display();
    void show_result();
    void print_matches();

    // Rounds, pairing and clock: spiel_t_rounds.cpp

    void note_arrival(int round) override;
    void note_phone_results() override { shape1_.setVisible(shape1_.isHidden()); }
    void close_round();
    void go_on(const NextRound& next);
    void end_play();

    void open_pairing(Announcement announcement);
    void toggle_pairing();
    void start_round();

    void set_paused(bool paused);
    void resume_clock();
    void show_clock(bool shown);
    void reset_clock();
    void set_round_time(bool mischen);

    TeamRounds rounds_;
    TeamEntry entry_{group_};
    meinspinner spround_{*this, "spround", 0, group_.g_runden(), [this] { turn_to_round(); }};
    meinecheckbox chkshowall_{*this, "chkshowall", tableinput_ ? "Alles anzeigen" : "Einzelergebnisse",
                              [this] { show_round(spround_.value()); }};
    meinecheckbox chkpaarung_{*this, "chkpaarung", "Team-Paarung", [this] { toggle_pairing(); }};
    schaltflaeche cmbnext_{*this, "cmbnext", "Nächste Runde", [this] { close_round(); }};
    schrift lblsandkasten_{*this, "lblsandkasten", "   Sandkasten   "};
    schrift shape1_{*this, "Shape1", "●"}; ///< comes and goes as results arrive from the phones
    TeamGrid gridakt_runde_{*this, group_, entry_};
    contteilung contteilung_{*this, group_};
    WindowSlot<t_paarung> ot_paarung_;
};

} // namespace kovelmar::play
