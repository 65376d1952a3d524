#pragma once

#include <array>

namespace kovelmar {

/// Clockwise from North, the order of the hands in a deal string.
enum class Seat { north, east, south, west };
inline constexpr std::array all_seats{Seat::north, Seat::east, Seat::south, Seat::west};

/// A partnership's direction at the table.
enum class Side { north_south, east_west };

/// The suits in the order of a deal string, then no trump.
enum class Strain { spades, hearts, diamonds, clubs, no_trump };
inline constexpr std::array all_suits{Strain::spades, Strain::hearts, Strain::diamonds, Strain::clubs};

/// The kind of event, with the numbers that `t_form` stores.
enum class Form { pairs = 1, teams = 2, individual = 3 };

/// How boards are scored, with the numbers that `wertung` stores.
enum class Method { matchpoints = 1, cross_imps = 2, butler = 3 };

/// The number of a pair that joins a full field and plays at another table each round.
inline constexpr int rover_pair = 999;

constexpr Side side_of(Seat seat)
{
    return seat == Seat::north || seat == Seat::south ? Side::north_south : Side::east_west;
}

constexpr Seat partner_of(Seat seat)
{
    return all_seats[(static_cast<std::size_t>(seat) + 2) % all_seats.size()];
}

constexpr Side opponents(Side side)
{
    return side == Side::north_south ? Side::east_west : Side::north_south;
}

constexpr Seat dealer(int board)
{
    return static_cast<Seat>((board + 3) % 4);
}

/// Nobody, North-South, East-West, both: the cycle starts one step later every four boards.
constexpr bool is_vulnerable(int board, Side side)
{
    const int index = (board + 15) % 16;
    const int step = (index + index / 4) % 4;
    return step == 3 || step == (side == Side::north_south ? 1 : 2);
}

} // namespace kovelmar
