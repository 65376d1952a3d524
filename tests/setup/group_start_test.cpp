/*
 * Takes a group through its start, the checks of its pair numbers and its restart, with scripted
 * answers in place of a director. The Start fixture enters a field and runs GroupStart on it,
 * handing over a record of open windows and a device that notes its steps; the tests then read
 * what was shown, stored or noted. A question is announced before the press that raises it, and a
 * bare press() is used where none is due. Later tests call testpnummern directly, because numbers
 * keyed at the tables are checked after the start. Windows and device keep their contents
 * throughout a test, so several tests empty them between two presses.
 */
#include "core/movement_library.h"
#include "core/tables/paarung.h"
#include "devices/bridgemate/link.h"
#include "devices/table_device.h"
#include "setup/entrants/numbering.h"
#include "setup/new_group.h"
#include "setup/newcomers/take_in.h"
#include "setup/start/group_start.h"
#include "setup/start/restart.h"
#include "setup/start/seating.h"
#include "support/pairs_event.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/newcomers.h"
#include "tournament/pairs/sit_out.h"
#include "tournament/pairs/testpnummern.h"
#include "ui/navigator.h"

#include <QSignalSpy>

#include <set>

namespace kovelmar::test {
namespace {

using namespace setup;
using testing::ElementsAre;
using testing::IsEmpty;

// Remembers open windows by section number alone. A window is shown under the section of the
// group's leader but looked up and closed under the group's own section, so the two agree only
// where both sections are the same.
class OpenPlayWindows final : public PlayWindows {
public:
    void show_play(Group& group) override { sections.insert(group.leader().section()); }
    bool is_play_open(const Group& group) const override { return sections.contains(group.section()); }
    void close_play(const Group& group) override { sections.erase(group.section()); }

    std::set<int> sections;
};

/// Notes the steps that it is taken through.
class Witness final : public TableDevice {
public:
    bool look_for_server(Group&) override { return note("server"); }
    bool connect_for_start(Group&) override { return note("connect"); }
    // Puts the number of result rows into the step, so that a test can tell that the rows were
    // already built when the device was loaded.
    void load_group(Group& group) override { note(QString("load %1").arg(group.results().size())); }
    bool resume_group(Group&) override { return note("resume"); }
    bool describe_event(Group&) override { return note("describe"); }
    void seat_players(Group&) override { note("seat"); }
    void forget_group(Group&, bool others_run) override { note(others_run ? "forget own" : "forget all"); }

    // Hands over the steps and empties the list in one go; the next call returns only what was
    // noted since.
    QString take_steps() { return std::exchange(steps_, {}).join(", "); }
    // The step that answers false. While it is empty nothing is refused, because a noted step has
    // text. Only the steps that return bool can pass a refusal on; for load, seat and forget the
    // result of note is dropped.
    QString refuses;

private:
    // Notes the step before deciding on it, so a refused step is still the last one in the list,
    // as in "server, connect".
    bool note(const QString& step)
    {
        steps_ << step;
        return step != refuses;
    }

    QStringList steps_;
};

class Start : public NewGroup {
protected:
    // With both values at 1 the question about too few boards stays away, which leaves
    // press_and_confirm with a single question to answer. A test that wants that question raises
    // p_runden again.
    Start()
    {
        club().change_basics([](BasicsRow& basics) { basics.p_runden = basics.p_bpr = 1; });
    }

    // The field and the rounds have to be entered first, because the movements on offer depend on
    // both.
    void howell(int pairs, int runden)
    {
        enter(pairs, runden);
        choose_movement(group(), "A");
    }

    // Builds a new GroupStart for each press. Whatever a second press knows of the first must
    // therefore come from the group, the windows or the device.
    bool press() { return GroupStart(group(), windows, {&device}).run(); }

    // For starts that get as far as the summary. A start that is refused earlier, or one that is
    // taken up again after the summary was confirmed, goes through press() instead.
    bool press_and_confirm()
    {
        dialogs.expect_question("mit folgenden Werten starten?", Answer::yes);
        return press();
    }

    void restart(Group& restarted, Answer answer = Answer::yes)
    {
        dialogs.expect_question("Ergebnisse der Gruppe " + restarted.gruppe() + " in diesem Durchgang", answer);
        restart_group(restarted, windows, {&device});
    }

    /// The pairs that have rows which are done although nobody has played.
    std::set<int> sitting_out()
    {
        std::set<int> pairs;
        for (const ResultRow& row : group().results()) {
            // Any one of the three signs is enough, so a row that was marked only in part is found
            // as well. The pair is read from the remark: "=" at north-south names the east-west
            // pair, and anything else names the north-south pair. Once results are entered this no
            // longer holds, since played rows may be done too.
            if (row.status == ResultRow::status_done || row.scoregrupp == 0 || row.rem_ns + row.rem_ew != "")
                pairs.insert(row.rem_ns == "=" ? row.pairew : row.pairns);
        }
        return pairs;
    }

    OpenPlayWindows windows;
    Witness device;
};

TEST_F(Start, AFaultyFieldIsRefusedBeforeAnythingIsAsked)
{
    // Both helpers return a closure that is run later from the table of cases, so edit is captured
    // by value; a reference would dangle once the helper has returned.
    const auto with_row = [this](auto edit) { return [this, edit] { group().change(edit); }; };
    const auto with_lines = [this](auto edit) { return [this, edit] { change_entrants(group(), edit); }; };
    // Takes all numbers away and leaves tables and north-south marks as the sole information. Ten
    // pairs fill five tables, so six marks are one too many and four are one too few.
    const auto seated_north_south = [&](int marked) {
        return with_lines([marked](TeilnehmRow& each) {
            each.p_nummer = 0;
            each.t_nummer = each.id;
            each.ns = each.id <= marked;
        });
    };
    // A case spoils one thing and names part of the message it must cause. Two pairs make just one
    // table. 33 rounds are out of range, while 32 are accepted as a number and fail for want of a
    // movement. With id > 6, pairs 7 to 10 all land at table 3. Multiplying by id > 2 sets the
    // numbers of pairs 1 and 2 to 0 and leaves the others alone, hence "noch 2 Teilnehmer".
    const std::pair<std::function<void()>, const char*> cases[] = {
        {with_lines([](TeilnehmRow& each) { each.name2.clear(); }), "Ohne Teilnehmer kein Turnier."},
        {[this] { enter(2, 9); }, "nur mit mindestens 2 Tischen"},
        {with_row([](TurnierRow& row) { row.bpr = 21; }), "Boards pro Runde ist ungültig"},
        {with_row([](TurnierRow& row) { row.runden = 33; }), "Runden ist ungültig"},
        {with_row([](TurnierRow& row) { row.runden = 32; }), "kein Movement für diese Kombination"},
        {with_row([](TurnierRow& row) { row.movement.clear(); }), "Bitte wählen Sie ein Movement aus."},
        {with_lines([](TeilnehmRow& each) { each.t_nummer = each.id > 6 ? 3 : 0; }), "Am Tisch 3 wurde mehr als 1"},
        {with_lines([](TeilnehmRow& each) { each.p_nummer *= each.id > 2; }), "noch 2 Teilnehmer ohne Tisch-"},
        {seated_north_south(6), "zu viele Markierungen"},
        {seated_north_south(4), "Es fehlen noch Markierungen"},
    };
    for (const auto& [spoil, message] : cases) {
        // Enters the field anew, so that the damage of the previous case cannot cause the refusal
        // of this one.
        howell(10, 9);
        spoil();
        EXPECT_FALSE(press()) << message;
        EXPECT_THAT(messages(), HasText(message));
        EXPECT_EQ(group().state(), RunState::not_running);
    }
    // Checked after the loop: the ten cases together may show this tip once and no other.
    EXPECT_THAT(dialogs.tips, ElementsAre(Tip::entrants_without_numbers));
}

TEST_F(Start, NumbersAndTablesCompleteEachOther)
{
    howell(10, 9);
    // Twelve is beyond the ten numbers of this field. The summary is still asked for, so this
    // check comes after the confirmation, unlike those of the test above.
    change_line(4, [](TeilnehmRow& stranger) { stranger.p_nummer = 12; });
    EXPECT_FALSE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("das Paar mit der laufenden Nummer 4 hat eine Paarnummer"));
    EXPECT_EQ(group().state(), RunState::not_running);

    change_line(4, [](TeilnehmRow& stranger) { stranger.p_nummer = 4; });
    // Pair 10 gives a table and a direction but no number. The others hold 1 to 9, and the start
    // has to find 10 from the seat. In return, the opponent in the first row of the movement,
    // known by number only, gets table 1.
    change_line(10, [](TeilnehmRow& seated) {
        seated.p_nummer = 0;
        seated.t_nummer = 1;
        seated.ns = true;
        seated.geld1 = 4.5;
    });
    ASSERT_TRUE(press_and_confirm());
    EXPECT_EQ(line(10).p_nummer, 10);
    EXPECT_EQ(line(group().db_move.front().ew).t_nummer, 1);
    EXPECT_EQ(group().row().tischgeld, 4.5);
    EXPECT_NE(group().row().start_zeit, "");
}

TEST_F(Start, FewBoardsAndTheSummaryEachNeedAYes)
{
    club().change_basics([](BasicsRow& basics) { basics.p_runden = 15; });
    enter(16, 7);
    choose_movement(group(), "Mitchell");

    // Seven rounds of two boards make 14, one short of the 15 set above. A no here ends the start
    // before the summary; after a yes the summary follows, and a no to that must leave no score
    // table behind.
    dialogs.expect_question("dass nur 14 Boards", Answer::no);
    EXPECT_FALSE(press());
    dialogs.expect_question("dass nur 14 Boards", Answer::yes);
    dialogs.expect_question("Paarturnier\nRunden: 7\nBoards pro Runde: 2\nMovementyp: Mitchell\n"
                            "Scrambeln nach Runde 4\nSpringen nach Runde 4\n",
                            Answer::no);
    EXPECT_FALSE(press());
    EXPECT_FALSE(group().session().has_score_table());
}

// What was stored before the field settled, or by another program, is checked once more before anybody is seated.
TEST_F(Start, AMitchellStartsOnlyWithRoundsThatItsFieldCanPlay)
{
    // A pair may meet a board once. insert reports false when the pair and board are already in
    // the set, which is the repetition looked for.
    const auto repeats_boards = [this] {
        std::set<std::pair<int, int>> played;
        for (const ResultRow& row : group().results())
            for (const int pair : {row.pairns, row.pairew})
                if (!played.insert({pair, row.board}).second)
                    return true;
        return false;
    };
    enter(12, 5);
    choose_movement(group(), "Mitchell");
    number_in_order(group());
    // Written straight into the row, past set_skip_round and its corrections, so the start itself
    // has to notice. Six tables with five rounds cannot do without a skip, and 0 becomes 3, half
    // the number of tables.
    group().change([](TurnierRow& row) { row.hamm_nach = 0; });
    ASSERT_TRUE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("muss gesprungen werden"));
    EXPECT_EQ(group().row().hamm_nach, 3);
    EXPECT_FALSE(repeats_boards());

    // The group is running by now and must be put back before another field can be entered and
    // started.
    restart(group());
    enter(5, 3);
    choose_movement(group(), "Mitchell");
    number_in_order(group());
    group().change([](TurnierRow& row) { row.scram_nach = 2; }); // proposed while the field had six pairs
    ASSERT_TRUE(press_and_confirm());
    EXPECT_EQ(group().row().scram_nach, scramble_not_set) << "five pairs cannot see a scramble round";
    // Numbers from 100 upwards would show that the lines were swapped by a scramble. Clearing the
    // round in the row is not enough if the result rows had been built with it.
    EXPECT_TRUE(std::ranges::all_of(group().results(), [](const ResultRow& row) { return row.pairns < 100; }));
    EXPECT_FALSE(repeats_boards());
}

TEST_F(Start, AStartRefusedLateIsTakenUpAgainAndFindsTheSitOutPair)
{
    howell(5, 5);
    // Only at the sit-out table does a double number get past the count of pairs at each table.
    const Movement movement = working_movement(group());
    // Gives the pair that should play at the second table the number of one at the first, so that
    // one number is held twice and another is missing.
    change_line(movement[1].ew, [&](TeilnehmRow& twin) { twin.p_nummer = movement[0].ew; });
    EXPECT_FALSE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("1 doppelte Paarnummer(n) in der Gruppe A"));
    EXPECT_THAT(windows.sections, IsEmpty());
    // No question is announced this time: the summary was confirmed before the refusal, and the
    // start goes on from there.
    EXPECT_FALSE(press());
    EXPECT_THAT(messages(), HasText("Es fehlen aber noch Paarnummern"));

    // Five numbers are given out of the six that the movement uses. The one left over, 6, is the
    // sit-out pair.
    change_entrants(group(), [](TeilnehmRow& each) {
        unseat(each);
        each.p_nummer = each.id <= 5 ? each.id : 0;
    });
    EXPECT_TRUE(press());
    EXPECT_EQ(group().aussetzpaar(), 6);
    EXPECT_NE(group().row().start_zeit, "");
}

TEST_F(Start, ARoverPairEnteredIntoAnOddFieldTakesTheSitOutSeats)
{
    howell(5, 5);
    change_line(6, [](TeilnehmRow& rover) {
        rover.name1 = "Spaet, Sven";
        rover.name2 = "Spaet, Sina";
        rover.p_nummer = rover_pair;
    });
    ASSERT_TRUE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("Das Roverpaar spielt ab Runde 2 als Paar 6 am Aussetztisch."));
    EXPECT_THAT(rover_games(group()), IsEmpty());
    EXPECT_EQ(std::tuple(line(6).name1, line(6).p_nummer, line(6).rover), std::tuple("Spaet, Sven", 6, false));
    // With the sixth pair seated nobody sits out, and the row counts players: six pairs are 12.
    EXPECT_EQ(std::tuple(group().aussetzpaar(), group().row().teilnehmer), std::tuple(0, 12));

    for (const ResultRow& row : group().results()) {
        if (!row.seats(6))
            continue;
        // The pair joins from round 2. Its games of round 1 are closed with "=" on both sides, and
        // all its later ones must still be open.
        const bool missed = row.round == 1;
        EXPECT_EQ(std::tuple(row.is_open(), row.rem_ns, row.rem_ew),
                  std::tuple(!missed, missed ? "=" : "", missed ? "=" : ""))
            << "round " << row.round;
    }
}

TEST_F(Start, ARoverPairWithoutAPathIsLeftOutAndTheOthersPlay)
{
    // Every round plays the same boards, so that a pair joining later would meet them twice.
    Movement same_boards;
    // The columns are runde, tischnr, ns and ew. A round seats all six pairs, so a rover could
    // only play by replacing one of them. The first row is spelled out as std::array because the
    // element type of the list is deduced from it; bare braces alone would not compile.
    for (const auto& [runde, tischnr, ns, ew] : {std::array{1, 1, 1, 2},
                                                 {1, 2, 3, 4},
                                                 {1, 3, 5, 6},
                                                 {2, 1, 1, 3},
                                                 {2, 2, 2, 5},
                                                 {2, 3, 4, 6},
                                                 {3, 1, 1, 4},
                                                 {3, 2, 2, 6},
                                                 {3, 3, 3, 5}})
        same_boards.push_back({.runde = runde, .tischnr = tischnr, .ns = ns, .ew = ew, .boardsatz = 1});
    MovementLibrary(club().data()).add({{Form::pairs, 3, 3, "Z"}}, same_boards);
    enter(6, 3);
    choose_movement(group(), "Z");
    change_line(7, [](TeilnehmRow& rover) {
        rover.name1 = rover.name2 = "Roverpaar";
        rover.p_nummer = rover_pair;
    });

    // A rover that cannot be placed is reported but does not stop the start: start time and window
    // are there as for any other group.
    ASSERT_TRUE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("keinen Weg für ein Roverpaar"));
    EXPECT_THAT(rover_games(group()), IsEmpty());
    EXPECT_NE(group().row().start_zeit, "");
    EXPECT_THAT(windows.sections, ElementsAre(1));
}

TEST_F(Start, APairComingLaterTakesTheSitOutSeatsOnceTheyAreKnown)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    howell(5, 5);
    // With kvsmart on, a missing number does not hold up the start. It leaves open, however,
    // whether 5 or 6 sits out, and until that is settled no pair can be taken in.
    change_line(5, unseat);
    change_line(6, [](TeilnehmRow& rover) {
        rover.name1 = rover.name2 = "Roverpaar";
        rover.p_nummer = rover_pair;
    });
    ASSERT_TRUE(press_and_confirm());
    bridgemate::Link link(club());
    EXPECT_EQ(take_in_pair(group(), link), TakenIn::nothing);
    EXPECT_THAT(messages(), HasText("Die Nummer des Aussetzpaares ist noch nicht bekannt."));

    set_sit_out_pair(group(), 6);
    dialogs.expect_question("ein Paar am Aussetztisch hinzufügen?", Answer::yes);
    EXPECT_EQ(take_in_pair(group(), link), TakenIn::latecomer);
    EXPECT_EQ(std::tuple(line(6).name1, line(6).p_nummer), std::tuple("Nachzügler", 6));
    EXPECT_THAT(rover_games(group()), IsEmpty());
    // The newcomer takes over the line of the waiting rover instead of getting one of its own; a
    // second line would count the pair twice.
    EXPECT_EQ(std::ranges::count(group().entrants(), latecomer_name, &TeilnehmRow::name1), 1);
}

TEST_F(Start, DevicesAreTakenThroughTheirStepsAndMayRefuse)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    howell(6, 5);
    change_entrants(group(), unseat);
    // The refusal comes before the summary, so nothing is asked and no rows are loaded.
    device.refuses = "connect";
    EXPECT_FALSE(press());
    EXPECT_EQ(device.take_steps(), "server, connect");

    device.refuses.clear();
    ASSERT_TRUE(press_and_confirm());
    // Three tables, five rounds and two boards a round give the 30 rows, which must exist before
    // the load.
    EXPECT_EQ(device.take_steps(), "server, connect, load 30, describe, seat");
    EXPECT_TRUE(group().wait_for_paare);

    dialogs.take_messages();
    EXPECT_FALSE(press());
    EXPECT_THAT(messages(), HasText("ist für die Gruppe A schon geöffnet."));
    device.take_steps();

    // Dropping the movement and the open window leaves a group that has started but is not on
    // screen. The next press must then resume the device rather than load it, ask nothing and
    // build the same movement again.
    const Movement built = std::exchange(group().db_move, {});
    windows.sections.clear();
    EXPECT_TRUE(press());
    EXPECT_EQ(device.take_steps(), "server, connect, resume, describe, seat");
    EXPECT_EQ(group().db_move, built);
}

TEST_F(Start, SettingsThatContradictEachOtherAreRefused)
{
    howell(6, 5);
    club().change_basics([](BasicsRow& basics) { basics.bridgemate = basics.kvsmart = basics.pairdevice = true; });
    EXPECT_FALSE(press());
    EXPECT_THAT(messages(), HasText("macht keinen Sinn"));

    club().change_basics([](BasicsRow& basics) { basics.kvsmart = false; });
    // The second group begins at board 17, which cannot go together with dbl_boards, where the
    // groups need a common first board.
    start_group(*tournament, 1, "B").change([](TurnierRow& row) { row.firstboard = 17; });
    group().change([](TurnierRow& row) { row.dbl_boards = true; });
    EXPECT_FALSE(press());
    EXPECT_THAT(messages(), HasText("Nummer des ersten Boards für alle Gruppen gleich"));
    // Set to true above and not reset by the test: the start has switched it off itself, although
    // both presses were refused.
    EXPECT_FALSE(club().basics().pairdevice);
}

TEST_F(Start, OnlyNewAndRealPartnershipsAreRemembered)
{
    howell(6, 5);
    // Pair 1 is stored with its names in reverse and must be recognised all the same. Pairs 2 and
    // 6 carry a placeholder name and are not stored. That adds pairs 3, 4 and 5 to the one row,
    // which makes four.
    tournament->paarung().append({.name1 = line(1).name2, .name2 = line(1).name1, .spielertab = "Standard"});
    change_line(2, [](TeilnehmRow& late) { late.name1 = "Nachzügler"; });
    change_line(6, [](TeilnehmRow& nobody) { nobody.name1 = "Aussetzpaar"; });
    ASSERT_TRUE(press_and_confirm());

    EXPECT_EQ(group().aussetzpaar(), 6);
    EXPECT_EQ(tournament->paarung().rows().size(), 4u);
}

TEST_F(Start, NumbersFromTheTablesAreCheckedAndPutAMistakenSitOutRight)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    howell(9, 9);
    change_entrants(group(), unseat);
    ASSERT_TRUE(press_and_confirm());
    // A provisional choice, made while no numbers are known, that the check further down has to
    // replace.
    set_sit_out_pair(group(), 3);
    EXPECT_THAT(sitting_out(), ElementsAre(3));

    const auto number = [this](std::vector<int> numbers) {
        change_entrants(group(), [&](TeilnehmRow& each) { each.p_nummer = each.id <= 9 ? numbers[each.id - 1] : 0; });
    };
    number({1, 2, 3, 4, 4, 7, 7, 8, 9});
    EXPECT_FALSE(testpnummern(group()));
    EXPECT_THAT(messages(), HasText("2 doppelte Paarnummer(n). Beide wurden auf 0 gesetzt.\n"
                                    "Bitte in der Teilnehmerliste korrigieren. 4"));
    EXPECT_EQ(std::tuple(line(4).p_nummer, line(5).p_nummer, line(6).p_nummer), std::tuple(0, 0, 7));

    number({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Pairs 1 and 2 now sit alone at two different tables. An odd field explains one such table,
    // not two, so the check fails although the numbers are complete.
    for (const int id : {1, 2})
        change_line(id, [](TeilnehmRow& alone) { alone.t_nummer = alone.id; });
    EXPECT_FALSE(testpnummern(group()));
    EXPECT_THAT(messages(), HasText("An mehreren Tischen sitzt nur ein Paar."));

    change_line(2, [](TeilnehmRow& joined) { joined.t_nummer = 0; });
    EXPECT_TRUE(testpnummern(group()));
    EXPECT_THAT(messages(), HasText("ein anderes Aussetzpaar"));
    // Of the ten numbers 10 is the one nobody holds. The marks of pair 3 must be gone from its
    // rows, otherwise 3 would appear here as well.
    EXPECT_THAT(sitting_out(), ElementsAre(10));
}

TEST_F(Start, AnIndividualWithDevicesDoesNotStartWhileANumberIsHeldTwice)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    enter(8, 7, Form::individual);
    choose_movement(group(), "IA");
    number_in_order(group());
    change_line(8, [](TeilnehmRow& second) { second.p_nummer = 7; });
    EXPECT_FALSE(press_and_confirm());
    EXPECT_THAT(messages(), HasText("1 doppelte Paarnummer(n). Beide wurden auf 0 gesetzt.\n"
                                    "Bitte in der Teilnehmerliste korrigieren. 7"));
    EXPECT_EQ(std::tuple(line(7).p_nummer, line(8).p_nummer), std::tuple(0, 0));

    // The two key their numbers at the tables.
    EXPECT_TRUE(press());
    EXPECT_TRUE(group().wait_for_paare);
}

TEST_F(Start, ASitOutPairTypedBeforeTheTablesSettleItGetsItsRowsOnce)
{
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    howell(9, 9);
    change_entrants(group(), unseat);
    ASSERT_TRUE(press_and_confirm());
    // Stores the number without marking any rows, which set_sit_out_pair would have done. The
    // check has to add the marks even though the number it finds is the stored one.
    group().change([](TurnierRow& row) { row.aussetzp = 10; }); // as the further tournament data store it
    change_entrants(group(), [](TeilnehmRow& each) { each.p_nummer = each.id <= 9 ? each.id : 0; });
    dialogs.take_messages();

    const QSignalSpy written(&group(), &Group::results_changed);
    EXPECT_TRUE(testpnummern(group()));
    EXPECT_TRUE(testpnummern(group()));
    EXPECT_THAT(sitting_out(), ElementsAre(10));
    // The second check finds the rows marked and must not write them again. As the number agrees
    // with the stored one, no message about another sit-out pair appears either.
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(messages(), "");
}

TEST_F(Start, TheSitOutGoesToTheGroupThatWasChecked)
{
    howell(6, 5);
    ASSERT_TRUE(press_and_confirm());
    Group& second = start_group(*tournament, 1, "B");
    // Index 5 is the sixth line. With its number gone and ten players left, 6 becomes the sit-out
    // pair of the second group, while the first group, which has no gap, must stay as it is.
    second.session().teilnehm().change(second.entrants().at(5), unseat);
    second.change([](TurnierRow& row) { row.teilnehmer = 10; });

    EXPECT_TRUE(testpnummern(second));
    EXPECT_EQ(std::pair(group().aussetzpaar(), second.aussetzpaar()), std::pair(0, 6));
    EXPECT_THAT(sitting_out(), IsEmpty());
}

TEST_F(Start, ARestartKeepsTheEntrantsAndAllOfTheOtherGroup)
{
    howell(5, 5);
    ASSERT_TRUE(press_and_confirm());
    // Entered after the start, so the rover still holds rover_pair at the restart. It keeps its
    // name and loses that number, whereas the ordinary pairs keep theirs.
    change_line(6, [](TeilnehmRow& rover) {
        rover.name1 = "Roverpaar";
        rover.p_nummer = rover_pair;
    });
    Group& second = start_group(*tournament, 1, "B");
    group().wait_for_paare = second.wait_for_paare = true;
    device.take_steps();

    restart(group(), Answer::no);
    EXPECT_EQ(group().results().size(), 30u);

    restart(group());
    EXPECT_THAT(group().results(), IsEmpty());
    EXPECT_THAT(windows.sections, IsEmpty());
    EXPECT_EQ(std::tuple(group().state(), group().aussetzpaar(), group().row().start_zeit, group().row().movement),
              std::tuple(RunState::not_running, 0, "", "A"));
    EXPECT_EQ(std::tuple(line(5).p_nummer, line(6).name1, line(6).p_nummer), std::tuple(5, "Roverpaar", 0));
    EXPECT_EQ(std::tuple(second.results().size(), second.wait_for_paare, group().wait_for_paare),
              std::tuple(30u, true, false));

    restart(second);
    // The order of the restarts decides this. While the second group was running, only the first
    // group's own data could be dropped; with the last group everything goes.
    EXPECT_EQ(device.take_steps(), "forget own, forget all");
    EXPECT_TRUE(press_and_confirm());
}

class Placeholders : public testing::Test, public TestClub {};

TEST_F(Placeholders, ANameThatStandsForTheSitOutIsBlankedWithItsNumbersAlsoInAnIndividual)
{
    for (const GroupPlan& plan : {GroupPlan{.entrants = 6, .movement = "Mitchell", .runden = 3},
                                  GroupPlan{.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7}}) {
        SCOPED_TRACE(plan.movement.toStdString());
        const auto tournament = start_tournament(club(), plan);
        Group& group = tournament->first_group();
        change_entrants(group, [](TeilnehmRow& line) {
            if (line.id == 1)
                line.name1 = "Aussetzpaar";
            if (line.id == 2)
                line.name2 = "Sitztisch 3";
        });
        tidy_entrants(group);
        const std::vector<TeilnehmRow> lines = group.entrants();
        for (const TeilnehmRow& line : {lines[0], lines[1]})
            EXPECT_EQ(std::tuple(line.p_nummer, line.t_nummer), std::tuple(0, 0)) << line.id;
        EXPECT_EQ(std::tuple(lines[0].name1, lines[1].name2), std::tuple("", ""));
        EXPECT_NE(lines[1].name1, "");
        EXPECT_NE(lines[2].p_nummer, 0);
    }
}

} // namespace
} // namespace kovelmar::test
