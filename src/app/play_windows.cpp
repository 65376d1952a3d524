#include "app/application.h"
#include "tournament/group.h"

#include <algorithm>
#include <ranges>

namespace kovelmar {

void Application::show_play(Group&)
{
    club_.dialogs().notice("Diese Version hat kein Spielfenster.");
}

bool Application::is_play_open(const Group& group) const
{
    const auto window = ospiel_.find(group.section());
    return window != ospiel_.end() && window->second.is_open();
}

void Application::close_play(const Group& group)
{
    ospiel_[group.section()].close();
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
