#include "app/application.h"
#include "settings/help_window.h"

namespace kovelmar {

void Application::show_help(const QString& page)
{
    help_windows_.remove_if([](const WindowSlot<>& window) { return !window.is_open(); });
    help_windows_.emplace_back().open<settings::HelpWindow>(desk_, page);
}

} // namespace kovelmar
