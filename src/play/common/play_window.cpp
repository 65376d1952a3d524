/*
 * The common base of the play windows, which ties the round clock, the intake of results and the
 * phones to one group. While the result timer runs, each firing draws the clock, sends the time to
 * the phones and calls tick(). Two further timers watch the phones outside that time: one until
 * play begins, the other once it has ended. An error in the intake stops all three timers. The
 * windows share a PlayRoom, which knows the window activated last and where one was last closed.
 */
#include "play/common/play_window.h"

#include "core/club.h"
#include "devices/bridgemate/hand_records.h"
#include "devices/bridgemate/link.h"
#include "devices/score_server/registry.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/deals/deal_store.h"
#include "tournament/field.h"
#include "ui/navigator.h"

namespace kovelmar::play {
namespace {

using namespace std::chrono_literals;

constexpr auto tick_interval = 1s;
// Lasts for a single firing, because on_timer() first goes back to the usual interval.
constexpr auto slow_tick_interval = 10s;
constexpr int screen_margin = 40;

} // namespace

PlayWindow::PlayWindow(Desk& desk, PlayRoom& room, Group& group, const QString& name, int clock_digits)
    : uni_form(desk, name, {}), room_(room), group_(group), tableinput_(tableinput(desk.club)),
      clock_panel_(*this, clock_digits), contnavi_(*this, [this]() -> Group& { return group_; }),
      cmbhelp_(*this, "cmbhelp", "?", [this, name] { navigator().show_help(name + ".html"); }),
      intake_(navigator().bridgemate_link().con_hand(), group),
      timergetres_(
          *this, "Timergetres", tick_interval, [this] { on_timer(); }, PollTimer::WhenBusy::run),
      first_phone_(*this, "first_phone", tick_interval, [this] { look_for_first_phone(); }),
      late_phones_(*this, "late_phones", tick_interval, [this] { on_late_phones(); })
{
    queue_.begin_anew();
    navigator().phone_registry().follow(group_);
    if (club().basics().kvsmart) {
        // Once play has ended there is no first phone to wait for; the phones may still correct, and the result timer
        // no longer runs.
        on(group_, &Group::play_ended, [this] {
            first_phone_.stop();
            late_phones_.start();
        });
        (has_ended() ? late_phones_ : first_phone_).start();
    }
    contnavi_.cmb_spiel.setEnabled(false);
    take_last_position();
    // All play windows hear of a failure, but stop_intake() acts only in the one activated last.
    connect(&club().errors(), &ErrorBoundary::failed, this, &PlayWindow::stop_intake);
    // Results may still be announced when this window has been closed but not yet destroyed.
    connect(&group_, &Group::results_arrived, this, [this](int round) {
        if (!is_closed())
            act([&] { note_arrival(round); });
    });
    on(group_, &Group::deals_changed, [this] { offer_deals(); });
    // Hidden first, because offer_deals() can only show it.
    cmbteilung_.hide();
    offer_deals();
}

void PlayWindow::slowtimer()
{
    // Without this, start() below would set a stopped intake going.
    if (!is_timer_running())
        return;
    timergetres_.set_interval(slow_tick_interval);
    timergetres_.start();
}

void PlayWindow::restore_tick_interval()
{
    timergetres_.set_interval(tick_interval);
}

void PlayWindow::come_forward()
{
    present();
    contnavi_.cmb_ergebnis.setFocus();
}

bool PlayWindow::take_in_results(int shown_round)
{
    const BusyGuard busy(club());
    // Comes first, so that phone results are taken even for a group without a Bridgemate section,
    // which returns just below.
    take_phone_results();
    bridgemate::Link& link = navigator().bridgemate_link();
    const std::optional<bridgemate::Section> section = link.section(group_);
    if (!section)
        return true;
    // Tried before the rows are read, so that the filter below judges them by the corrections
    // still open after this attempt.
    link.retry_write_backs();
    if (link.takes_keyed_hands() || group_.form() == Form::teams)
        bridgemate::savedeal(*section, group_, shown_round);
    // A row that would undo a correction which the database has not let be written over it is left for later.
    return intake_.take_results(clock_panel_.clock.since_roundstart(),
                                [&](const bridgemate::ReceivedRow& row) { return link.is_superseded(row); });
}

void PlayWindow::take_phone_results()
{
    if (queue_.take_results())
        note_phone_results();
}

void PlayWindow::set_timer_running(bool running)
{
    // A timer that already runs is not started again, so repeated calls do not put off its next
    // firing.
    if (!running)
        timergetres_.stop();
    else if (!is_timer_running())
        timergetres_.start();
    // A pause stops the clock only; results keep coming in.
    clock_panel_.clock.set_running(running && !clock_panel_.is_paused());
}

void PlayWindow::analyse_next_deal()
{
    room_.analyst.analyse_next(group_.turnierid());
}

bool PlayWindow::has_ended() const
{
    return group_.state() == RunState::finished;
}

void PlayWindow::unload()
{
    // Kept for take_last_position() in the next play window.
    room_.last_position = place();
}

void PlayWindow::stop_intake()
{
    if (room_.ospiel == this)
        stop_own_intake();
}

void PlayWindow::stop_own_intake()
{
    timergetres_.stop();
    first_phone_.stop();
    late_phones_.stop();
}

bool PlayWindow::event(QEvent* event)
{
    // Only noted here; the event still takes its usual way through the base class.
    if (event->type() == QEvent::WindowActivate)
        room_.ospiel = this;
    return uni_form::event(event);
}

void PlayWindow::on_timer()
{
    try {
        // Done before anything that can throw, so that a slowed interval never outlasts one
        // firing.
        restore_tick_interval();
        clock_panel_.tick();
        navigator().phone_registry().send_round_time(group_, restzeit());
        // stoptimer() holds back only the work of tick(); the clock and the phones have had their
        // turn by then.
        if (!club().stoptimer())
            tick();
    } catch (...) {
        // Else the error would come again with every second.
        stop_own_intake();
        // Passed on after the timers have stopped, so that the failure is still reported, but
        // once.
        throw;
    }
}

void PlayWindow::on_late_phones()
{
    try {
        // After the end of play only the phones are asked, not the Bridgemate database.
        take_phone_results();
    } catch (...) {
        // Else the error would come again with every second.
        stop_own_intake();
        throw;
    }
}

void PlayWindow::look_for_first_phone()
{
    if (!is_timer_running() && (navigator().phone_registry().has_phone(group_) || queue_.has_results()))
        emit group_.table_reported();
    // Asked anew, because a receiver of table_reported() may have started the timer just now. If
    // none has, the search goes on with the next second.
    if (is_timer_running())
        first_phone_.stop();
}

void PlayWindow::offer_deals()
{
    if (!DealStore(club().data(), group_.turnierid()).empty())
        cmbteilung_.show();
}

void PlayWindow::take_last_position()
{
    QPoint position = room_.last_position;
    // A room in which no window has closed yet holds (0, 0), which becomes (40, 40). From (300, 0)
    // comes (300, 40), while (300, 200) stays. The title bar thus does not begin at or above the
    // upper edge.
    if (position.y() <= 0)
        position = {position.x() > 0 ? position.x() : screen_margin, screen_margin};
    put_at(position);
}

} // namespace kovelmar::play
