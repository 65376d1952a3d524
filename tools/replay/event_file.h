#pragma once

#include "engine/bridge.h"

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

// An event file is tab-separated, and its first cell says what a line is:
//
//     event      pairs | individual    matchpoints | cross_imps | butler    winners (2: each line is ranked alone)
//     result     board    North-South    East-West    North-South's score
//     adjusted   board    North-South    East-West    North-South's percentage    East-West's percentage
//     published  entrant  place          figure
//
// In an individual a side is two player numbers joined by "+".

namespace kovelmar::replay {

struct PlayedBoard {
    int board = 0;
    std::vector<int> north_south; ///< A pair, or two players.
    std::vector<int> east_west;
    int score = 0;
    std::optional<std::array<double, 2>> percentages; ///< Of an adjusted score, North-South first.
};

struct Event {
    Form form = Form::pairs;
    Method method = Method::matchpoints;
    bool two_winners = false;
    std::vector<PlayedBoard> boards;
};

/// Its text begins with the number of the line.
struct MalformedEvent : std::runtime_error {
    MalformedEvent(int line, const QString& fault);
};

/// Throws `MalformedEvent`. The published figures are checked for their form only.
Event parse_event(const QString& text);

} // namespace kovelmar::replay
