#include "app/application.h"
#include "app/main_window.h"
#include "devices/hub/link.h"
#include "setup/teilnehm.h"
#include "tournament/tournament.h"

namespace kovelmar {

void Application::open_entrants_window()
{
    if (!hub_link_->open_once())
        return t_init();
    setup::teilnehm& window = oteilnehm_.open(desk_, *tournament_, analyst_);
    window.move(teilnehm_position_);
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
