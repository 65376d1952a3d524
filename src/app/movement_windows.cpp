/*
 * Opens the movement editor, for a group or on its own, and tells it on request whether results
 * are being polled. That is passed as a function, so the editor gets the state at the time it
 * asks.
 */
#include "app/application.h"
#include "movements/editor/editmove.h"
#include "play/common/play_window.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <ranges>

namespace kovelmar {

void Application::show_movement(Group& group, const MovementId& id, std::function<void()> take)
{
    movements::run_editor(
        desk_, {.id = id, .group = &group, .turnier = group.row(), .take = std::move(take), .is_polling = [this] {
                    return is_polling_results();
                }});
}

void Application::edit_movement(const MovementId& id, bool as_copy)
{
    // No group is passed here. The first group's row stands in for the tournament, and there is
    // none when no tournament is open.
    movements::run_editor(desk_,
                          {.id = id,
                           .movecopy = as_copy,
                           .turnier = tournament_ ? std::optional(tournament_->first_group().row()) : std::nullopt,
                           .is_polling = [this] { return is_polling_results(); }});
}

bool Application::is_polling_results() const
{
    return std::ranges::any_of(ospiel_ | std::views::values, [](const auto& slot) {
        // A slot without a window gives null, and the cast keeps it null, so closed play windows
        // count as not polling.
        const auto* window = dynamic_cast<const play::PlayWindow*>(slot.get());
        return window && window->is_timer_running();
    });
}

} // namespace kovelmar
