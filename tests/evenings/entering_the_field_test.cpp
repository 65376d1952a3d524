/*
 * Plays the director at the keyboard, from entering names to starting play, and checks what the
 * window shows against the rows stored for the group. The fixture has a new tournament open before
 * a test body runs, and its helpers carry a test through the window: players, rounds and boards, a
 * movement key, then numbering and start. Questions are queued before the keystroke that raises
 * them, since the answer has to be ready when the dialog appears. Several tests close the window,
 * restart or refuse a start halfway, to see which typed values survive.
 */
#include "core/tables/spieler.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "tournament/field.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"

#include <map>

namespace kovelmar::test {
namespace {

class EnteringTheField : public Evening {
protected:
    EnteringTheField()
    {
        club().change_basics([](BasicsRow& basics) { basics.tige_mem = basics.tige_gue = 0; });
        click("start.cmbneu");
    }

    // Looked up again through the application on every call, so a test that calls restart() goes
    // on with the current group rather than an old reference.
    Group& group() { return application().tournament()->first_group(); }

    /// Types the beginnings of that many members' names, numbered on from `first`.
    void enter_players(int count, int first = 10)
    {
        // The players must be in the table before their beginnings are typed. Two-digit numbers
        // keep the beginnings distinct: "m1" would fit M10er as well as M11er. A second call needs
        // a range of its own, as with 50 and 51 after 10 to 39.
        for (int number = first; number < first + count; ++number)
            group().tournament().spieler().append({.name = QString("M%1er, Kim").arg(number), .dbv_nr = number});
        click_header("teilnehm.Gridname", 0);
        focus("teilnehm.Gridteilnehm");
        for (int number = first; number < first + count; ++number)
            type(QString("m%1{Enter}").arg(number));
    }

    void tab_to(const QString& control)
    {
        // The limit of 30 presses ends the search when the control can't be reached by Tab. The
        // ASSERT below then leaves only this helper; the calling test runs on.
        for (int presses = 0; presses < 30 && focused() != "teilnehm." + control; ++presses)
            type("{Tab}");
        ASSERT_EQ(focused(), "teilnehm." + control);
    }

    void set_rounds(const QString& rounds, const QString& boards)
    {
        tab_to("txtrunden");
        // Relies on the Tab order: the boards box follows the rounds box, and the second Tab lands
        // on the movement box, which is why tests type "M" or "A" straight afterwards.
        type(rounds + "{Tab}" + boards + "{Tab}");
    }

    void number_and_start()
    {
        // Tabs onward from wherever the focus is, so the focus must already be in the entry
        // window. A question about the number of boards comes before the start question and has to
        // be queued by the caller first.
        tab_to("cmbsetpnr");
        type("{Enter}");
        tab_to("cmbstart");
        dialogs.expect_question("mit folgenden Werten starten?", Answer::yes);
        type("{Enter}");
        ASSERT_TRUE(is_open("spiel_p"));
    }
};

TEST_F(EnteringTheField, SixteenPairsPlayAMitchell)
{
    enter_players(32);
    set_rounds("7", "2");
    type("M");
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "4");
    EXPECT_EQ(text_of("teilnehm.txthammel"), "4");
    screenshot("teilnehm", "teilnehm_mitchell");
    dialogs.expect_question("dass nur 14 Boards", Answer::yes);
    number_and_start();

    // 32 players make 16 pairs at 8 tables; 8 tables times 7 rounds times 2 boards gives 112 rows.
    EXPECT_EQ(group().results().size(), 112u);
    std::map<int, int> tables;
    for (const ResultRow& row : group().results()) {
        // Pair 101 is sought in both columns because scrambling can turn it to North-South. Both
        // boards of a round write the same table, and the skip after round 4 shows as the step
        // from table 4 to 6.
        if (row.pairns == 101 || row.pairew == 101)
            tables[row.round] = row.table;
    }
    EXPECT_EQ(tables, (std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 7}, {7, 8}}));
}

TEST_F(EnteringTheField, AMitchellWithoutScrambleStaysSoThroughALatePairAReopeningAndARestart)
{
    enter_players(30);
    set_rounds("7", "2");
    type("M");
    tab_to("txtscramble");
    // Both values differ from the 4 and 4 that sixteen pairs get by themselves, so "0|3" after the
    // late pair can't be a freshly computed proposal.
    type("0{Tab}3{Tab}");
    const auto rounds = [] { return text_of("teilnehm.txtscramble") + '|' + text_of("teilnehm.txthammel"); };
    enter_players(2, 50);
    EXPECT_EQ(group().entrants()[15].name2, "M51er, Kim");
    EXPECT_EQ(rounds(), "0|3") << "a late pair";
    close_window("teilnehm");
    click("start.cmbfortsetzen");
    EXPECT_EQ(rounds(), "0|3") << "the window opened again";

    dialogs.expect_question("dass nur 14 Boards", Answer::yes);
    focus("teilnehm.txthammel");
    number_and_start();
    close_window("spiel_p");
    dialogs.expect_question("wirklich alle bisherigen Ergebnisse", Answer::yes);
    click("teilnehm.cmbneustart");
    EXPECT_EQ(text_of("teilnehm.cmbstart"), "Starten");
    EXPECT_EQ(rounds(), "0|3") << "a restart";
    EXPECT_TRUE(ranks_lines_apart(group().row()));
}

// Below six pairs the scramble box is closed and nothing scrambles, but the director's 0 is his to the end.
TEST_F(EnteringTheField, ATypedNoScrambleOutlivesAFieldThatBrieflyHasFivePairs)
{
    enter_players(12);
    set_rounds("3", "4");
    type("M");
    tab_to("txtscramble");
    type("0{Tab}");
    // Lines count from 0, so this removes one player of the sixth pair and leaves five complete
    // pairs.
    click_cell("teilnehm.Gridteilnehm", 5, "Name 2");
    type("{Del}{Enter}");
    ASSERT_EQ(field_size(group()).paarzahl, 5);
    EXPECT_FALSE(is_enabled("teilnehm.txtscramble"));
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "0");
    screenshot("teilnehm", "teilnehm_five_pairs");

    click_cell("teilnehm.Gridteilnehm", 5, "Name 2");
    // Set up before typing, because the unknown name opens a modal window while the keys are still
    // being handled.
    when_modal("newmem", [] { type("{Esc}"); });
    type("neu,nele{Enter}");
    ASSERT_EQ(field_size(group()).paarzahl, 6);
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "0") << "six pairs again";

    restart();
    click("start.cmbfortsetzen");
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "0") << "a restart";
    dialogs.expect_question("dass nur 12 Boards", Answer::yes);
    focus("teilnehm.txtscramble");
    number_and_start();
    EXPECT_EQ(group().row().scram_nach, 0);
    EXPECT_TRUE(ranks_lines_apart(group().row()));
    // The moving pairs are numbered from 101, so one of them in the North-South column would mean
    // that a round was scrambled.
    EXPECT_TRUE(std::ranges::all_of(group().results(), [](const ResultRow& row) { return row.pairns < 100; }))
        << "the North-South pairs keep their seats";
}

// Nothing but a start that happens may put a typed scramble round out of force: neither a start the director refuses
// nor the opening of a start that was cut off before its table of scores was made.
TEST_F(EnteringTheField, ATypedScrambleRoundOutlivesAStartThatDidNotHappen)
{
    enter_players(12);
    set_rounds("3", "4");
    type("M");
    ASSERT_EQ(text_of("teilnehm.txtscramble"), "1");
    tab_to("txtscramble");
    // The proposal for six pairs is 1, so a 2 found later can only be the typed value.
    type("2{Tab}");
    click_cell("teilnehm.Gridteilnehm", 5, "Name 2");
    type("{Del}{Enter}");
    ASSERT_EQ(field_size(group()).paarzahl, 5);
    tab_to("cmbsetpnr");
    type("{Enter}");
    dialogs.expect_question("dass nur 12 Boards", Answer::yes);
    dialogs.expect_question("mit folgenden Werten starten?", Answer::no);
    click("teilnehm.cmbstart");
    // Guards the back() below, which is undefined on an empty list. The start question is asked
    // last, so back() is the one that names the scramble round.
    ASSERT_FALSE(dialogs.questions.empty());
    EXPECT_THAT(dialogs.questions.back().text, HasText("Scrambeln nach Runde 0")) << "what five pairs would play";
    EXPECT_FALSE(is_open("spiel_p"));
    click_cell("teilnehm.Gridteilnehm", 5, "Name 2");
    when_modal("newmem", [] { type("{Esc}"); });
    type("neu,nele{Enter}");
    ASSERT_EQ(field_size(group()).paarzahl, 6);
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "2") << "a refused start";

    tab_to("txtscramble");
    type("0{Tab}");
    // Imitates a start cut off midway: the row says running and has a start time, but no scores
    // were made. Opening it must bring the group back to not running and keep the typed 0.
    group().change([](TurnierRow& row) {
        row.running = true;
        row.start_zeit = "19:00:00";
    });
    restart();
    click("start.cmbfortsetzen");
    EXPECT_EQ(group().state(), RunState::not_running);
    EXPECT_EQ(text_of("teilnehm.txtscramble"), "0") << "a start without its table";
    EXPECT_EQ(group().row().scram_nach, 0);
}

TEST_F(EnteringTheField, NoSkipIsTakenWhereTheMovingPairsWouldMeetTheirBoardsAgain)
{
    enter_players(24);
    set_rounds("5", "2");
    type("M");
    // Six tables need a skip after half of them: with pairs moving one table up and boards one
    // down, three moves would bring a pair back to its first boards in round 4 of 5.
    EXPECT_EQ(text_of("teilnehm.txthammel"), "3");
    tab_to("txthammel");
    type("0{Tab}");
    EXPECT_THAT(dialogs.take_messages(), testing::ElementsAre(HasText("muss gesprungen werden")));
    EXPECT_EQ(text_of("teilnehm.txthammel"), "3");
    EXPECT_EQ(group().row().hamm_nach, 3);
}

TEST_F(EnteringTheField, TabFollowsTheOrderOfWork)
{
    enter_players(32);
    set_rounds("7", "2");
    type("M");
    click_cell("teilnehm.Gridteilnehm", 15, "T-Nr.");
    // The trailing space is a keystroke too: it ticks the North-South cell that Tab has just
    // reached.
    type("8{Tab} ");
    EXPECT_EQ(group().entrants()[15].t_nummer, 8);
    EXPECT_TRUE(group().entrants()[15].ns);

    QStringList stops;
    for (int presses = 0; presses < 30 && !stops.contains("Optdurchgang"); ++presses) {
        type("{Tab}");
        stops << focused().section('.', 1);
    }
    // The grid can hold the focus for several presses; only the first appearance of a control
    // counts for the order.
    stops.removeDuplicates();
    EXPECT_EQ(stops.join(' '), "Gridteilnehm Gridname gridpaarung turnierart cmbextras txtrunden boardsprorunde "
                               "commovement cmbshowmove txtscramble txthammel cmbsetpnr cmbstart cmb_drucken cmbhelp "
                               "Optgruppe Optdurchgang");
}

TEST_F(EnteringTheField, SevenPairsPlayAHowellAndAreResumed)
{
    enter_players(14);
    set_rounds("7", "4");
    type("A");
    number_and_start();
    EXPECT_FALSE(is_enabled("teilnehm.cmbstart")) << "the play window is open";
    const std::vector<ResultRow> results = group().results();
    EXPECT_EQ(group().aussetzpaar(), 8);
    // Compares two truths, so it fails both when a row of the sit-out number 8 lacks the "=" and
    // when another row carries one.
    for (const ResultRow& row : results)
        EXPECT_EQ(row.rem_ns == "=" || row.rem_ew == "=", row.pairns == 8 || row.pairew == 8);

    const std::vector<TeilnehmRow> entrants = group().entrants();
    close_window("spiel_p");
    close_window("teilnehm");
    click("start.cmbfortsetzen");
    EXPECT_FALSE(is_visible("teilnehm.Gridname"));
    EXPECT_EQ(text_of("teilnehm.cmbstart"), "Fortsetzen");
    EXPECT_TRUE(is_enabled("teilnehm.cmbstart"));
    screenshot("teilnehm", "teilnehm_running");
    click("teilnehm.cmbstart");
    EXPECT_TRUE(is_open("spiel_p"));
    EXPECT_EQ(group().results(), results);
    EXPECT_EQ(group().entrants(), entrants);
}

TEST_F(EnteringTheField, ThePlaceholderKeepsHisSeatWhereverHeStandsInTheList)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; }); // numbering is offered with devices too
    choose("teilnehm.turnierart", "Individual");
    enter_players(16);
    click_cell("teilnehm.Gridteilnehm", 4, "Name 1");
    type("{Del}{Enter}");
    click("teilnehm.cmbshowmove");
    type("{Enter}");
    const TeilnehmRow missing = group().entrants()[4];
    ASSERT_EQ(missing.name1, "Fehlt");
    // Without this difference the exchange checked below would prove nothing, as numbering by list
    // position would give the same result.
    ASSERT_NE(missing.p_nummer, missing.id);

    click("teilnehm.cmbsetpnr");
    EXPECT_EQ(group().entrants()[4].p_nummer, missing.p_nummer);
    EXPECT_EQ(group().entrants()[missing.p_nummer - 1].p_nummer, missing.id);
}

TEST_F(EnteringTheField, FifteenPlayersGetTheMovementForSixteen)
{
    choose("teilnehm.turnierart", "Individual");
    enter_players(15);
    tab_to("cmbshowmove");
    type("{Enter}");
    screenshot("teilnehm", "teilnehm_chooser");
    // The first Enter opened the chooser; this one accepts the movement it offers, which adds the
    // sixteenth entrant as "Fehlt".
    type("{Enter}");
    EXPECT_EQ(group().entrants()[15].name1, "Fehlt");
    const int missing = group().entrants()[15].p_nummer;
    number_and_start();

    EXPECT_EQ(group().entrants()[15].p_nummer, missing);
    for (const ResultRow& row : group().results()) {
        // The absent player may sit in any of the four seats, and the mark may stand in any of the
        // four remarks; rows without him must have none.
        const bool lacks_him = QList{row.n, row.s, row.e, row.w}.contains(missing);
        EXPECT_EQ(QStringList({row.rem_ns, row.rem_ew, row.rem_s, row.rem_w}).contains("="), lacks_him);
    }
}

} // namespace
} // namespace kovelmar::test
