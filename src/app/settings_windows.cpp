/*
 * Opens the settings pages, the command window and the help windows, and refreshes what is open
 * after tables have changed. Each settings page gets a callback that opens the next, and page
 * three leads to the command window, whose hooks come back here.
 */
#include "app/application.h"
#include "app/main_window.h"
#include "settings/command/command_window.h"
#include "settings/help_window.h"
#include "settings/page_one.h"
#include "settings/page_three.h"
#include "settings/page_two.h"
#include "tournament/tournament.h"

namespace kovelmar {

void Application::show_settings()
{
    // Evaluated when the page calls it, so it follows a tournament opened or closed meanwhile.
    const auto group_in_use = [this] { return tournament_ ? tournament_->spielertab() : QString(); };
    // Leaving here keeps the signals below from being connected a second time to the same page.
    if (obasics_.is_open())
        return obasics_->present();
    const auto& page = obasics_.open<settings::PageOne>(desk_, group_in_use, [this] { show_settings_page_two(); });
    connect(&page, &settings::PageOne::update_ready, this, &Application::quit_for_update);
    connect(&page, &settings::PageOne::phone_option_changed, &phone_registry_, &score_server::Registry::send_option);
}

void Application::show_settings_page_two()
{
    obasics2_.show<settings::PageTwo>(desk_, [this] { show_settings_page_three(); });
}

void Application::show_settings_page_three()
{
    obasics3_.show<settings::PageThree>(desk_, [this] { show_command_window(); });
}

void Application::show_command_window()
{
    using settings::CommandWindow;
    ocommand_.show<CommandWindow>(desk_, CommandWindow::Hooks{.open_tournament = [this] { return tournament(); },
                                                              .show_changes = [this] { show_changed_tables(); }});
}

void Application::show_changed_tables()
{
    ostart_->refresh();
    for (uni_form* page : {obasics_.get(), obasics2_.get(), obasics3_.get()}) {
        // A page that is not open gives null.
        if (page)
            static_cast<settings::SettingsPage*>(page)->show_settings();
    }
    if (!tournament_)
        return;
    close_result();
    for (Group* group : tournament_->groups()) {
        // All four signals go out for every group, as nothing here tells which tables changed.
        emit group->row_changed();
        emit group->entrants_changed();
        emit group->deals_changed();
        emit group->results_changed();
    }
}

void Application::quit_for_update()
{
    // Set before `quit`, so that the flag already stands while the program ends.
    copyupdate_ = true;
    quit();
}

void Application::show_help(const QString& page)
{
    // Closed windows are dropped first; open ones stay, so several help pages can show side by
    // side.
    help_windows_.remove_if([](const WindowSlot<>& window) { return !window.is_open(); });
    help_windows_.emplace_back().open<settings::HelpWindow>(desk_, page);
}

} // namespace kovelmar
