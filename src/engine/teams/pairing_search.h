#pragma once

#include "engine/teams/match.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kovelmar {

/// Pairs `teams`, given leader first, so that nobody meets an opponent again: the leader gets the highest-placed team
/// with which the rest can still be paired, then the highest team left likewise, and so on.
/// Nothing when there is no such pairing. Takes polynomial time either way.
std::optional<std::vector<TeamCouple>> nextpaar(std::span<const int> teams,
                                                const std::function<bool(int, int)>& have_met);

} // namespace kovelmar
