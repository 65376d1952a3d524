#include "play/common/play_window.h"

#include "core/club.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/field.h"
#include "ui/navigator.h"

namespace kovelmar::play {
namespace {

using namespace std::chrono_literals;

constexpr auto tick_interval = 1s;
constexpr auto slow_tick_interval = 10s;
constexpr int screen_margin = 40;

} // namespace

PlayWindow::PlayWindow(Desk& desk, PlayRoom& room, Group& group, const QString& name, int clock_digits)
    : uni_form(desk, name, {}), room_(room), group_(group), tableinput_(tableinput(desk.club)),
      clock_panel_(*this, clock_digits), contnavi_(*this, [this]() -> Group& { return group_; }),
      cmbhelp_(*this, "cmbhelp", "?", [this, name] { navigator().show_help(name + ".html"); }),
      timergetres_(
          *this, "Timergetres", tick_interval, [this] { on_timer(); }, PollTimer::WhenBusy::run)
{
    contnavi_.cmb_spiel.setEnabled(false);
    take_last_position();
    connect(&club().errors(), &ErrorBoundary::failed, this, &PlayWindow::stop_intake);
}

void PlayWindow::slowtimer()
{
    if (!is_timer_running())
        return;
    timergetres_.set_interval(slow_tick_interval);
    timergetres_.start();
}

void PlayWindow::come_forward()
{
    present();
    contnavi_.cmb_ergebnis.setFocus();
}

void PlayWindow::set_timer_running(bool running)
{
    if (!running)
        timergetres_.stop();
    else if (!is_timer_running())
        timergetres_.start();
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
    room_.last_position = pos();
}

void PlayWindow::on_timer()
{
    timergetres_.set_interval(tick_interval);
    clock_panel_.tick();
    if (!club().stoptimer())
        tick();
}

void PlayWindow::take_last_position()
{
    QPoint position = room_.last_position;
    if (position.y() <= 0)
        position = {position.x() > 0 ? position.x() : screen_margin, screen_margin};
    move(position);
}

} // namespace kovelmar::play
