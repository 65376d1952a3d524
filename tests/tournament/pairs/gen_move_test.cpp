/*
 * Checks the movement that gen_move derives from a group's row, a field size and, where given, the
 * starting seats. The rows are written by hand, so no tournament is started. The tests look at the
 * games in db_move, the flag for shared boards and the notice; a refused movement yields no value
 * and a message in the dialogs.
 */
#include "core/movement_library.h"
#include "core/tables/turnier.h"
#include "support/test_club.h"
#include "tournament/pairs/gen_move.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class GenMove : public testing::Test, protected TestClub {};

TEST_F(GenMove, AMitchellIsNumberedOnFromThePairsAtTableOne)
{
    const TurnierRow group{.movement = "Mitchell", .runden = 8};
    // A seat marked true is North-South. A game lists round, table, North-South, East-West and
    // board set, so without seats table 1 opens with 1 against 101.
    const auto first_game = [&](std::vector<StartingSeat> pairs) {
        return gen_move(club(), group, 8, pairs).value().db_move.front();
    };
    EXPECT_EQ(first_game({}), (MovementRow{1, 1, 1, 101, 1}));
    EXPECT_EQ(first_game({{1, 1, true}, {9, 1, false}}), (MovementRow{1, 1, 1, 9, 1}));
    EXPECT_EQ(first_game({{21, 1, true}, {8, 1, false}, {11, 2, true}}), (MovementRow{1, 1, 21, 101, 1}));

    const WorkingMovement relay = gen_move(club(), group, 8).value();
    EXPECT_TRUE(relay.mitaustausch);
    EXPECT_EQ(relay.notice, "");
    EXPECT_FALSE(gen_move(club(), group, 9).value().mitaustausch);
}

TEST_F(GenMove, SharedBoardsAreAnnouncedExceptInABarometer)
{
    TurnierRow group{.movement = "A", .runden = 5};
    const WorkingMovement sharing = gen_move(club(), group, 3).value();
    EXPECT_TRUE(sharing.mitaustausch);
    EXPECT_TRUE(sharing.notice.startsWith("An den Tischen 1 und 2 und 3 werden die Boards in Runde "));

    // In a barometer the tables play the same boards at the same time, so the board set equals the
    // round in each of the 3 x 5 = 15 games.
    group.barometer = true;
    const WorkingMovement barometer = gen_move(club(), group, 3).value();
    EXPECT_FALSE(barometer.mitaustausch);
    EXPECT_EQ(barometer.notice, "");
    EXPECT_EQ(barometer.db_move.size(), 15u);
    for (const MovementRow& row : barometer.db_move)
        EXPECT_EQ(row.boardsatz, row.runde);
}

TEST_F(GenMove, TheLinesOfAnIndividualAreNamedAfterTheirTable)
{
    const TurnierRow group{.t_form = Form::individual, .movement = "IA", .runden = 13};
    const Movement db_move = gen_move(club(), group, 13).value().db_move;
    // With 13 rounds of 3 tables, index 4 is table 2 of round 2.
    ASSERT_EQ(db_move.size(), 39u);
    EXPECT_EQ(std::tuple(db_move[4].runde, db_move[4].tischnr, db_move[4].ns, db_move[4].ew), std::tuple(2, 2, 2, 102));
}

TEST_F(GenMove, AMovementThatLacksTwoGamesIsRefused)
{
    MovementLibrary library(data());
    const Movement whole = library.load({Form::pairs, 4, 7, "A"});
    // B lacks one game and is still accepted; C lacks two and causes the single message expected
    // below.
    library.add({{Form::pairs, 4, 7, "B"}}, {whole.begin(), whole.end() - 1});
    library.add({{Form::pairs, 4, 7, "C"}}, {whole.begin(), whole.end() - 2});

    EXPECT_TRUE(gen_move(club(), {.movement = "B", .runden = 7}, 4));
    EXPECT_FALSE(gen_move(club(), {.movement = "C", .runden = 7}, 4));
    EXPECT_THAT(dialogs.messages, testing::ElementsAre("Ungültiges Movement! Bitte starten Sie das Turnier neu."));
}

} // namespace
} // namespace kovelmar::test
