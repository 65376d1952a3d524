#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace kovelmar {

/// Neighbours in a ranking that share a place. An entrant who ties with nobody is a tie of one.
struct Tie {
    int place = 1; ///< The position of its first line, counted from 1.
    int size = 1;

    /// Its lines, as indexes into the ranking.
    auto lines() const { return std::views::iota(place - 1, place - 1 + size); }
};

/// Cuts a ranking, best line first, into ties of equal `key`, which gives places such as 1, 1, 3.
/// The key should be exact: `fixed_point` rather than a double.
template <std::ranges::random_access_range Ranking, class Key = std::identity>
std::vector<Tie> ties_of(const Ranking& ranking, Key key = {})
{
    std::vector<Tie> ties;
    for (int line = 0; line < std::ranges::ssize(ranking); ++line) {
        if (line > 0 && std::invoke(key, ranking[line]) == std::invoke(key, ranking[line - 1]))
            ++ties.back().size;
        else
            ties.push_back({.place = line + 1});
    }
    return ties;
}

} // namespace kovelmar
