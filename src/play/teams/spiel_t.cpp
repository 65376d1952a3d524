// How the team play window is put together and what it shows.
#include "play/teams/spiel_t.h"

#include "core/club.h"
#include "core/heading.h"
#include "devices/bridgemate/table_status.h"
#include "engine/teams/swiss.h"
#include "play/teams/match_list.h"
#include "play/teams/t_paarung.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/printing.h"
#include "ui/sandbox_colour.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace kovelmar::play {
namespace {

constexpr int clock_digits = 3;

QString title_of(const Group& group)
{
    // The five texts go into one arg() call, which replaces all markers in a single pass; a
    // percent sign in the club's name is therefore not taken for a marker.
    const TurnierRow turnier = group.row();
    return QString("Spielverlauf-%1 - %2 - %3 Runden á %4 Boards - %5")
        .arg(group.gruppe(), group.club().basics().club, QString::number(turnier.runden), QString::number(turnier.bpr),
             turnier.movement);
}

} // namespace

spiel_t::spiel_t(Desk& desk, PlayRoom& room, Group& group)
    : PlayWindow(desk, room, group, "spiel_t", clock_digits), rounds_(group, navigator().bridgemate_link())
{
    setWindowTitle(title_of(group));
    arrange_controls();
    connect_controls();
    follow_group();

    // A group that has ended opens on round 0, without the clock or the controls for going on.
    // Otherwise the clock starts out paused, and is shown at once only with table input; without
    // it, cmbuhr is offered instead.
    const bool plays = !has_ended();
    cmbnext_.setVisible(plays);
    chkpaarung_.setVisible(plays);
    clock_panel_.chkpause.setChecked(true);
    clock_panel_.show_clock(plays && tableinput_);
    clock_panel_.cmbuhr.setVisible(plays && !tableinput_);
    set_round_time(true);
    show_round(plays ? rounds_.current_round() : 0);
}

void spiel_t::begin()
{
    // What the tables have sent meanwhile comes first: it counts for the next pairing, and may even end play.
    if (!has_ended())
        take_in_results(spround_.value());
    // Asked again because taking in results can close the last round.
    if (has_ended())
        return;
    rounds_.catch_up();
    show_round(rounds_.current_round());
    if (!tableinput_)
        gridakt_runde_.focus_home_imps();
    // Outside Swiss movements this pairing closes itself after two seconds and starts the clock;
    // in Swiss it waits for the button.
    open_pairing(Announcement::passes);
    hints1_.showhint(Tip::next_round_paired);
    set_timer_running(tableinput_);
}

void spiel_t::unload()
{
    // The pairing's button and timer call start_round() on this window, so it is closed before
    // this one unloads.
    ot_paarung_.close();
    PlayWindow::unload();
}

bool spiel_t::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !is_closed()) {
        restore_tick_interval();
        act([this] { gridakt_runde_.refresh(); });
        // Whoever comes here with the mouse means to type here.
        if (ot_paarung_.is_open() && !frameGeometry().contains(QCursor::pos()))
            ot_paarung_->come_forward();
    }
    // The base class gets the event in either case; the work above is only an addition.
    return PlayWindow::event(event);
}

/// The click is taken from the panel, since the time itself is hidden every other second of a pause.
bool spiel_t::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid only for a mouse event. A hit runs
    // show_clock(false), which also pauses the clock, stops the tick timer and brings cmbuhr back.
    if (watched == &clock_panel_ && event->type() == QEvent::MouseButtonPress && clock_panel_.is_shown() &&
        clock_panel_.lblrestzeit.geometry().contains(static_cast<QMouseEvent*>(event)->pos()))
        act([this] { show_clock(false); });
    // Returning false lets the panel handle the click as well.
    return false;
}

void spiel_t::arrange_controls()
{
    set_content(column({
        row({label(*this, "Runde"), spround_, chkshowall_, chkpaarung_, cmbnext_, stretch, contnavi_, cmbhelp_}),
        row({clock_panel_, stretch, shape1_, cmbteilung_}),
        grow(clock_panel_.digits),
        row({label(*this, " Team 1 (Home-Team) ", schrift::Look::strong), stretch, lblsandkasten_, stretch,
             label(*this, " Team 2 (Visiting-Team) ", schrift::Look::strong)}),
        grow(gridakt_runde_),
    }));
    set_design_size(1100, 480);

    // Starts hidden; note_phone_results() flips it each time.
    shape1_.hide();
    set_background(lblsandkasten_, sandbox_colour);
    // Decided once, while the window is built, from the split matches that begin in round 1.
    lblsandkasten_.setVisible(is_swiss(group_.row().movement) && !sandbox_tables(group_, 1).empty());
}

void spiel_t::connect_controls()
{
    gridakt_runde_.showdeal = [this](int board) { contteilung_.open(board); };
    entry_.ranking_outdated = [this] { navigator().close_result(); };
    contnavi_.cmb_ergebnis.set_action([this] { show_result(); });
    cmbteilung_.set_action([this] { toggle_deal_display(); });
    contnavi_.cmb_drucken.set_action([this] { print_matches(); });

    // Uses clicked, which Qt emits for the user's action but not for setChecked(). So set_paused()
    // and show_clock() can set the box without setting off this handler again.
    on(clock_panel_.chkpause, &QCheckBox::clicked,
       [this] { clock_panel_.is_paused() ? set_paused(true) : resume_clock(); });
    clock_panel_.cmbreset.set_action([this] { reset_clock(); });
    clock_panel_.cmbuhr.set_action([this] { show_clock(true); });
    clock_panel_.installEventFilter(this);
}

void spiel_t::follow_group()
{
    on(group_, &Group::results_changed, [this] { gridakt_runde_.refresh(); });
    on(group_, &Group::entrants_changed, [this] { gridakt_runde_.refresh(); });
    on(group_, &Group::table_reported, [this] {
        // Only a report that finds the timer stopped starts it and stamps the start of play. Later
        // reports find it running and leave the stamp alone.
        if (has_ended() || is_timer_running())
            return;
        set_timer_running(true);
        bridgemate::stamp_start_of_play(group_);
    });
}

void spiel_t::show_round(int round)
{
    spround_.set_value(round);
    // In the last round the button computes the result instead of leading to another round: with 5
    // rounds, that is round 5.
    cmbnext_.setText(round == group_.g_runden() ? "Ausrechnen" : "Nächste Runde");
    gridakt_runde_.show_round(round, chkshowall_.isChecked());
}

void spiel_t::turn_to_round()
{
    show_round(spround_.value());
    // A running clock is shown before it is paused. set_paused(true) leaves the tick timer as it
    // finds it, so results from the tables keep coming in.
    if (tableinput_ && !has_ended() && !clock_panel_.is_paused())
        show_clock(true);
    set_paused(true);
    // An open pairing is replaced by that of the new round; a closed one stays closed, and a round
    // without rows leaves the open one untouched.
    if (ot_paarung_.is_open() && gridakt_runde_.row_count() > 0)
        open_pairing(Announcement::passes);
}

void spiel_t::toggle_deal_display()
{
    if (contteilung_.isVisible())
        contteilung_.hide();
    else
        contteilung_.open(1);
}

void spiel_t::show_result()
{
    // Rescoring comes first, so that the result is opened on fresh scores.
    entry_.rescore(std::vector(gridakt_runde_.rows())); // a copy, since scoring may refresh the grid
    contnavi_.show_result();
}

void spiel_t::print_matches()
{
    const QString e_titel =
        pr_titel(club().basics(), group_.row()) + QString("   Turnierid: %1").arg(group_.turnierid());
    // Prints the rows the grid holds now, so the chosen round and the state of chkshowall_ decide
    // what is on the page.
    printreport(*this, match_list(gridakt_runde_.rows(), gridakt_runde_.teammembers(), e_titel), PrintTo::preview);
}

} // namespace kovelmar::play
