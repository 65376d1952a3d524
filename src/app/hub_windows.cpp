/*
 * Ties the hub to the windows: the clock of section 1 goes out to it, and its log lines and status
 * come back.
 */
#include "app/application.h"
#include "app/main_window.h"
#include "app/serverlog.h"
#include "devices/hub/link.h"
#include "play/common/play_window.h"
#include "tournament/group.h"

#include <QApplication>

namespace kovelmar {

void Application::connect_hub()
{
    // Asked anew at each call, so it follows the play window as it opens and closes. `ospiel_[1]`
    // adds an empty slot if there is none yet.
    hub_link_ = std::make_unique<hub::Link>(club_, [this]() -> std::optional<hub::Link::Play> {
        const auto* window = static_cast<play::PlayWindow*>(ospiel_[1].get());
        if (!window)
            return std::nullopt;
        return hub::Link::Play{window->group(), window->restzeit()};
    });
    connect(hub_link_.get(), &hub::Link::serverlog, this, &Application::log_for_hub);
    connect(hub_link_.get(), &hub::Link::wifi_status, this, [this](const QString& status) {
        if (ostart_.is_open())
            ostart_->setWindowTitle("Kovelmar " + status);
    });
}

void Application::share_clock_with_hub(play::PlayWindow& window)
{
    if (window.group().section() != 1)
        return;
    // With the window as context, the connection ends when the window does.
    connect(&window.group(), &Group::round_time_set, &window,
            [this](int restzeit) { hub_link_->send_round_time(restzeit); });
    // The signal reports only later changes, so the present time is sent once here.
    hub_link_->send_round_time(window.restzeit());
}

void Application::log_for_hub(const QString& line)
{
    if (!ostart_.is_open())
        return;
    if (!oserverlog_.is_open()) {
        // The log opens by itself, and must not take the keyboard from a director who is typing.
        QWidget* in_use = QApplication::activeWindow();
        // The active window was noted beforehand, since opening the log can change it.
        oserverlog_.open(desk_);
        if (auto* form = qobject_cast<uni_form*>(in_use))
            form->present();
    }
    oserverlog_->add(line);
}

} // namespace kovelmar
