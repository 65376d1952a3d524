// How the team play window follows the rounds: results from the tables, the pairing window and the clock.
#include "core/club.h"
#include "core/round_time.h"
#include "engine/teams/swiss.h"
#include "play/teams/spiel_t.h"
#include "play/teams/t_paarung.h"
#include "tournament/field.h"
#include "ui/navigator.h"

namespace kovelmar::play {
namespace {

using namespace std::chrono_literals;

/// What has passed of a round when its first result comes in: the change of tables and one board.
constexpr auto time_to_first_result = 8min;
/// From here on a paused clock no longer blinks.
constexpr auto last_minutes = 5min;

} // namespace

void spiel_t::tick()
{
    if (clock_panel_.is_paused()) {
        if (!clock_panel_.is_shown())
            return;
        clock_panel_.clock.restzeit() > last_minutes ? clock_panel_.blink() : clock_panel_.showtimeall();
    }
    take_in_results(spround_.value());
    if (tableinput_ && !has_ended())
        analyse_next_deal();
}

void spiel_t::note_arrival(int round)
{
    gridakt_runde_.refresh();
    if (const auto next = rounds_.after_results(round)) {
        go_on(*next);
    } else if (round == spround_.value() && ot_paarung_.is_open()) {
        clock_panel_.clock.take_off(time_to_first_result);
        start_round();
        ot_paarung_.close();
    }
}

void spiel_t::close_round()
{
    // The terminals' last results are fetched before their round is cleared away, and may have closed it already.
    const int in_play = rounds_.round_in_play();
    take_in_results(spround_.value());
    if (rounds_.round_in_play() != in_play)
        return;

    const BusyGuard busy(club());
    if (const auto next = rounds_.close_round(spround_.value()))
        go_on(*next);
    else
        gridakt_runde_.refresh();
}

void spiel_t::go_on(const NextRound& next)
{
    set_paused(true);
    if (next.round == 0)
        return end_play();
    // A new round is a fresh start, also for an open result.
    navigator().close_result();
    show_round(next.round);
    set_round_time(next.mischen);
    if (!tableinput_)
        gridakt_runde_.focus_home_imps();
    open_pairing(Announcement::passes);
}

void spiel_t::end_play()
{
    ot_paarung_.close();
    set_timer_running(false);
    clock_panel_.show_clock(false);
    for (QWidget* control : std::initializer_list<QWidget*>{&cmbnext_, &chkpaarung_, &clock_panel_.cmbuhr})
        control->hide();

    show_round(0);
    if (tableinput_)
        return show_result();
    gridakt_runde_.setorder(&TeamScoreRow::home_ns);
    gridakt_runde_.focus_home_imps();
}

void spiel_t::open_pairing(Announcement announcement)
{
    // The room has one such window, whichever group it serves.
    if (room_.ot_paarung)
        room_.ot_paarung->close();
    chkpaarung_.setChecked(spround_.value() > 0);
    if (spround_.value() == 0)
        return;

    t_paarung& window = ot_paarung_.open(desk(), room_, group_.gruppe(), fill_paarnames(group_, spround_.value()),
                                         [this] { start_round(); });
    on(window, &uni_form::closed, [this] { chkpaarung_.setChecked(false); });
    window.offer_clock(!has_ended() && clock_panel_.is_paused());
    if (announcement == Announcement::passes && !is_swiss(group_.row().movement))
        window.close_soon();
}

void spiel_t::toggle_pairing()
{
    if (chkpaarung_.isChecked())
        open_pairing(Announcement::stays);
    else
        ot_paarung_.close();
}

void spiel_t::start_round()
{
    if (!has_ended())
        resume_clock();
}

void spiel_t::set_paused(bool paused)
{
    clock_panel_.chkpause.setChecked(paused);
    clock_panel_.showtimeall();
    set_timer_running(paused ? is_timer_running() : clock_panel_.is_shown() || tableinput_);
}

void spiel_t::resume_clock()
{
    set_paused(false);
    // A director who is keying stays in his cell.
    const int round = tableinput_ ? rounds_.current_round() : spround_.value();
    if (round != spround_.value() || !gridakt_runde_.is_editing())
        show_round(round);
}

void spiel_t::show_clock(bool shown)
{
    clock_panel_.cmbuhr.setVisible(!shown);
    clock_panel_.show_clock(shown);
    clock_panel_.chkpause.setChecked(!shown);
    set_timer_running(shown);
}

void spiel_t::reset_clock()
{
    const int round = spround_.value();
    const bool all_in_sandbox = std::ssize(sandbox_tables(group_, round - 1)) == field_size(group_).tischzahl;
    set_round_time(!(all_in_sandbox && round % 2 == 0));
}

void spiel_t::set_round_time(bool mischen)
{
    const TurnierRow turnier = group_.row();
    clock_panel_.set_round_time(rundenzeit(club().basics(), turnier, turnier.bpr, mischen));
}

} // namespace kovelmar::play
