/*
 * Keeps one play window per section in `ospiel_`, filed under the section of the leading group.
 * Closing a window leaves its slot in the map, so the methods ask each slot whether it is open
 * instead of whether it exists.
 */
#include "app/application.h"
#include "devices/bridgemate/late_results.h"
#include "play/pairs/spiel_p.h"
#include "play/teams/spiel_t.h"
#include "tournament/group.h"
#include "tournament/row_completion.h"

#include <algorithm>
#include <ranges>

namespace kovelmar {

void Application::show_play(Group& group)
{
    Group& leader = group.leader();
    // The reference stays valid when other sections are added, as a `std::map` does not move its
    // entries.
    WindowSlot<>& slot = ospiel_[leader.section()];
    if (slot.is_open())
        return static_cast<play::PlayWindow*>(slot.get())->come_forward();
    // Done before the window is built, so that it starts from complete rows.
    bring_rows_whole(leader);
    if (leader.form() == Form::teams) {
        auto& window = slot.open<play::spiel_t>(desk_, play_room_, leader);
        refresh_entrants_after(window);
        window.begin();
    } else {
        auto& window = slot.open<play::spiel_p>(desk_, play_room_, leader);
        // A ranking that is showing no longer holds once the director has changed a result; the result window itself
        // hears of the devices.
        window.on(leader, &Group::result_keyed, [this] { close_result(); });
        share_clock_with_hub(window);
        refresh_entrants_after(window);
    }
    bridgemate::offer_late_results(*bridgemate_link_, leader);
}

bool Application::is_play_open(const Group& group) const
{
    // `find()` adds no slot for a section that never had a window, as `[]` would.
    const auto window = ospiel_.find(group.section());
    return window != ospiel_.end() && window->second.is_open();
}

void Application::close_play(const Group& group)
{
    ospiel_[group.section()].close();
}

void Application::slowtimer()
{
    for (const WindowSlot<>& window : ospiel_ | std::views::values) {
        // Closed slots hold no window to call.
        if (window.is_open())
            static_cast<play::PlayWindow*>(window.get())->slowtimer();
    }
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
