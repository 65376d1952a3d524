// The result timer of the pairs play window, its clock, and how rounds and play come to their end.
#include "core/club.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/table_status.h"
#include "play/pairs/spiel_p.h"
#include "tournament/group.h"
#include "ui/navigator.h"

#include <QScopedValueRollback>

namespace kovelmar::play {

void spiel_p::tick()
{
    // During a pause nothing is taken in or checked; the clock just blinks.
    if (clock_panel_.is_paused())
        return clock_panel_.blink();

    round_time_due_ = false;
    take_in_and_check();
    // A round that the tick has completed tells its new time once the tick is over, as every other round does.
    if (round_time_due_)
        emit group_.round_time_set(restzeit());
}

void spiel_p::take_in_and_check()
{
    // While this is set, `note_arrival()` merely collects rounds and `set_round_time()` merely
    // notes that a time is due. The guard restores the old value on every way out.
    const QScopedValueRollback ticking(in_tick_, true);
    show_whole_round();
    // The rows that could not be marked would come again with every second.
    if (!take_in_results(gridakt_runde_.fi_runde()))
        stop_own_intake();
    if (club().basics().kvsmart && group_.row().getdeal)
        cmbteilung_.show();
    // Now that the intake is over, each round that got results is checked once, however many rows
    // arrived for it.
    check_arrived_rounds();
    if (!has_ended())
        analyse_next_deal();
}

void spiel_p::show_whole_round()
{
    // Changing the rows would pull the cell being edited away from the director.
    if (gridakt_runde_.is_editing())
        return;
    int round = gridakt_runde_.fi_runde();
    if (round == 0) {
        const std::set<int> rounds = open_rounds(group_);
        round = rounds.empty() ? 0 : *rounds.begin();
    }
    // Rows are selected anew only if something differs, not with every tick.
    if (round != gridakt_runde_.fi_runde() || gridakt_runde_.fi_board() != 0)
        show_rows(round, 0);
}

/// The hub delivers between ticks, so its results are checked at once.
void spiel_p::note_arrival(int round)
{
    arrived_rounds_.insert(round);
    if (!in_tick_)
        check_arrived_rounds();
}

void spiel_p::check_arrived_rounds()
{
    // The lowest round is taken out before it is checked, so rounds that are added during the
    // check are still handled and none is checked twice for one arrival.
    while (!arrived_rounds_.empty())
        checkforcomplete(arrived_rounds_.extract(arrived_rounds_.begin()).value());
}

void spiel_p::checkforcomplete(int round)
{
    // A late result for an earlier round changes the standings only: with `aktround_` at 4, one
    // for round 3 neither signals nor begins anything.
    if (round < aktround_ || has_ended())
        return zwischenergebnis();

    // One missing result is the moment to warn of a special move. Two or more mean that a round is
    // well under way, so old warnings go.
    const int open = open_results(group_, round);
    if (open == 0) {
        complete_round(round);
    } else if (open == 1) {
        warn_of_next_move(round);
    } else {
        lblscrambeln_.hide();
        lblspringen_.hide();
    }
}

void spiel_p::warn_of_next_move(int round)
{
    const auto warn = [&](schrift& warning, const QString& move, const QString& sound) {
        // The move follows the round that is ending: `scram_nach` of 4 gives "Vor Runde 5
        // scrambeln!" while the last result of round 4 is awaited.
        warning.setText(QString("Vor Runde %1 %2!").arg(round + 1).arg(move));
        warning.show();
        clock_panel_.signal(sound);
    };
    const TurnierRow event = group_.row();
    if (event.scram_nach == round)
        warn(lblscrambeln_, "scrambeln", club().basics().sc_sound);
    if (event.hamm_nach == round)
        warn(lblspringen_, "springen", club().basics().ha_sound);
}

void spiel_p::complete_round(int round)
{
    if (round == aktround_)
        clock_panel_.signal(club().basics().rok_sound);
    emit group_.round_completed(round);
    zwischenergebnis();

    // A later round may be complete already, and no further result would come to say so.
    const std::set<int> rounds = open_rounds(group_);
    // Only later rounds count. With round 3 complete and rounds 2, 5 and 6 open, play goes on with
    // 5; if just 2 were open, play would end.
    if (const auto next = rounds.upper_bound(round); next != rounds.end())
        return begin_round(*next, round);

    spiel_fertig();
    dialogs().tell("Bitte jetzt weitere künstliche Scores und Plus-/Minusdurchschnitte eintragen.\n"
                   "Danach auf 'Ergebnis' klicken.");
}

void spiel_p::begin_round(int round, int completed_round)
{
    // Has to be read before `set_round_time()` replaces it. With 120 seconds left and a new round
    // of 1200, the running time added below is 1200 - 120 = 1080 seconds.
    const std::chrono::seconds left_over = clock_panel_.clock.restzeit();
    aktround_ = round;
    if (!is_manual())
        show_rows(round, gridakt_runde_.fi_board());
    emit group_.round_begun(round);
    set_round_time(round);

    add_running_time(group_, clock_panel_.clock.restzeit() - left_over);
    lblturende_.setText(expected_end(group_, completed_round));
    lblturende_.show();
    lblvorende_.show();
}

void spiel_p::set_round_time(int round)
{
    const std::chrono::seconds length = planned_time(group_, round);
    clock_panel_.set_round_time(length);
    if (in_tick_)
        round_time_due_ = true;
    else
        emit group_.round_time_set(static_cast<int>(length.count()));
}

void spiel_p::start_with_first_table(Group& reporting)
{
    // Only the first report starts the timer; those that follow find it running. The start is
    // stamped on the group that reported, which need not be `group_`.
    if (is_timer_running() || clock_panel_.is_paused() || is_manual() || has_ended())
        return;
    set_timer_running(true);
    bridgemate::stamp_start_of_play(reporting);
}

void spiel_p::start_clock_by_hand()
{
    clock_by_hand_ = true;
    // `setChecked()` does not emit `clicked`, so `toggle_pause()` stays out of this and
    // `switch_mode()` runs just once, with both flags set.
    clock_panel_.chkpause.setChecked(false);
    switch_mode();
}

void spiel_p::toggle_pause()
{
    const bool paused = clock_panel_.is_paused();
    // A pause brings the scores into view and going on hides them again.
    chkshowall_.setChecked(paused);
    switch_mode();
    if (!paused)
        return;
    clock_panel_.digits.hide();
    // The flag is set only when a link serves the group, and `std::exchange` returns its old
    // value, so the message comes with the first such pause alone.
    if (navigator().bridgemate_link().serves(group_) && !std::exchange(bmpausewarnung_, true))
        dialogs().tell("Achtung: Während der Pause werden keine Ergebnisse von den Tischeingabegeräten abgeholt!");
}

void spiel_p::reset_clock()
{
    const std::chrono::seconds before = clock_panel_.clock.restzeit();
    set_round_time(gridakt_runde_.fi_runde());
    // A reset from 300 to 1200 seconds gains 900, which are taken off the running time. A reset
    // that gains nothing leaves it alone.
    if (const std::chrono::seconds gained = clock_panel_.clock.restzeit() - before; gained.count() > 0)
        add_running_time(group_, -gained);
}

void spiel_p::next_round_by_hand()
{
    const int round = gridakt_runde_.fi_runde() + 1;
    // After round 8 of 8 the next would be 9, so play ends instead.
    if (round > group_.g_runden())
        return end_with_travellers_to_key();
    show_rows(round, gridakt_runde_.fi_board());
    set_round_time(round);
}

void spiel_p::end_early()
{
    const int shown_round = gridakt_runde_.fi_runde();
    QString question = "Wollen Sie dieses Turnier jetzt wirklich abschließen?";
    if (shown_round > 0 && gridakt_runde_.fi_board() == 0) {
        question += QString("\nDie Spiele ohne Ergebnis der Runden %1 bis %2 werden als nicht gespielt markiert "
                            "(Kontrakt=NG).")
                        .arg(shown_round)
                        .arg(group_.g_runden());
    }
    // The guard is declared in the `if` itself and so lives exactly as long as the question is
    // open.
    if (const BusyGuard no_intake(club()); !dialogs().ask(question))
        return;

    // Results that are still waiting have to be in before the open rounds are looked up, or their
    // rows would count as open below.
    take_in_last_results();
    if (const std::set<int> rounds = open_rounds(group_); !rounds.empty())
        drop_rounds(group_, shown_round > 0 ? shown_round : *rounds.begin());
    spround_.set_value(group_.g_runden()); // names the backup
    zwischenergebnis();
    end_with_travellers_to_key();
}

/// What the tables have sent during a pause or a question has been played. It begins no further round.
void spiel_p::take_in_last_results()
{
    // Set so that arrivals are only collected. Clearing them afterwards keeps the next check from
    // completing a round.
    const QScopedValueRollback unchecked(in_tick_, true);
    take_in_results(gridakt_runde_.fi_runde());
    arrived_rounds_.clear();
}

void spiel_p::end_with_travellers_to_key()
{
    spiel_fertig();
    dialogs().tell("Bitte jetzt die Ergebnisse der Boardzettel eingeben (Hellblaue Spalte 'Sco NS' = Score Nord/Süd).\n"
                   "Danach auf 'Ergebnis' klicken.");
}

bool spiel_p::end_if_nothing_is_open()
{
    // The grid learns from the return value whether its score has ended play. Without devices the
    // answer is always false.
    const bool ends = tableinput_ && !has_ended() && open_rounds(group_).empty();
    if (ends)
        spiel_fertig();
    return ends;
}

void spiel_p::spiel_fertig()
{
    end_field_play(group_);
    lblscrambeln_.hide();
    lblspringen_.hide();
    clock_panel_.chkzoom.setChecked(false);
    chkshowall_.setChecked(true);
    // Both boxes are set before `switch_mode()`, which then enters manual entry and stops the
    // timer. The board it picks is replaced at once by the first one.
    chkeingabe_.setChecked(true);
    switch_mode();
    show_rows(0, boards_.firstboard);

    if (tableinput_) {
        const std::set<int> open = open_boards(group_);
        // Goes through the whole range, because `update_boardzeiger()` refreshes only the board
        // being left, and play by rounds leaves none.
        for (int board = boards_.firstboard; board <= boards_.maxboard; ++board)
            boardzeiger_.set_ready(board, !open.contains(board));
    }
}

} // namespace kovelmar::play
