#pragma once

#include "play/common/play_window.h"
#include "play/pairs/boardzeiger.h"
#include "play/pairs/contaussetzpaar.h"
#include "play/pairs/live_ranking.h"
#include "play/pairs/result_grid.h"
#include "ui/deal_display.h"

class QBoxLayout;

namespace kovelmar::play {

/// The play window of a pairs or individual group; on shared boards that of group A serves the whole session.
///
/// With table devices it follows the rounds as their results arrive. In manual entry mode, which is how it opens
/// without them, the director keys the travellers board by board.
class spiel_p : public PlayWindow {
public:
    spiel_p(Desk& desk, PlayRoom& room, Group& group);

    void come_forward() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opening: spiel_p.cpp

    void arrange_controls();
    void connect_controls();
    void follow_group();
    ResultGrid::Hooks grid_hooks();
    void adopt_boards();
    void find_where_play_stands();
    void setheight();
    void print_scores();
    void toggle_deal_display();

    // Modes, and which round and board are shown: spiel_p_navigation.cpp

    bool is_manual() const { return chkeingabe_.isChecked(); }
    void switch_mode();
    void show_mode();
    void show_rows(int round, int board);
    void change_round(int round);
    void change_board(int board);
    void blatt(int direction);
    void update_boardzeiger(int board);
    void complete_board();
    void show_result();
    void clear_marks_of(int board);
    void warn_against_keying();
    void tell_selection();
    void zwischenergebnis();
    void show_ranking() { grid_ergebnis_.set_rows(ranking_.ergebnis_z()); }

    // The clock and the rounds: spiel_p_rounds.cpp

    void tick() override;
    void take_in_and_check();
    void show_whole_round();
    void note_arrival(int round) override;
    void check_arrived_rounds();
    void checkforcomplete(int round);
    void warn_of_next_move(int round);
    void complete_round(int round);
    void begin_round(int round, int completed_round);
    void set_round_time(int round);
    void start_with_first_table(Group& reporting);
    void start_clock_by_hand();
    void toggle_pause();
    void reset_clock();
    void next_round_by_hand();
    void end_early();
    void take_in_last_results();
    void end_with_travellers_to_key();
    bool end_if_nothing_is_open();
    void spiel_fertig();

    BoardRange boards_;
    int aktround_ = 0;             ///< the round that the clock counts for
    std::set<int> arrived_rounds_; ///< with results that have not been checked
    bool in_tick_ = false;
    bool round_time_due_ = false; ///< a round begun in this tick has not told the hub its time yet
    bool clock_by_hand_ = false;  ///< "Bridgeuhr" has been pressed
    bool bmpausewarnung_ = false; ///< the director knows that a pause stops the intake
    LiveRanking ranking_{group_};
    QBoxLayout* grids_ = nullptr; ///< the results, and beside them the large digits over the ranking

    meinspinner spround_{*this, "spround", 0, 0, [this] { change_round(spround_.value()); }};
    schrift lblboard_{*this, "Label2", "Board"};
    meinspinner spboard_{*this, "spboard", 0, 0, [this] { change_board(spboard_.value()); }};
    schaltflaeche chkeingabe_{*this, "chkeingabe", "&Eingabemodus", [this] { switch_mode(); }};
    schaltflaeche seitentausch_{*this, "Command2", "Seitentausch"};
    schaltflaeche cmbaddline_{*this, "cmbaddline", "+"};
    meinecheckbox chkshowall_{*this, "chkshowall", "Scores zeigen", [this] { switch_mode(); }};
    boardzeiger boardzeiger_{*this};
    schaltflaeche cmbshowres_{*this, "cmbshowres", "Zwischenergebnis"};
    schrift lblscrambeln_{*this, "lblscrambeln", "Vor dieser Runde scrambeln!", schrift::Look::heading};
    schrift lblspringen_{*this, "lblspringen", "Vor dieser Runde springen!", schrift::Look::heading};
    ResultGrid gridakt_runde_{*this, group_, room_, grid_hooks()};
    Grid<LiveRankingRow> grid_ergebnis_{*this, "grid_ergebnis"};
    schaltflaeche cmbnextround_{*this, "cmbnextround", "Leertaste = Nächste Runde", [this] { next_round_by_hand(); }};
    schrift lblvorende_{*this, "lblvorende", "Voraussichtliches Turnierende"};
    schrift lblturende_{*this, "lblturende", "", schrift::Look::strong};
    schaltflaeche cmbende_{*this, "cmbende", "Abschließen", [this] { end_early(); }};
    contteilungportrait contteilung_{*this, group_, cmbshowres_};
    contaussetzpaar getaussetzpaar_{*this, group_, clock_panel_.chkzoom};
};

} // namespace kovelmar::play
