/*
 * Checks the movement editor's draft without its window: the proposals for a Mitchell, the relay
 * table and the rules for saving. A Mitchell draft is given a size, then proposals, and only then
 * made; discarding it makes way for the next size. The saving test compares the library before and
 * after, so that a refused draft is seen to leave the stored movement alone.
 */
#include "core/movement_library.h"
#include "movements/editor/draft.h"
#include "support/matchers.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::movements {
namespace {

using namespace test;

TEST(MitchellSetUp, ProposesScrambleAndSkipRoundsThatSuitItsSize)
{
    TestClub test;
    Draft draft = Draft::open(test.club(), {.id = {.typ = "M"}}).value();
    struct Case {
        int tables, rounds, scram_nach, hamm_nach;
    };
    // In these cases a skip is proposed halfway through an even field, after 5 of 10 tables or 4
    // of 8. The odd field needs none, and with 3 rounds at 8 tables play ends before round 4. The
    // order matters: the last case leaves 1 and 0 behind for the check below.
    for (const auto& [tables, rounds, scram_nach, hamm_nach] :
         {Case{7, 7, 4, 0}, Case{10, 9, 5, 5}, Case{8, 8, 5, 4}, Case{8, 3, 1, 0}}) {
        draft.set_size(tables, rounds);
        draft.propose_scramble_and_skip();
        EXPECT_EQ(std::pair(draft.scram_nach, draft.hamm_nach), std::pair(scram_nach, hamm_nach)) << tables;
    }
    EXPECT_EQ(test.dialogs.take_messages(), QStringList());

    // More rounds than tables are refused with a message, and the proposals of the last case are
    // kept.
    draft.set_size(7, 8);
    draft.propose_scramble_and_skip();
    EXPECT_EQ(std::pair(draft.scram_nach, draft.hamm_nach), std::pair(1, 0)) << "what was there stays";
    EXPECT_EQ(test.dialogs.take_messages(),
              QStringList{"Die Zahl der Tische muss größer oder gleich der Zahl der Runden sein."});
}

TEST(MitchellSetUp, OnlyAnEvenFieldWithAsManyRoundsHasARelayTable)
{
    TestClub test;
    Draft draft = Draft::open(test.club(), {.id = {.typ = "M"}}).value();
    // The relay table is the middle one, 4 of 8 or 2 of 4. Two tables get none although their
    // number is even and equals the rounds.
    for (const auto& [tables, rounds, relay] : {std::tuple{8, 8, std::optional(4)},
                                                {4, 4, std::optional(2)},
                                                {2, 2, std::optional<int>()},
                                                {7, 7, std::optional<int>()},
                                                {8, 7, std::optional<int>()}}) {
        draft.set_size(tables, rounds);
        EXPECT_EQ(draft.relay_table(), std::nullopt) << "not before it is made";
        draft.propose_scramble_and_skip();
        ASSERT_TRUE(draft.make_mitchell());
        EXPECT_EQ(draft.relay_table(), relay) << tables << '/' << rounds;
        if (relay) {
            // For 8 tables and 8 rounds the proposal was a skip after round 4, so making the
            // movement has to clear it.
            EXPECT_EQ(draft.hamm_nach, 0) << "a relay table needs no skip";
        }
        draft.discard_mitchell();
    }
}

TEST(Draft, AStoredMovementMustPassItsChecksWhileANewOneMayBeKeptAnyway)
{
    TestClub test;
    MovementLibrary library(test.data());
    const MovementId howell{Form::pairs, 4, 7, "A"};
    const Movement original = library.load(howell);
    const auto open = [&](bool movecopy) {
        return Draft::open(test.club(), {.id = howell, .movecopy = movecopy}).value();
    };
    const auto lose_first_pair = [](Draft& draft) { draft.set_value(draft.lines()[0].key, &MovementRow::ns, 0); };
    const QString fault = "Mindestens am Tisch 1 in Runde 1 ist eine Paarnummer gleich Null.";

    // A copy that keeps type A would have the same id as its original, so saving is refused.
    Draft unchanged = open(true);
    unchanged.set_type("A");
    EXPECT_FALSE(unchanged.save());
    EXPECT_THAT(test.dialogs.take_messages(), testing::ElementsAre(HasText("mindestens einen")));

    // Opened without movecopy, the draft stands for the stored movement itself, and a fault ends
    // the saving at once.
    Draft stored = open(false);
    lose_first_pair(stored);
    EXPECT_FALSE(stored.save()) << "and nothing is asked";
    EXPECT_EQ(test.dialogs.take_messages(), QStringList{fault});
    EXPECT_EQ(library.load(howell), original);

    Draft copy = open(true);
    copy.set_type("K");
    lose_first_pair(copy);
    // The answer is set up before saving, because save asks while it runs. The fault is still
    // reported first, and the copy is stored under K with its zero pair.
    test.dialogs.expect_question("Wollen Sie trotz des Fehlers speichern?", Answer::yes);
    EXPECT_TRUE(copy.save());
    EXPECT_EQ(test.dialogs.take_messages(), QStringList{fault});
    EXPECT_EQ(library.load({Form::pairs, 4, 7, "K"}).front().ns, 0);
    EXPECT_EQ(library.load(howell), original);
}

} // namespace
} // namespace kovelmar::movements
