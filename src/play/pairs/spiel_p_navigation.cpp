// The modes of the pairs play window, and the way from round to round and from board to board.
#include "core/club.h"
#include "play/common/score_backup.h"
#include "play/pairs/spiel_p.h"
#include "tournament/session.h"

#include <QBoxLayout>

namespace kovelmar::play {

// Reads the state of the buttons instead of taking a mode. Code that changes them with
// `setChecked()`, such as `spiel_fertig()` or `toggle_pause()`, calls it afterwards to make the
// change effective.
void spiel_p::switch_mode()
{
    if (is_manual()) {
        // Forgotten here so that a clock started by hand does not run on when manual entry is left
        // again.
        clock_by_hand_ = false;
        const std::set<int> boards = open_boards(group_);
        gridakt_runde_.order_by_round();
        show_rows(0, boards.empty() ? boards_.firstboard : *boards.begin());
    } else if (!has_ended()) {
        // Back from manual entry, the devices' lowest open round is shown. Without devices a round
        // already chosen stays, and only 0 becomes 1.
        const std::set<int> rounds = open_rounds(group_);
        if (tableinput_ && !rounds.empty())
            show_rows(*rounds.begin(), 0);
        else if (spround_.value() == 0)
            show_rows(1, 0);
    }
    // A pause stops the timer only for the hand-started clock. With devices it goes on, because
    // `tick()` makes the paused clock blink.
    const bool hand_clock_runs = clock_by_hand_ && !clock_panel_.is_paused();
    set_timer_running(!is_manual() && !has_ended() && (tableinput_ || hand_clock_runs));
    // Comes after the timer is set, since `show_mode()` asks `is_timer_running()` whether to offer
    // the start button.
    show_mode();
}

/// Shows the controls and columns that go with the state, and puts the focus where the work goes on.
void spiel_p::show_mode()
{
    const bool by_rounds = !is_manual() && !has_ended();
    clock_panel_.show_clock(by_rounds && (tableinput_ || clock_by_hand_));
    clock_panel_.cmbuhr.setVisible(by_rounds && !tableinput_ && !is_timer_running());
    chkshowall_.setVisible(by_rounds && tableinput_);
    cmbnextround_.setVisible(by_rounds && clock_by_hand_);
    cmbende_.setVisible(by_rounds);
    boardzeiger_.setVisible(!by_rounds);
    if (has_ended())
        contnavi_.cmb_drucken.set_available(true);

    const bool with_scores = chkshowall_.isChecked() || !tableinput_;
    const bool keeps_side_free = is_manual() ? !tableinput_ : !with_scores;
    // A stretch of 2 beside the grid's 5 reserves room for the ranking or the large digits; 0
    // gives that room to the results.
    grids_->setStretch(1, keeps_side_free ? 2 : 0);
    if (is_manual()) {
        gridakt_runde_.formatgrid(ResultGrid::Layout::entry);
        grid_ergebnis_.setVisible(!tableinput_);
        gridakt_runde_.focus_score();
        return;
    }
    gridakt_runde_.formatgrid(with_scores ? ResultGrid::Layout::scores : ResultGrid::Layout::discreet);
    if (with_scores)
        grid_ergebnis_.hide();
    if (spround_.value() > 0) {
        spround_.setFocus();
    } else if (spboard_.value() > 0) {
        spboard_.setFocus();
    } else { // every row is listed: the arrow keys go through them, not through the rounds
        gridakt_runde_.setFocus();
        gridakt_runde_.go_to(0, 0);
    }
}

void spiel_p::show_rows(int round, int board)
{
    // An unfinished cell is completed while its row is still listed. `update_boardzeiger()` also
    // has to precede `select()`, because it takes `fi_board()` for the board being left.
    gridakt_runde_.finish_entry();
    update_boardzeiger(board);
    spround_.set_value(round);
    spboard_.set_value(board);
    cmbaddline_.set_available(round > 0 && board > 0);
    gridakt_runde_.select(round, board);
}

void spiel_p::change_round(int round)
{
    if (!clock_panel_.is_paused() && !has_ended() && !is_manual())
        hints1_.showhint(Tip::round_changed_during_play);
    show_rows(round, gridakt_runde_.fi_board());
}

void spiel_p::change_board(int board)
{
    // Bridges the gap below the first board. If that is 5, stepping down from 5 gives 4 and
    // becomes 0, all boards; stepping up from 0 gives 1 and becomes 5, as does a typed 3.
    if (board > 0 && board < boards_.firstboard)
        board = board + 1 == gridakt_runde_.fi_board() ? 0 : boards_.firstboard;
    if (is_timer_running() && !clock_panel_.is_paused())
        hints1_.showhint(Tip::board_changed_during_play);
    if (is_manual() && open_rounds(group_).empty()) {
        end_field_play(group_);
        contnavi_.cmb_drucken.set_available(true);
    }
    show_rows(gridakt_runde_.fi_runde(), board);
    // With devices, a director who is stepping through the boards in the spinner keeps the focus
    // there.
    if (!tableinput_ || (is_manual() && !spboard_.hasFocus()))
        gridakt_runde_.focus_score();
}

void spiel_p::blatt(int direction)
{
    // If the entry cannot be finished, the page is not turned. Paging moves the board in manual
    // mode and the round otherwise.
    if (finish_entry())
        (is_manual() ? spboard_ : spround_).stepBy(direction);
}

void spiel_p::update_boardzeiger(int board)
{
    boardzeiger_.point_at(board);
    if (const int left = gridakt_runde_.fi_board(); left > 0)
        boardzeiger_.set_ready(left, !open_boards(group_).contains(left));
    // Marks are only added here; `clear_marks_of()` takes them away.
    for (const int suspicious : suspicious_boards(group_))
        boardzeiger_.achtung(suspicious, true);
}

void spiel_p::complete_board()
{
    const int board = gridakt_runde_.fi_board();
    // Passing the board that is still shown makes it both the one left and the one pointed at, so
    // its own readiness is brought up to date.
    update_boardzeiger(board);
    zwischenergebnis();
    // On the last board with rows still open elsewhere, neither branch applies and the display
    // stays.
    if (board == boards_.maxboard && open_rounds(group_).empty()) {
        end_field_play(group_);
        show_result();
    } else if (board < boards_.maxboard && club().basics().autonext) {
        // The `max` matters when no single board is shown: 0 + 1 is raised to a first board of 5.
        show_rows(gridakt_runde_.fi_runde(), std::max(board + 1, boards_.firstboard));
        gridakt_runde_.focus_score();
    }
}

void spiel_p::show_result()
{
    if (!contnavi_.show_result())
        return;
    show_rows(0, 0);
    gridakt_runde_.go_to(0);
}

void spiel_p::clear_marks_of(int board)
{
    if (board == 0)
        return;
    gridakt_runde_.entry().clear_suspicious_marks(board);
    gridakt_runde_.go_to(0);
    boardzeiger_.achtung(board, false);
}

void spiel_p::warn_against_keying()
{
    if (!tableinput_ || is_manual() || clock_panel_.is_paused() || has_ended())
        return;
    dialogs().tell("Wenn Sie Eingaben von Hand machen wollen,\nwährend Kovelmar auf Tischeingabegeräte wartet,\n"
                   "müssen Sie oben auf 'Pause' klicken.");
    clock_panel_.chkpause.setFocus();
}

void spiel_p::tell_selection()
{
    dialogs().tell(gridakt_runde_.selection_text() +
                   QString("\nRunde: %1\nBoard: %2").arg(gridakt_runde_.fi_runde()).arg(gridakt_runde_.fi_board()));
}

void spiel_p::zwischenergebnis()
{
    // The backup gets the number of the round with devices, that of the board without. Scoring
    // comes before `show_ranking()`, which would otherwise list the old standings.
    write_score_backup(club(), group_.session().results().file(), (tableinput_ ? spround_ : spboard_).value());
    ranking_.score_changed_boards();
    gridakt_runde_.refresh();
    show_ranking();
}

} // namespace kovelmar::play
