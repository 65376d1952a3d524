#include "app/application.h"
#include "app/main_window.h"
#include "devices/hub/link.h"
#include "setup/teilnehm.h"
#include "tournament/tournament.h"
#include "ui/scale.h"

namespace kovelmar {
namespace {

/// Where the window's inside goes when it opens again, from where the last one's inside and frame were. A frame at the
/// screen's top edge leaves the title bar out of reach.
QPoint entrants_place(QPoint place, QPoint frame, const uni_form& window)
{
    constexpr int margin = 20;
    constexpr int spare_height = 100;
    if (frame.y() > 0 || window.height() + window.px(spare_height) > usable_screen().height())
        return place;
    const QPoint border = place - frame;
    return {frame.x() <= 0 ? margin + border.x() : place.x(), margin + border.y()};
}

} // namespace

void Application::open_entrants_window()
{
    if (!hub_link_->open_once())
        return t_init();
    setup::teilnehm& window = oteilnehm_.open(desk_, *tournament_, analyst_);
    window.put_at(entrants_place(teilnehm_place_, teilnehm_frame_, window));
    ostart_->set_entrants_window_open(true);

    connect(&window, &uni_form::closed, this, [this, &window] {
        teilnehm_place_ = window.place();
        teilnehm_frame_ = window.pos();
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
