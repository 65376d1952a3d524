/*
 * Checks the search for a rover's path: one seat a round, with no opponent, kicked pair or board
 * set taken twice. exhaustive_search is the slow yardstick. It walks the rows in order, so it ends
 * on the first path in that order, and expect_the_first_path demands the same path from makerover.
 * The other tests compare lengths, a hopeless field and a fixed table with known answers.
 */
#include "engine/movements/board_sets.h"
#include "engine/movements/mitchell.h"
#include "engine/movements/rover.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace kovelmar::test {
namespace {

/// Tries every table and seat in order, without any pruning.
bool exhaustive_search(const Movement& movement, int round, int last_round, std::vector<RoverSeat>& path)
{
    if (round > last_round)
        return true;
    for (const MovementRow& row : movement) {
        for (const Side side : {Side::north_south, Side::east_west}) {
            const RoverSeat seat{round, row.tischnr, side, row.pair(opponents(side)), row.pair(side), row.boardsatz};
            const auto clashes = [&](const RoverSeat& earlier) {
                return earlier.opponent == seat.opponent || earlier.kicked == seat.kicked ||
                       earlier.boardsatz == seat.boardsatz;
            };
            if (row.runde != round || row.ns == 0 || std::ranges::any_of(path, clashes))
                continue;
            path.push_back(seat);
            if (exhaustive_search(movement, round + 1, last_round, path))
                return true;
            // A dead end gives its seat back, so a failed search leaves the path as it was. From
            // an empty start, expected stays empty when there is no path.
            path.pop_back();
        }
    }
    return false;
}

void expect_the_first_path(const Movement& movement, int rounds)
{
    std::vector<RoverSeat> expected;
    exhaustive_search(movement, 2, rounds, expected);
    EXPECT_EQ(makerover(movement, 2, rounds), expected);
}

TEST(Rover, FindsAPathThroughEveryMitchell)
{
    for (int tables = 3; tables <= 30; ++tables) {
        for (const int rounds : {std::min(tables, 13), tables - 1, tables}) {
            SCOPED_TRACE(testing::Message() << tables << '/' << rounds);
            const Movement movement = mitchell({.tische = tables,
                                                .runden = rounds,
                                                .hamm_nach = default_skip_round(tables, rounds),
                                                .scram_nach = default_scramble_round(rounds)});
            // The rover joins in round 2, so a full path has one seat fewer than there are rounds.
            EXPECT_EQ(std::ssize(makerover(movement, 2, rounds)), rounds - 1);
            if (rounds <= 13)
                expect_the_first_path(movement, rounds);
        }
    }
}

TEST(Rover, PruningChangesNoAnswerWhereSeatsAreScarce)
{
    std::mt19937 random;
    int without_path = 0;
    for (int trial = 0; trial < 200; ++trial) {
        Movement movement = mitchell({.tische = 3, .runden = 7});
        for (MovementRow& row : movement) {
            // Rounds 2 to 7 need six different sets out of these seven, and about one row in five
            // loses its North-South pair and cannot be used.
            row.boardsatz = static_cast<int>(random() % 7) + 1;
            row.ns = random() % 5 == 0 ? 0 : row.ns;
        }
        expect_the_first_path(movement, 7);
        without_path += makerover(movement, 2, 7).empty();
    }
    // Both outcomes must be frequent among the 200 trials, or the comparison would prove little.
    EXPECT_THAT(without_path, testing::AllOf(testing::Gt(20), testing::Lt(180)));
}

TEST(Rover, SeesFromTheStartThatTheLastRoundsCannotBePlaced)
{
    Movement movement = as_barometer(mitchell({.tische = 29, .runden = 26}));
    // Sets above 25 fall together with set 25, which a path may take once. The answer is stated
    // outright because exhaustive_search would wander through the early rounds before meeting the
    // clash.
    for (MovementRow& row : movement)
        row.boardsatz = std::min(row.boardsatz, 25);
    EXPECT_TRUE(makerover(movement, 2, 26).empty());
}

TEST(Rover, StaysAtTheLastTableThatHasNoStationaryPair)
{
    // Tables 1 and 3 keep pairs 6 and 5 at North-South. At table 2 both pairs change: 2 against 3,
    // then 3 against 4, 4 against 1 and 1 against 2.
    Movement movement;
    for (int round = 1; round <= 4; ++round) {
        movement.push_back({.runde = round, .tischnr = 1, .ns = 6, .ew = round});
        movement.push_back({.runde = round, .tischnr = 2, .ns = round % 4 + 1, .ew = (round + 1) % 4 + 1});
        movement.push_back({.runde = round, .tischnr = 3, .ns = 5, .ew = (round + 2) % 4 + 1});
    }
    EXPECT_EQ(fixed_rover_table(movement, 3, 4), 2);
    EXPECT_EQ(fixed_rover_table(movement, 2, 4), 2);
    EXPECT_EQ(fixed_rover_table(movement, 1, 4), std::nullopt);
    EXPECT_EQ(fixed_rover_table(movement, 4, 4), std::nullopt);
}

} // namespace
} // namespace kovelmar::test
