/*
 * Checks the length of a round, the question whether its boards must be shuffled first, and the
 * printed heading, on rows built in place.
 */
#include "core/heading.h"
#include "core/round_time.h"
#include "core/tables/basics.h"
#include "core/tables/turnier.h"
#include "support/sandbox.h"

namespace kovelmar::test {
namespace {

TEST(RoundTime, ShufflingAndWritingDownTakeTheirTime)
{
    const BasicsRow basics{.zeitprob = 7};
    EXPECT_EQ(rundenzeit(basics, {}, 3, false).count(), 1320);
    // Shuffling adds 180 and getdeal another 180; with dbl_boards both fall away and the result is
    // back at 1320.
    EXPECT_EQ(rundenzeit(basics, {}, 3, true).count(), 1500);
    EXPECT_EQ(rundenzeit(basics, {.getdeal = true}, 3, true).count(), 1680);
    EXPECT_EQ(rundenzeit(basics, {.dbl_boards = true, .getdeal = true}, 3, true).count(), 1320);
}

TEST(RoundTime, OnlyARoundWithNewAndUndealtBoardsIsShuffled)
{
    struct Result {
        int section, round, board;
    };
    const std::vector<Result> results{{1, 1, 1}, {1, 2, 1}, {1, 3, 2}, {2, 2, 1}};
    const std::vector<DealRow> deals{{.turnierid = 7, .board = 1}, {.turnierid = 7, .board = 2, .deal = "AK"}};
    EXPECT_TRUE(needs_shuffling(results, deals, 7, 1, 1));
    // In section 1 board 1 is no longer new in round 2, and board 2 has its deal. Section 2 counts
    // for itself, so board 1 is new there in round 2. Event 8 has no deal rows at all.
    EXPECT_FALSE(needs_shuffling(results, deals, 7, 1, 2));
    EXPECT_FALSE(needs_shuffling(results, deals, 7, 1, 3));
    EXPECT_TRUE(needs_shuffling(results, deals, 7, 2, 2));
    EXPECT_FALSE(needs_shuffling(results, deals, 8, 1, 1));
}

TEST(Heading, NamesTheEventAndItsMovement)
{
    const TurnierRow turnier{.datum = {2025, 3, 12},
                             .leiter = "Roth",
                             .teilnehmer = 26,
                             .movement = "Mitchell",
                             .runden = 10,
                             .bpr = 3,
                             .start_zeit = "19:00:00",
                             .end_zeit = "22:30:00"};
    // 26 pairs fill 6.5 tables, rounded up to 7, and 10 rounds of 3 boards make 30.
    EXPECT_EQ(pr_titel({.bridgemate = true}, turnier),
              "Paarturnier am 12.03.2025 von 19:00:00 bis 22:30:00 Uhr  Turnierleitung: Roth\n"
              "Tische: 7   Runden: 10   Boards: 30   Movement: Mitchell");
    EXPECT_EQ(pr_titel({}, turnier, HeadingFor::overall_result), "Paarturnier am 12.03.2025  Turnierleitung: Roth\n");
}

} // namespace
} // namespace kovelmar::test
