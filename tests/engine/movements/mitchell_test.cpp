/*
 * Builds Mitchell movements and checks them in two ways: broadly, by passing them to
 * `movement_fault` and `shared_board_sets`, and closely, by comparing single rounds with rows
 * worked out by hand. The broad tests also hold the helpers for skip, scramble and relay to what
 * the generator really produces. The last test covers the notice to the players about shared
 * boards.
 */
#include "engine/movements/board_sets.h"
#include "engine/movements/checks.h"
#include "engine/movements/mitchell.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

// Keeps the order of the movement's rows, so the expected lists below read from table 1 upwards.
std::vector<int> in_round(const Movement& movement, int round, int MovementRow::*field)
{
    std::vector<int> values;
    for (const MovementRow& row : movement) {
        if (row.runde == round)
            values.push_back(row.*field);
    }
    return values;
}

TEST(Mitchell, IsPlayableAtEverySizeWithItsDefaults)
{
    // The loops make 462 movements. The first table and the side that moves vary with the number
    // of rounds, so that they are tried together with many sizes.
    for (int tables = 3; tables <= 30; ++tables) {
        for (int rounds = 1; rounds <= tables; ++rounds) {
            const Movement movement = mitchell({.tische = tables,
                                                .runden = rounds,
                                                .hamm_nach = default_skip_round(tables, rounds),
                                                .scram_nach = default_scramble_round(rounds),
                                                .mifirsttab = rounds % 4,
                                                .minsmoves = rounds % 3 == 0});
            EXPECT_EQ(movement_fault(movement, Form::pairs, tables), std::nullopt) << tables << '/' << rounds;
            // Two tables share a board set exactly when the movement has a relay.
            EXPECT_EQ(!shared_board_sets(movement).empty(), has_relay(tables, rounds)) << tables << '/' << rounds;
        }
    }
}

TEST(Mitchell, ASkipRoundIsSoundExactlyWhenNoBoardsComeAgain)
{
    // Sound and unsound skips are both tried, so `is_sound_skip_round` must neither allow a repeat
    // nor forbid a skip that works.
    for (int rounds = 5; rounds <= 7; ++rounds) {
        for (int skip = 0; skip < rounds; ++skip) {
            const Movement movement = mitchell({.tische = 8, .runden = rounds, .hamm_nach = skip});
            EXPECT_EQ(!movement_fault(movement, Form::pairs, 8), is_sound_skip_round(skip, 8, rounds))
                << rounds << " rounds, skip after " << skip;
        }
    }
}

TEST(Mitchell, TheMovingPairsSkipOneTable)
{
    std::vector<int> tables;
    // Pair 101 starts at table 1 and is at table 4 in round 4. The skip then takes it to 6 instead
    // of 5.
    for (const MovementRow& row : mitchell({.tische = 8, .runden = 7, .hamm_nach = 4})) {
        if (row.ew == 101)
            tables.push_back(row.tischnr);
    }
    EXPECT_THAT(tables, ElementsAre(1, 2, 3, 4, 6, 7, 8));
}

TEST(Mitchell, ARelayRestsOneSetAndIgnoresTheSkip)
{
    // In round 1, tables 1 and 4 share set 1 while set 3 rests between tables 2 and 3. In round 2
    // every East-West pair has gone up just one table, although a skip was asked for after round
    // 1.
    const Movement movement = mitchell({.tische = 4, .runden = 4, .hamm_nach = 1});
    EXPECT_THAT(in_round(movement, 1, &MovementRow::boardsatz), ElementsAre(1, 2, 4, 1));
    EXPECT_THAT(in_round(movement, 2, &MovementRow::boardsatz), ElementsAre(2, 3, 1, 2));
    EXPECT_THAT(in_round(movement, 2, &MovementRow::ew), ElementsAre(104, 101, 102, 103));
}

TEST(Mitchell, HonoursItsOptions)
{
    // Set 1 starts at table 3, and East-West numbers begin at 6 instead of 101. In round 2 the
    // North-South pairs have moved and East-West have stayed.
    const Movement movement =
        mitchell({.tische = 5, .runden = 3, .scram_nach = 2, .mifirsttab = 3, .minsmoves = true, .first_ew = 6});
    EXPECT_THAT(in_round(movement, 1, &MovementRow::boardsatz), ElementsAre(4, 5, 1, 2, 3));
    EXPECT_THAT(in_round(movement, 2, &MovementRow::ns), ElementsAre(5, 1, 2, 3, 4));
    EXPECT_THAT(in_round(movement, 2, &MovementRow::ew), ElementsAre(6, 7, 8, 9, 10));
    // After round 2 the sides are exchanged: the pairs from 6 on now sit North-South, and the
    // others have moved once more but sit East-West.
    EXPECT_THAT(in_round(movement, 3, &MovementRow::ns), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(in_round(movement, 3, &MovementRow::ew), ElementsAre(4, 5, 1, 2, 3));
}

TEST(SharedBoards, TheNoticeNamesTheRoundOnlyWhenThereIsOne)
{
    Movement movement = mitchell({.tische = 5, .runden = 3});
    EXPECT_EQ(exchange_notice(shared_board_sets(movement)), "");
    // A barometer has all five tables on the same boards, and its notice names no round.
    EXPECT_EQ(exchange_notice(shared_board_sets(as_barometer(movement))),
              "An den Tischen 1 und 2 und 3 und 4 und 5 werden die Boards im Austausch gespielt.!");
    // With five rows to a round, indexes 13 and 10 are tables 4 and 1 of round 3.
    movement[13].boardsatz = movement[10].boardsatz;
    EXPECT_EQ(exchange_notice(shared_board_sets(movement)),
              "An den Tischen 1 und 4 werden die Boards in Runde 3 im Austausch gespielt.!");
}

} // namespace
} // namespace kovelmar::test
