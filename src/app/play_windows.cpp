#include "app/application.h"

#include <algorithm>
#include <ranges>

namespace kovelmar {

void Application::show_play(Group&)
{
    club_.dialogs().notice("Diese Version hat kein Spielfenster.");
}

bool Application::has_play_window() const
{
    return std::ranges::any_of(ospiel_ | std::views::values, &WindowSlot<>::is_open);
}

void Application::close_play_windows()
{
    for (WindowSlot<>& window : ospiel_ | std::views::values)
        window.close();
}

} // namespace kovelmar
