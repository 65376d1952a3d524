#include "app/application.h"
#include "app/main_window.h"
#include "devices/hub/link.h"
#include "setup/teilnehm.h"
#include "tournament/tournament.h"
#include "ui/scale.h"

namespace kovelmar {
namespace {

/// Where the window opens again: a top at the screen's edge would leave its title bar out of reach.
QPoint entrants_place(QPoint kept, const uni_form& window)
{
    constexpr int margin = 20;
    constexpr int spare_height = 100;
    if (kept.y() <= 0 && window.height() + window.px(spare_height) <= usable_screen().height())
        kept = {kept.x() <= 0 ? margin : kept.x(), margin};
    return kept;
}

} // namespace

void Application::open_entrants_window()
{
    if (!hub_link_->open_once())
        return t_init();
    setup::teilnehm& window = oteilnehm_.open(desk_, *tournament_, analyst_);
    window.move(entrants_place(teilnehm_position_, window));
    ostart_->set_entrants_window_open(true);

    connect(&window, &uni_form::closed, this, [this, &window] {
        teilnehm_position_ = window.pos();
        club_.attempt([this] {
            t_init();
            oserverlog_.close();
            if (ostart_.is_open())
                ostart_->set_entrants_window_open(false);
        });
    });
}

void Application::refresh_entrants_after(const uni_form& play_window)
{
    if (setup::teilnehm* window = oteilnehm_.get())
        window->on(play_window, &uni_form::closed, [window] { window->refresh(); });
}

void Application::show_entrants(Group& group)
{
    if (!oteilnehm_.is_open())
        return;
    oteilnehm_->show_group(group);
    oteilnehm_->present();
}

} // namespace kovelmar
