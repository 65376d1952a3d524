#pragma once

#include "engine/movements/movement.h"

#include <optional>

namespace kovelmar {

/// Where the rover pair plays in one round.
struct RoverSeat {
    int runde = 0;
    int tischnr = 0;
    Side side = Side::north_south;
    int opponent = 0;
    int kicked = 0; ///< The pair whose seat the rover takes, and which sits the round out.
    int boardsatz = 0;

    bool operator==(const RoverSeat&) const = default;
};

/// A seat for each round from `first_round` to `last_round`, such that the rover plays no board set twice, meets no
/// pair twice and sends no pair out twice; empty where there is no such path.
///
/// Of all paths this is the first, with lower tables before higher ones and North-South before East-West. The rows may
/// come in any order; one that lacks a pair or a board set is no game. The search answers at once: on a movement
/// contrived to defeat its pruning it gives up.
std::vector<RoverSeat> makerover(const Movement& movement, int first_round, int last_round);

/// The table at which a rover can sit North-South all session because other pairs come to it each round: the last such
/// table. Nothing where the rover has to roam, as with as many rounds as tables. In a Mitchell it always roams.
std::optional<int> fixed_rover_table(const Movement& movement, int tables, int rounds);

} // namespace kovelmar
