#include "app/application.h"
#include "settings/help_window.h"
#include "settings/page_one.h"
#include "settings/page_three.h"
#include "settings/page_two.h"
#include "tournament/tournament.h"

namespace kovelmar {

void Application::show_settings()
{
    const auto group_in_use = [this] { return tournament_ ? tournament_->spielertab() : QString(); };
    obasics_.show<settings::PageOne>(desk_, group_in_use, [this] { show_settings_page_two(); });
}

void Application::show_settings_page_two()
{
    obasics2_.show<settings::PageTwo>(desk_, [this] { show_settings_page_three(); });
}

void Application::show_settings_page_three()
{
    obasics3_.show<settings::PageThree>(desk_);
}

void Application::show_help(const QString& page)
{
    help_windows_.remove_if([](const WindowSlot<>& window) { return !window.is_open(); });
    help_windows_.emplace_back().open<settings::HelpWindow>(desk_, page);
}

} // namespace kovelmar
