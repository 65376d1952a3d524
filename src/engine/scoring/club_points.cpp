/*
 * Turns a ranking into club points: a list is chosen for the kind of ranking and the size of the
 * field, each tie collects the values of the positions it covers, and its members share that sum,
 * scaled and rounded up. The lists come from tables, from interpolation between two tables, or
 * from a rule for a Mitchell line. An empty list means that the scale has none for that size; its
 * positions then count as 0, and the minimum for the upper third can still apply.
 */
#include "engine/scoring/club_points.h"

#include "engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kovelmar {
namespace {

using List = std::vector<int>;

/// A scale whose lists are laid down for some sizes of field and interpolated for the others.
struct InterpolatedScale {
    // Interpolation relies on two properties: no list has a larger value than the next one at the
    // same position, and each is as long as `positions` says for its field.
    std::map<int, List> laid_down; ///< By tables. The smallest and the largest field are among them.
    List positions;                ///< How many are paid, from the smallest field on; the last holds for all larger.
    // For fields without a laid-down list; the laid-down ones may start differently, as the
    // individual list for 3 tables does with 10 instead of 12.
    int (*first_place)(int tables);
    double ratio; ///< Of each position to the one before.
    int minimum;
};

const InterpolatedScale pairs_scale{
    .laid_down = {{3, {7, 5}},
                  {4, {10, 8, 5, 3}},
                  {5, {13, 10, 7, 5}},
                  {8, {22, 17, 12, 9, 7, 5}},
                  {10, {26, 20, 15, 11, 8, 6, 4}},
                  {16, {38, 29, 21, 16, 12, 9, 7, 5, 3, 2, 2}},
                  {20, {46, 35, 26, 19, 15, 11, 8, 6, 4, 3, 3, 2, 2, 2}},
                  {30, {66, 50, 37, 28, 21, 16, 12, 9, 7, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2}},
                  {40, {86, 65, 48, 36, 27, 20, 15, 11, 9, 6, 5, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}},
                  {60, {126, 95, 71, 53, 40, 30, 22, 17, 13, 9, 8, 7, 6, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2}}},
    .positions = {2,  4,  4,  5,  5,  6,  6,  7,  8,  8,  9,  10, 10, 11, 12, 12, 13, 14, 14,
                  15, 16, 17, 17, 18, 18, 19, 20, 20, 21, 22, 22, 22, 23, 24, 25, 26, 26, 27},
    .first_place = [](int tables) { return std::min(3 * tables - 2, 2 * tables + 6); },
    .ratio = 3.0 / 4,
    .minimum = 2};

const InterpolatedScale individual_scale{
    .laid_down = {{3, {10, 7, 4, 2, 1}},
                  {4, {14, 9, 6, 4, 3, 2, 1}},
                  {10, {33, 22, 15, 10, 6, 4, 3, 2, 2, 1, 1, 1, 1, 1}},
                  {20, {63, 42, 28, 19, 12, 8, 5, 4, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                  {36, {111, 74, 49, 33, 22, 15, 10, 7, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2,
                        2,   2,  2,  2,  2,  2,  2,  2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
    .positions = {5,  7,  8,  9,  10, 11, 12, 14, 15, 16, 18, 19, 20, 22, 23, 24, 26,
                  27, 28, 30, 31, 32, 34, 35, 36, 38, 39, 40, 42, 43, 44, 46, 47, 48},
    .first_place = [](int tables) { return 3 * tables + 3; },
    .ratio = 2.0 / 3,
    .minimum = 1};

/// Continues the scale's ratio, kept between the neighbouring lists so that no larger field ever pays less.
List interpolated_list(const InterpolatedScale& scale, int tables)
{
    const int smallest_field = scale.laid_down.begin()->first;
    // The first laid-down field of at least this size. The check below also protects `std::prev`,
    // which needs a smaller neighbour.
    const auto larger = scale.laid_down.lower_bound(tables);
    if (tables < smallest_field || larger == scale.laid_down.end())
        return {};
    if (larger->first == tables)
        return larger->second;

    // Starts from the smaller neighbour, whose values become the lower bounds. Positions it does
    // not pay enter with the scale's minimum. For 6 tables of pairs, {13, 10, 7, 5} grows to five
    // positions by a 2.
    List list = std::prev(larger)->second;
    list.resize(scale.positions[std::min<std::size_t>(tables - smallest_field, scale.positions.size() - 1)],
                scale.minimum);
    for (std::size_t index = 0; index < list.size(); ++index) {
        // 6 tables of pairs start with min(16, 18) = 16 and go on with 12 and 9. All three lie
        // within the bounds from 5 and 8 tables, 13 to 22, 10 to 17 and 7 to 12, so they stand.
        const auto continued = static_cast<int>(rounded(scale.first_place(tables) * std::pow(scale.ratio, index)));
        list[index] = std::clamp(continued, list[index], larger->second[index]);
    }
    return list;
}

// Each value is two thirds of the one before, cut to a whole number but at least 2, and every
// three further tables add a position. 7 tables give {14, 9, 6}; 49 start with 77, 51, 34, and
// that 34 becomes 33.
List mitchell_list(int tables)
{
    constexpr int smallest_field = 7;
    constexpr int largest_field = 50;
    constexpr int minimum = 2;
    if (tables < smallest_field || tables > largest_field)
        return {};

    // The braces make a list with this one value; parentheses would make a list of that many
    // zeros.
    List list{(3 * tables + 7) / 2};
    while (std::ssize(list) < (tables - 1) / 3 + 1)
        list.push_back(std::max(list.back() * 2 / 3, minimum));
    // The one value that departs from the rule.
    if (tables == 49)
        list[2] = 33;
    return list;
}

/// Only the upper half of a pairs field is paid, and a place in the upper third never goes empty-handed.
int points_of(const Tie& tie, const List& list, const ClubPointField& field)
{
    constexpr int smallest_field = 3;
    constexpr int upper_third_minimum = 2;
    if (field.tables < smallest_field || field.tables > most_tables_with_club_points)
        return 0;
    // A tie is judged by its first place. Among 8 pairs, two tied for fourth are still paid for
    // positions 4 and 5, although the fifth place alone would get nothing.
    if (field.scale != ClubPointScale::individual && tie.place > (field.pairs + 1) / 2)
        return 0;
    const int points = points_of(tie, list);
    // Whole division: among 8 pairs the minimum reaches places 1 and 2. It is the sum for the
    // entire tie, which the caller still divides among its members.
    const bool has_minimum = field.scale != ClubPointScale::mitchell && tie.place <= field.pairs / 3;
    return points == 0 && has_minimum ? upper_third_minimum : points;
}

} // namespace

std::vector<int> cpsli(ClubPointScale scale, int tables)
{
    if (scale == ClubPointScale::mitchell)
        return mitchell_list(tables);
    return interpolated_list(scale == ClubPointScale::pairs ? pairs_scale : individual_scale, tables);
}

int points_of(const Tie& tie, const std::vector<int>& list)
{
    int points = 0;
    // The lines count from 0 and so index the list directly.
    for (const int line : tie.lines())
        points += line < std::ssize(list) ? list[line] : 0;
    return points;
}

int whole_club_points(double points)
{
    constexpr int decimals = 6;
    // 8.5 becomes 9.49 and then 9, while 8.005 becomes 8.995 and stays 8. Rounding to six decimals
    // comes before the cut, so that 8.01 + 0.99 cannot end just below 9 in binary and lose a
    // point.
    return static_cast<int>(rounded(points + 0.99, decimals));
}

std::vector<int> award_club_points(const std::vector<Tie>& ties, const ClubPointField& field)
{
    // The last tie tells how many lines are ranked, so the ties must come in order of place. An
    // individual takes four players to a table, rounded up: 13 ranked players choose the list for
    // 4 tables.
    const int ranked = ties.empty() ? 0 : ties.back().place + ties.back().size - 1;
    const int tables_of_ranked_players = (ranked + 3) / 4;
    const List list =
        cpsli(field.scale, field.scale == ClubPointScale::individual ? tables_of_ranked_players : field.tables);

    // Each tie adds one equal award per member, which keeps the awards parallel to the lines of
    // the ranking. Positions worth 10 and 7 give two tied pairs 8.5 each, hence 9 with a factor of
    // 1.
    std::vector<int> awards;
    for (const Tie& tie : ties)
        awards.insert(awards.end(), tie.size,
                      whole_club_points(points_of(tie, list, field) * field.cp_faktor / tie.size));
    return awards;
}

} // namespace kovelmar
