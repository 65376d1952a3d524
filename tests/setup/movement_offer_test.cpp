/*
 * Checks which movements are offered for a field and a number of rounds, and what choosing one
 * does to the stored row. A test enters a field, lets the offer or a choice act on the group and
 * compares the row or the messages. a_movement answers for the rounds entered, whereas cu_movtemp
 * also returns movements with other rounds. For a Mitchell, the scramble and skip rounds are
 * proposed on choosing it and corrected when the field or the typed value does not allow them.
 */
#include "setup/event/library_choice.h"
#include "setup/new_group.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"

namespace kovelmar::test {
namespace {

using namespace setup;
using testing::IsEmpty;
using MovementOffer = NewGroup;

TEST_F(MovementOffer, FitsTheFieldAndTheRounds)
{
    // The whole list is compared, so an extra offer fails as well. An odd field is rounded up:
    // five pairs get the movement for six. Sixteen pairs, at eight tables, get the Mitchell for
    // seven rounds but "A" for nine. In the team form two entrants make a team, so 12 entrants are
    // 6 teams.
    const struct {
        Form form;
        int entrants;
        int runden;
        QStringList offered;
    } cases[] = {
        {Form::pairs, 2, 1, {}},
        {Form::pairs, 5, 5, {"A"}},
        {Form::pairs, 16, 7, {"Mitchell"}},
        {Form::pairs, 16, 9, {"A"}},
        {Form::pairs, 16, 0, {}},
        {Form::individual, 8, 7, {"IA"}},
        {Form::teams, 16, 4, {"Schweizer"}},
        {Form::teams, 14, 4, {"Schweizer"}},
        {Form::teams, 12, 3, {}},
    };
    for (const auto& [form, entrants, runden, offered] : cases) {
        enter(entrants, runden, form);
        EXPECT_EQ(a_movement(group()), offered) << entrants << " entrants, " << runden << " rounds";
    }
}

TEST_F(MovementOffer, EveryFieldFindsAHowellOrAMitchell)
{
    // Nine rounds stay fixed while the field grows. Small fields cannot play nine rounds of a
    // Mitchell, so up to 24 pairs any entry from cu_movtemp will do, whatever its rounds; beyond
    // that, 13 tables or more can.
    for (int pairs = 4; pairs <= 40; ++pairs) {
        enter(pairs, 9);
        if (pairs <= 24)
            EXPECT_FALSE(setup::cu_movtemp(group()).empty()) << pairs;
        else
            EXPECT_TRUE(setup::a_movement(group()).contains("Mitchell")) << pairs;
    }
}

TEST_F(MovementOffer, TeamsTakeTheFirstMovementAndKeepAChosenOne)
{
    enter(12, 9, Form::teams);
    // Six teams have five opponents each, so nine rounds are too many. The first movement is taken
    // without a choice.
    EXPECT_THAT(messages(), HasText("6 Teams können mit diesem Programm leider nur 5 Runde(n)"));
    EXPECT_EQ(group().row().movement, "RR parallel");

    MovementLibrary(data()).add({{Form::teams, 6, 5, "RR eigen"}}, {{.runde = 1, .ns = 1, .ew = 2}});
    choose_movement(group(), "RR eigen");
    // Looks for a movement again, as after a change in the field. The chosen one still fits and
    // must not be replaced by the first in the list.
    get_movement(group());
    EXPECT_EQ(group().row().movement, "RR eigen");

    enter(14, 6, Form::teams);
    EXPECT_FALSE(a_movement(group()).contains("RR parallel"));
}

TEST_F(MovementOffer, AMitchellGetsItsProposalsAndIsDroppedWhenItNoLongerFits)
{
    const struct {
        int pairs, runden, scramble, skip;
        bool relay;
    } cases[] = {
        {16, 7, 4, 4, false}, {16, 8, 5, 0, true}, {16, 3, 1, 0, false}, {14, 7, 4, 0, false}, {5, 3, -1, 0, false}};
    // At eight tables seven rounds need a skip after round 4, eight rounds use a relay table
    // instead, and three are too few to need either. Seven tables are odd and do without a skip.
    for (const auto& [pairs, runden, scramble, skip, relay] : cases) {
        enter(pairs, runden);
        choose_movement(group(), "Mitchell");
        EXPECT_EQ(std::tuple(group().row().scram_nach, group().row().hamm_nach, has_relay_table(group())),
                  std::tuple(scramble, skip, relay))
            << pairs << " pairs, " << runden << " rounds";
    }
    // The last case left five pairs at three tables. A fourth round is more than a Mitchell can
    // play there, so the choice is dropped.
    set_rounds(group(), 4);
    EXPECT_EQ(group().row().movement, "");
}

TEST_F(MovementOffer, TheDirectorsRoundsOfAMitchellOutlastAChangingFieldUntilAnotherMovementIsChosen)
{
    const auto rounds = [this] { return std::pair(group().row().scram_nach, group().row().hamm_nach); };
    // Fills or empties a line and has the movement looked up again, since a change of the field
    // alone would not adjust the stored rounds.
    const auto seat = [this](int id, bool playing) {
        change_line(id, [&](TeilnehmRow& line) {
            line.name1 = playing ? "Spaet, Sam" : "";
            line.name2 = playing ? "Spaet, Sara" : "";
            line.p_nummer = playing ? id : 0;
        });
        get_movement(group());
    };
    enter(15, 7);
    choose_movement(group(), "Mitchell");
    set_scramble_round(group(), 0);
    set_skip_round(group(), 3);
    seat(16, true);
    EXPECT_EQ(rounds(), std::pair(0, 3)) << "a late pair";
    seat(16, false);
    seat(15, false);
    EXPECT_EQ(rounds(), std::pair(0, 0)) << "seven tables cannot skip";
    // The skip after round 3 was lost when the field went down to seven tables, so half the number
    // of tables is proposed anew. The scramble round of 0 was valid throughout and remains.
    seat(15, true);
    EXPECT_EQ(rounds(), std::pair(0, 4)) << "eight tables must";

    // Taking the movement away ends the director's settings; choosing it again starts from the
    // proposals.
    choose_movement(group(), "");
    choose_movement(group(), "Mitchell");
    EXPECT_EQ(rounds(), std::pair(4, 4));
}

// The scramble round cannot be seen or typed below six pairs, so one proposed while the field was larger must not be
// played; the row keeps it for the sixth pair.
TEST_F(MovementOffer, AMitchellThatShrinksBelowSixPairsHasNoScramble)
{
    enter(6, 3);
    choose_movement(group(), "Mitchell");
    const int proposed = group().row().scram_nach;
    ASSERT_GT(proposed, 0);
    change_line(6, [](TeilnehmRow& line) {
        line.name1 = line.name2 = "";
        line.p_nummer = 0;
    });
    get_movement(group());
    EXPECT_FALSE(has_mitchell_options(group()));
    // A number of 100 or more would mean swapped lines. The movement to be played leaves the
    // scramble out while the row still holds the proposed round.
    EXPECT_TRUE(std::ranges::all_of(working_movement(group()), [](const MovementRow& row) { return row.ns < 100; }))
        << "the lines never swap";
    EXPECT_EQ(group().row().scram_nach, proposed);
}

TEST_F(MovementOffer, ASkipRoundThatCannotBePlayedIsCorrected)
{
    // Eight tables with seven rounds allow a skip after round 3 or 4, so 2 is raised to 3 and 5 is
    // lowered to 4. Twelve tables are exactly twice six rounds and need none. Six tables with five
    // rounds cannot go without, so even a typed 0 becomes 3.
    const struct {
        int pairs, runden, typed, stored;
        const char* message;
    } cases[] = {{10, 5, 2, 0, "ungerade"},
                 {16, 7, 5, 4, "spätestens nach der halben Tischzahl"},
                 {16, 7, 2, 3, "frühestens nach der Runde 3 erfolgen"},
                 {24, 6, 3, 0, "doppelten Rundenzahl"},
                 {16, 7, 3, 3, ""},
                 {12, 5, 0, 3, "Bei 6 Tischen und 5 Runden muss gesprungen werden"},
                 {12, 3, 0, 0, ""},
                 {8, 4, 0, 0, ""}};
    for (const auto& [pairs, runden, typed, stored, message] : cases) {
        enter(pairs, runden);
        set_skip_round(group(), typed);
        EXPECT_EQ(group().row().hamm_nach, stored) << message;
        // Carries the cases with an empty message, since HasText("") matches any text: a value
        // stored as typed must cause no message at all.
        EXPECT_EQ(dialogs.messages.isEmpty(), typed == stored);
        EXPECT_THAT(messages(), HasText(message));
    }
}

TEST_F(MovementOffer, OnlyAChangeOfMovementClearsTheErrorMarks)
{
    enter(6, 3);
    change_line(1, [](TeilnehmRow& marked) { marked.paar_err = true; });
    choose_movement(group(), "Mitchell");
    EXPECT_TRUE(line(1).paar_err);
    choose_movement(group(), "");
    EXPECT_FALSE(line(1).paar_err);
}

TEST_F(MovementOffer, ADeactivatedMovementIsTakenOnlyWhenTheDirectorInsists)
{
    enter(8, 4);
    MovementLibrary(data()).set_inactive({Form::pairs, 4, 7, "A"}, true);
    // The deactivated movement is expected at the end of the list. It has seven rounds where four
    // were entered, so taking it also changes the rounds of the group.
    const StoredMovement deactivated = cu_movtemp(group()).back();
    const TurnierRow before = group().row();

    dialogs.expect_question("deaktiviertes Movement", Answer::no);
    EXPECT_FALSE(selectmovement(group(), deactivated));
    EXPECT_EQ(group().row(), before);

    dialogs.expect_question("deaktiviertes Movement", Answer::yes);
    EXPECT_TRUE(selectmovement(group(), deactivated));
    EXPECT_EQ(group().g_runden(), 7);
    // Once taken, it is offered for this group although the library still has it deactivated.
    EXPECT_EQ(a_movement(group()), QStringList{"A"});
}

TEST_F(MovementOffer, NoPlaceholderIsEnteredWhereNobodyKeepsHisSeat)
{
    enter(7, 2, Form::individual);
    // Players 1 to 4 play in round 1 and 5 to 8 in round 2, so nobody keeps a seat. Seven entrants
    // would need a placeholder in the eighth place; as there is no fixed seat for it, the choice
    // is refused and the field stays at seven.
    const StoredMovement restless{{Form::individual, 8, 2, "IZ"}};
    MovementLibrary(data()).add(restless, {{.runde = 1, .tischnr = 1, .n = 1, .s = 2, .e = 3, .w = 4},
                                           {.runde = 2, .tischnr = 1, .n = 5, .s = 6, .e = 7, .w = 8}});

    EXPECT_FALSE(selectmovement(group(), restless));
    EXPECT_THAT(messages(), HasText("Leider gibt es keinen Sitztisch"));
    EXPECT_EQ(field_size(group()).entrants, 7);

    enter(14, 9, Form::individual);
    EXPECT_THAT(cu_movtemp(group()), IsEmpty());
    EXPECT_THAT(messages(), HasText("kein Individual-Movement für 14 Spieler."));
}

} // namespace
} // namespace kovelmar::test
