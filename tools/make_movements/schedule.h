#pragma once

#include <numeric>
#include <random>
#include <vector>

namespace kovelmar::designs {

/// Who sits in one direction: a pair, or two players. Entrants, rounds, tables and board sets all count from 0 here.
using Line = std::vector<int>;

struct Seating {
    Line ns;
    Line ew;
};

struct Game {
    int round = 0;
    int table = 0;
    int set = 0;
    Seating seating;
};

/// A movement in the making, with as many board sets as rounds. Its games run round by round, table by table.
struct Schedule {
    int entrants = 0;
    int tables = 0;
    int rounds = 0;
    bool cyclic = true; ///< Each seat always leads on to the same table.
    std::vector<Game> games;
};

/// Many short searches in fresh random orders get further than one long one.
inline constexpr int steps_per_attempt = 20'000;

/// A set of small numbers, one bit each.
using Bits = unsigned;

constexpr Bits bit(int number)
{
    return Bits{1} << number;
}

/// The same draws on every system, which the standard's distributions and `std::shuffle` do not promise.
class Dice {
public:
    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }

    /// The numbers below `count` in random order.
    std::vector<int> shuffled(int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        for (int last = count - 1; last > 0; --last)
            std::swap(numbers[last], numbers[below(last + 1)]);
        return numbers;
    }

private:
    std::mt19937 engine_;
};

} // namespace kovelmar::designs
