/*
 * Checks how the rows of a round robin become team matches. A match consists of two rows with the
 * sides exchanged on the same board set, and describe turns the matches into text for comparison.
 */
#include "engine/teams/round_robin.h"
#include "support/sandbox.h"
#include "support/team_matches.h"

namespace kovelmar::test {
namespace {

MovementRow game(int runde, int ns, int ew, int boardsatz)
{
    return {.runde = runde, .tischnr = ns, .ns = ns, .ew = ew, .boardsatz = boardsatz};
}

TEST(RoundRobin, JoinsTheHalvesOfEachMatch)
{
    // The halves of 3:1 lie in rounds 2 and 3, so that match spans both. Set 3 with two boards
    // each from 11 on is 15-16.
    Movement halves{game(1, 1, 4, 1), game(1, 2, 3, 2), game(1, 3, 2, 2),
                    game(1, 4, 1, 1), game(2, 3, 1, 3), game(3, 1, 3, 3)};
    const TeamBoards boards{.per_round = 2, .first = 11};
    EXPECT_EQ(describe(round_robin_matches(halves, boards).value()), "2:3 r1 13-14, 1:4 r1 11-12, 3:1 r2+3 15-16");

    // A third half for teams 3 and 1 on set 3 fits no match, and neither do two halves on
    // different sets; both make the whole movement unusable.
    halves.push_back(game(4, 3, 1, 3));
    EXPECT_EQ(round_robin_matches(halves, boards), std::nullopt);
    EXPECT_EQ(round_robin_matches({game(1, 1, 2, 1), game(1, 2, 1, 2)}, boards), std::nullopt);
}

TEST(RoundRobin, ParallelFollowsAHowellOnTheBoardsItsNameAsksFor)
{
    const Movement halves =
        parallel_round_robin({game(1, 3, 2, 1), game(1, 4, 1, 1), game(2, 4, 2, 2), game(2, 1, 3, 2)});
    ASSERT_EQ(halves.size(), 8U);
    EXPECT_EQ(halves[1], game(1, 4, 1, 1));

    // The plain name gives the matches of a round different boards and uses them again in the next
    // round. With Bo= a round shares one set, and OMI moves on to new boards each round.
    for (const auto& [name, expected] : {
             std::pair{"RR parallel", "1:4 r1 1-4, 2:3 r1 5-8, 1:3 r2 1-4, 2:4 r2 5-8"},
             {"RR para. Bo=", "1:4 r1 1-4, 2:3 r1 1-4, 1:3 r2 1-4, 2:4 r2 1-4"},
             {"RR para. Bo=; OMI", "1:4 r1 1-4, 2:3 r1 1-4, 1:3 r2 5-8, 2:4 r2 5-8"},
         })
        EXPECT_EQ(describe(parallel_matches(halves, name, {.per_round = 4})), expected);
}

} // namespace
} // namespace kovelmar::test
