/*
 * Checks the movements shipped with the program against the rules of play, then edits the library
 * itself. The first three tests go through for_each_shipped, which loads the movements of one
 * form, applies the common checks and returns the sizes it met; the test adds its own checks in
 * the callback and compares that set with the one it expects. The other two tests add, change and
 * remove movements and look at whether the neighbouring ones stay as they were.
 */
#include "core/movement_library.h"
#include "engine/movements/board_sets.h"
#include "engine/movements/checks.h"
#include "engine/movements/mitchell.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using Sizes = std::set<std::pair<int, int>>;

class Movements : public testing::Test {
protected:
    /// Hands each shipped movement to `examine` once it has passed the checks, and returns their sizes and rounds.
    Sizes for_each_shipped(Form form, const std::function<void(const MovementId&, const Movement&)>& examine)
    {
        Sizes sizes;
        for (const auto& [id, inaktiv] : library.list(form)) {
            SCOPED_TRACE(testing::Message() << id.size << '/' << id.runden << ' ' << id.typ.toStdString());
            const Movement movement = library.load(id);
            EXPECT_FALSE(inaktiv);
            // One row per table and round. An individual seats four at a table and the division
            // drops those left over, so 13 players over 8 rounds give 3 * 8 = 24 rows.
            EXPECT_EQ(std::ssize(movement), (form == Form::individual ? id.size / 4 : id.size) * id.runden);
            EXPECT_EQ(movement_fault(movement, form, id.size), std::nullopt);
            examine(id, movement);
            sizes.insert({id.size, id.runden});
        }
        return sizes;
    }

    TestClub test_club;
    MovementLibrary library{test_club.data()};
};

/// Whether those who leave a seat always go on to the same table.
bool is_cyclic(const Movement& movement)
{
    std::map<std::pair<int, int>, int> table_of;
    for (const MovementRow& row : movement)
        table_of[{row.runde, row.ns}] = table_of[{row.runde, row.ew}] = row.tischnr;
    std::map<std::pair<int, Side>, std::set<int>> destinations;
    for (const MovementRow& row : movement) {
        for (const Side side : {Side::north_south, Side::east_west}) {
            // The last round has no successor, and a pair that stays put says nothing about where
            // its seat leads.
            const auto next = table_of.find({row.runde + 1, row.pair(side)});
            if (next != table_of.end() && next->second != row.tischnr)
                destinations[{row.tischnr, side}].insert(next->second);
        }
    }
    // A seat that nobody leaves has no entry, so a movement without a change of table counts as
    // cyclic.
    return std::ranges::all_of(destinations, [](const auto& seat) { return seat.second.size() == 1; });
}

TEST_F(Movements, TheShippedHowellsServeTwoToTwelveTables)
{
    Sizes sharing, not_cyclic;
    const Sizes shipped = for_each_shipped(Form::pairs, [&](const MovementId& id, const Movement& movement) {
        for (const MovementRow& row : movement) {
            // Comparing the two conditions demands both directions: at 4 tables pair 8 sits
            // north-south at table 1 in each round, and no other pair does.
            EXPECT_EQ(row.ns == 2 * id.size, row.tischnr == 1);
            EXPECT_LE(row.boardsatz, id.runden);
        }
        if (!shared_board_sets(movement).empty())
            sharing.insert({id.size, id.runden});
        if (!is_cyclic(movement))
            not_cyclic.insert({id.size, id.runden});
    });

    Sizes expected{{8, 15}};
    // From one round more than tables up to the full 2 * tables - 1, capped at 13: 4 tables give 5
    // to 7 rounds, 12 tables just 13. The 15 rounds of 8 tables lie above the cap and are listed
    // by hand.
    for (int tables = 2; tables <= 12; ++tables) {
        for (int rounds = tables + 1; rounds <= std::min(2 * tables - 1, 13); ++rounds)
            expected.insert({tables, rounds});
    }
    EXPECT_EQ(shipped, expected);
    EXPECT_EQ(sharing, (Sizes{{2, 3}, {3, 5}, {4, 5}}));
    EXPECT_EQ(not_cyclic, (Sizes{{10, 11}, {12, 13}}));
}

TEST_F(Movements, InTheShippedIndividualsOnlyTheHighestOfFullTablesIsStationary)
{
    const Sizes shipped = for_each_shipped(Form::individual, [](const MovementId& id, const Movement& movement) {
        std::map<std::pair<int, Seat>, int> rounds_in_seat;
        for (const MovementRow& row : movement) {
            for (const Seat seat : all_seats)
                ++rounds_in_seat[{row.player(seat), seat}];
        }
        // Demands and forbids in one comparison: with 12 players number 12 stays north throughout,
        // with 13 nobody keeps a seat.
        for (const auto& [place, rounds] : rounds_in_seat)
            EXPECT_EQ(rounds == id.runden, id.size % 4 == 0 && place == std::pair(id.size, Seat::north));
    });

    Sizes expected{{8, 7}, {9, 9}, {16, 15}, {17, 17}, {20, 19}};
    for (const int players : {12, 13, 16, 17, 20, 21}) {
        for (int rounds = 8; rounds <= (players == 12 ? 11 : 13); ++rounds)
            expected.insert({players, rounds});
    }
    EXPECT_EQ(shipped, expected);
}

TEST_F(Movements, EveryMatchOfTheShippedRoundRobinsHasItsOtherHalf)
{
    const Sizes shipped = for_each_shipped(Form::teams, [](const MovementId& id, const Movement& movement) {
        for (const MovementRow& row : movement) {
            // Round 1 goes with 2, and 3 with 4. The other type pairs the rounds from both ends:
            // with 7 teams 1 goes with 6, 2 with 5 and 3 with 4.
            const int neighbour = row.runde % 2 == 1 ? row.runde + 1 : row.runde - 1;
            const int round = id.typ == "RR AWLM Erw." ? neighbour : id.size - row.runde;
            // The other half is played at the opponents' table with the sides exchanged and the
            // same board set.
            EXPECT_THAT(movement, testing::Contains(MovementRow{round, row.ew, row.ew, row.ns, row.boardsatz}));
        }
    });
    EXPECT_EQ(shipped, (Sizes{{3, 2}, {5, 4}, {7, 6}, {9, 8}, {11, 10}, {13, 12}, {15, 14}}));
    EXPECT_THAT(library.active_types(Form::teams, 7, 6), ElementsAre("RR AWLM Erw.", "RR AWLM Std."));
}

TEST_F(Movements, AreAddedChangedDeactivatedAndRemovedWithoutTouchingOthers)
{
    const auto shipped = library.list(Form::pairs);
    const MovementId id{Form::pairs, 4, 7, "B"};
    const MovementId neighbour{Form::pairs, 4, 7, "A"};
    const Movement neighbours_rows = library.load(neighbour);
    Movement rows = mitchell({.tische = 4, .runden = 7});

    // Handed over back to front, so load has to return the rows in order whatever the order of
    // adding.
    library.add({id}, {rows.rbegin(), rows.rend()});
    EXPECT_EQ(library.load(id), rows);
    EXPECT_THAT(library.active_types(Form::pairs, 4, 7), ElementsAre("A", "B"));

    // An inactive movement can still be loaded and updated; it merely drops out of active_types,
    // and the update does not bring it back.
    library.set_inactive(id, true);
    rows[5].ew = 77;
    library.update(id, rows);
    EXPECT_EQ(library.load(id), rows);
    EXPECT_THAT(library.active_types(Form::pairs, 4, 7), ElementsAre("A"));

    library.remove(id);
    EXPECT_FALSE(library.contains(id));
    EXPECT_FALSE(library.contains({}));
    EXPECT_EQ(library.list(Form::pairs), shipped);
    EXPECT_EQ(library.load(neighbour), neighbours_rows);
}

TEST_F(Movements, ATypeOfOneLetterIsNotTheBeginningOfAnother)
{
    const Movement rows = library.load({Form::individual, 8, 7, "IA"});
    // The size and rounds are those of "IA" too. A search by prefix would find "I" before it is
    // added, and removing it would take "IA" along.
    const MovementId id{Form::individual, 8, 7, "I"};
    EXPECT_FALSE(library.contains(id));
    library.add({id}, rows);
    EXPECT_EQ(library.load(id), rows);
    library.remove(id);
    EXPECT_THAT(library.active_types(Form::individual, 8, 7), ElementsAre("IA"));
}

} // namespace
} // namespace kovelmar::test
