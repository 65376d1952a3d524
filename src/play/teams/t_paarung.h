#pragma once

#include "play/teams/pairing.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/poll_timer.h"

namespace kovelmar::play {

struct PlayRoom;

/// The small window that announces the matches of a team round. Its button starts the round clock.
class t_paarung : public uni_form {
public:
    /// `start_clock` runs just before the window is closed by its button or by its timer.
    t_paarung(Desk& desk, PlayRoom& room, const QString& gruppe, const Pairing& pairing, Action start_clock);

    /// Has the window press its own button in two seconds.
    void close_soon() { timer1_.start(); }
    /// Whether the button says that it starts the clock.
    void offer_clock(bool offered);
    void come_forward();

protected:
    void unload() override;

private:
    void show_instructions(const Pairing& pairing);
    void start_round();

    PlayRoom& room_;
    Action start_clock_;
    schrift lblrunde_;
    schrift label1_{*this, "Label1", "NS bleibt immer am Tisch mit der Teamnummer"};
    schrift lblmischen_{*this, "lblmischen"};
    schrift lblowpaare_{*this, "lblowpaare"};
    schrift lblboards_{*this, "lblboards"};
    Grid<PairingLine> grid1_{*this, "Grid1"};
    schaltflaeche cmbclose_{*this, "cmbclose", "", [this] { start_round(); }};
    schaltflaeche cmbhelp_;
    PollTimer timer1_;
};

} // namespace kovelmar::play
