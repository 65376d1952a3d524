#pragma once

#include "results/pairs/shown_result.h"

#include <functional>

namespace kovelmar {
class Group;
}

namespace kovelmar::results {

enum class OverallField { own_group, all_groups };

/// What the window that asks for an overall result learns on the way.
struct OverallAsker {
    /// Whether the window still stands once the director has answered: a device's result may have closed it.
    std::function<bool()> still_open = [] { return true; };
    /// A ranking of the window's field made anew on the director's word, as "Ergebnis" shows it.
    std::function<void(const Ranking&)> own_ranked = [](const Ranking&) {};
};

/// Adds up the stored rankings of all sessions of a pairs or individual tournament, stores the sum as the table
/// "ges_<id>" and then books its club points. Where a group that it counts has results changed since its ranking, the
/// director is first asked whether to rank those again. Nothing, as the director is then told, while a session has no
/// ranking; nothing either where a group asked for cannot be ranked, or the window has gone meanwhile. A list that
/// cannot be written books nothing.
std::optional<Ranking> rank_overall(Group& group, OverallField field, const OverallAsker& asker = {});

} // namespace kovelmar::results
