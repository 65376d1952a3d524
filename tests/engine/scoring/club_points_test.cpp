/*
 * Checks the club point lists that cpsli gives for a scale and a number of tables, and the awards
 * that award_club_points makes from them. The list tests compare exact values, the order within a
 * list and between neighbouring sizes, and the formulas for the first places. The award tests go
 * through the helper awards, which builds a full ranking with chosen ties, and cut out the
 * interesting places.
 */
#include "engine/scoring/club_points.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kovelmar {
namespace {

using ::testing::ElementsAre;
using enum ClubPointScale;

/// The awards of a full field in which the `tied` positions share their place with the one before.
std::vector<int> awards(const ClubPointField& field, const std::vector<int>& tied = {})
{
    // An individual ranks players, so each pair stands for two places.
    std::vector<int> places(field.scale == individual ? 2 * field.pairs : field.pairs);
    std::iota(places.begin(), places.end(), 1);
    // Positions count from 1 and must come in ascending order, since each copies the place before
    // it: {6, 7} gives positions 5, 6 and 7 the place 5. Position 1 has nothing before it and must
    // not be listed.
    for (const int position : tied)
        places[position - 1] = places[position - 2];
    return award_club_points(ties_of(places), field);
}

std::vector<int> places(int first, int last, const std::vector<int>& awards)
{
    // Both ends count from 1 and are included, so last may not exceed the number of awards.
    return {awards.begin() + first - 1, awards.begin() + last};
}

TEST(ClubPoints, ListsFollowTheirRules)
{
    EXPECT_THAT(cpsli(mitchell, 7), ElementsAre(14, 9, 6));
    EXPECT_THAT(cpsli(mitchell, 22), ElementsAre(36, 24, 16, 10, 6, 4, 2, 2));
    EXPECT_THAT(places(1, 4, cpsli(mitchell, 49)), ElementsAre(77, 51, 33, 22));
    EXPECT_THAT(cpsli(pairs, 6), ElementsAre(16, 12, 9, 7, 5));
    EXPECT_THAT(cpsli(pairs, 12), ElementsAre(30, 23, 17, 13, 9, 7, 5, 4));
    EXPECT_THAT(cpsli(individual, 5), ElementsAre(18, 12, 8, 5, 4, 2, 2, 1));
    for (const auto& [scale, tables] :
         {std::pair{mitchell, 6}, {mitchell, 51}, {pairs, 2}, {pairs, 61}, {individual, 2}, {individual, 37}})
        EXPECT_THAT(cpsli(scale, tables), ElementsAre()) << tables;
}

TEST(ClubPoints, NoLowerPlaceAndNoSmallerFieldPaysMore)
{
    // The loop starts at 4 because each size is compared with the one below, and 3 is the smallest
    // size with a list on these two scales.
    for (const auto& [scale, largest, minimum] : {std::tuple{pairs, 60, 2}, {individual, 36, 1}}) {
        for (int tables = 4; tables <= largest; ++tables) {
            SCOPED_TRACE(tables);
            const std::vector<int> list = cpsli(scale, tables);
            const std::vector<int> smaller = cpsli(scale, tables - 1);
            // This has to stop the test, because std::equal below reads as many entries from list
            // as smaller has.
            ASSERT_GE(list.size(), smaller.size());
            // Equal neighbours pass; a place may pay the same as the one before, but not more.
            EXPECT_TRUE(std::ranges::is_sorted(list, std::greater()));
            EXPECT_GE(list.back(), minimum);
            EXPECT_TRUE(std::equal(smaller.begin(), smaller.end(), list.begin(), std::less_equal()));
        }
    }
}

TEST(ClubPoints, EveryListBeginsByTheRuleOfItsSize)
{
    for (int tables = 3; tables <= 60; ++tables) {
        SCOPED_TRACE(tables);
        const std::vector<int> list = cpsli(pairs, tables);
        // Twelve tables give 2 * 12 + 6 = 30, then 22.5 and 16.875, which round to 23 and 17.
        const int first = tables <= 8 ? 3 * tables - 2 : 2 * tables + 6;
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list[0], first);
        EXPECT_EQ(list[1], static_cast<int>(std::floor(first * 0.75 + 0.5)));
        // Four tables are an exception: 10 * 0.5625 = 5.625 would round to 6, but the third place
        // is paid 5 there, as a later test expects.
        if (tables != 4 && list.size() > 2) {
            EXPECT_EQ(list[2], static_cast<int>(std::floor(first * 0.5625 + 0.5)));
        }
    }
    for (int tables = 3; tables <= 36; ++tables) {
        SCOPED_TRACE(tables);
        const std::vector<int> list = cpsli(individual, tables);
        // Three and four tables have first awards of their own; 3 * tables + 3 would give 12 and
        // 15.
        const int first = tables == 3 ? 10 : tables == 4 ? 14 : 3 * tables + 3;
        ASSERT_GE(list.size(), 3u);
        EXPECT_EQ(list[0], first);
        EXPECT_EQ(list[1], static_cast<int>(std::floor(first * 2.0 / 3 + 0.5)));
        EXPECT_EQ(list[2], static_cast<int>(std::floor(first * 4.0 / 9 + 0.5)));
    }
}

TEST(ClubPoints, TiesShareAndTheFactorMultiplies)
{
    EXPECT_THAT(places(1, 8, awards({pairs, 10, 20})), ElementsAre(26, 20, 15, 11, 8, 6, 4, 0));
    // Tied places share the mean of their awards: (26 + 20) / 2 = 23 and (8 + 6 + 4) / 3 = 6.
    EXPECT_THAT(places(1, 8, awards({pairs, 10, 20}, {2, 6, 7})), ElementsAre(23, 23, 15, 11, 6, 6, 6, 0));
    // The factor comes before rounding: 15 * 1.5 = 22.5 becomes 23.
    EXPECT_THAT(places(1, 3, awards({pairs, 10, 20, 1.5})), ElementsAre(39, 30, 23));
}

TEST(ClubPoints, TheSizeOfTheFieldLimitsWhoIsPaid)
{
    EXPECT_THAT(places(27, 31, awards({pairs, 60, 120}, {30})), ElementsAre(2, 2, 1, 1, 2));
    EXPECT_THAT(places(40, 41, awards({pairs, 60, 120})), ElementsAre(2, 0));
    EXPECT_THAT(places(1, 2, awards({pairs, 61, 122})), ElementsAre(0, 0));
    EXPECT_THAT(places(1, 2, awards({pairs, 2, 4})), ElementsAre(0, 0));
    EXPECT_THAT(places(3, 4, awards({pairs, 4, 6})), ElementsAre(5, 0));
    EXPECT_THAT(places(1, 2, awards({mitchell, 6, 12})), ElementsAre(0, 0));
    EXPECT_THAT(places(3, 4, awards({mitchell, 7, 14})), ElementsAre(6, 0));
    // Seven pairs make 14 players, of whom the first seven are paid.
    EXPECT_THAT(places(5, 8, awards({individual, 3, 7})), ElementsAre(3, 2, 1, 0));
}

} // namespace
} // namespace kovelmar
