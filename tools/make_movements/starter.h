#pragma once

#include "make_movements/schedule.h"

#include <optional>

namespace kovelmar::designs {

/// The first round of a cyclic movement. An entrant below `cycle` is followed in his seat by the next number, modulo
/// `cycle`; the others are stationary. Table 0 has entrant 0 and, where anybody is stationary, the highest at North.
struct Starter {
    int entrants = 0;
    int cycle = 0;
    std::vector<Seating> tables;
};

/// For each table, how many board sets it is ahead of table 0.
using Adder = std::vector<int>;

/// A random starter in which `cycle` pairs move and no two pairs ever meet twice.
Starter howell_starter(int tables, int cycle, Dice& dice);

/// A random starter for 4k or 4k + 1 players in which everybody partners everybody once and opposes nobody more than
/// `most_oppositions` times. With 2 it is a whist design. Nothing when this attempt finds none.
std::optional<Starter> whist_starter(int players, int most_oppositions, Dice& dice);

/// A random adder under which no tables share boards and, over a whole cycle, nobody plays a set twice. Nothing when
/// this attempt finds none.
std::optional<Adder> find_adder(const Starter& starter, Dice& dice);

/// The first `rounds` rounds, with the tables in the order that makes the boards move down the room.
Schedule develop(const Starter& starter, const Adder& adder, int rounds);

} // namespace kovelmar::designs
