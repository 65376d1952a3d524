#pragma once

#include "engine/movements/movement.h"

namespace kovelmar {

/// All that decides a Mitchell movement.
struct MitchellPlan {
    int tische = 0;
    int runden = 0;
    int hamm_nach = 0;      ///< After this round the moving pairs skip a table. 0 or less: never. Void with a relay.
    int scram_nach = 0;     ///< After this round the two lines swap their seats. 0 or less: never.
    int mifirsttab = 1;     ///< Where the first board set lies in round 1. 0 counts as 1.
    bool minsmoves = false; ///< North-South move, and East-West stay.
    int first_ns = 1;       ///< The numbers of the pairs that start at table 1.
    int first_ew = east_west_offset + 1;
};

/// The moving pairs go up one table each round and the boards down one.
Movement mitchell(const MitchellPlan& plan);

/// Whether the first and the last table share their boards, while one set rests after the middle table.
constexpr bool has_relay(int tables, int rounds)
{
    return tables % 2 == 0 && rounds == tables;
}

/// The skip round that keeps the moving pairs from meeting their first boards again; 0 where none is needed.
constexpr int default_skip_round(int tables, int rounds)
{
    return tables % 2 == 0 && rounds > tables / 2 && !has_relay(tables, rounds) ? tables / 2 : 0;
}

/// Whether an even number of tables can skip after `round` (0: never) without anybody meeting a board set twice.
constexpr bool is_sound_skip_round(int round, int tables, int rounds)
{
    return round >= rounds - tables / 2 && round <= tables / 2;
}

/// About two thirds of the way through.
constexpr int default_scramble_round(int rounds)
{
    return rounds * 66 / 100;
}

} // namespace kovelmar
