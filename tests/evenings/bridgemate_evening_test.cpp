#include "bmpro/terminals.h"
#include "core/movement_library.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/number_poll.h"
#include "devices/bridgemate/options.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "setup/entrants/numbering.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/stand_in.h"
#include "tournament/deals/deal_store.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"
#include "ui/look.h"
#include "ui/poll_timer.h"

#include <QTemporaryDir>
#include <QTest>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Shown by a table whose terminal has not logged on, as table 2 while only table 1 has.
const QColor red{255, 40, 40};
// Shown by a table that has logged on but where nobody has keyed a number yet.
const QColor light_blue{160, 160, 255};
// Four hands of 13 cards, parted by semicolons, with the suits parted by dots; the last hand is
// 1+4+4+4. It holds no space, so it stays one word in a "hands" script.
const QString deal = "AKQJ.AKQ.AKQ.AKQ;T987.JT9.JT9.JT9;6543.876.876.876;2.5432.5432.5432";

// Base of all evenings here. Its helpers run in a fixed order: enter_pairs, the numbering where a
// test wants it, start, then key as often as needed. Questions and modal windows must be announced
// before the click that brings them up.
class BridgemateEvening : public Evening {
protected:
    // Fetched anew at every call, so that a test can go on using it after restart(), when a
    // reference taken earlier may no longer hold.
    Group& group() { return application().tournament()->first_group(); }

    /// The first player of line 3 has the member number 30, his partner 31.
    void enter_pairs(int pairs, const QString& movement, int runden)
    {
        click("start.cmbneu");
        change_entrants(group(), [&](TeilnehmRow& line) {
            // The change is offered to lines beyond the wanted field as well; those stay empty and
            // so do not count as entrants.
            if (line.id > pairs)
                return;
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
            line.dbv_nr_s1 = 10 * line.id;
            line.dbv_nr_s2 = 10 * line.id + 1;
        });
        // Many figures below rest on two boards a round: six pairs at three tables over three
        // rounds, for instance, make 3 * 3 * 2 = 18 results.
        setup::set_boards_per_round(group(), 2);
        setup::set_rounds(group(), runden);
        setup::choose_movement(group(), movement);
    }

    // Throws when the play window has not opened. An ASSERT would leave only this helper, and the
    // caller would go on to wait for a launch that does not come; the exception ends the test and
    // carries the messages that explain the refusal.
    void press_start()
    {
        dialogs.expect_question("Der Bridgemate-Server kann nicht gefunden werden.", Answer::yes);
        dialogs.expect_question("Boards gespielt werden sollen", Answer::yes);
        dialogs.expect_question("Scoren mit Bridgemates!", Answer::yes);
        click("teilnehm.cmbstart");
        if (!is_open("spiel_p"))
            throw std::runtime_error("refused: " + dialogs.messages.join('\n').toStdString());
    }

    /// Returns the control program's command line.
    QString start()
    {
        // The launch is awaited first because its text is wanted, then the upload, so that the
        // scripts that follow find the tables in place.
        press_start();
        const QString launch = bmpro.await("launch");
        bmpro.await("uploaded");
        return launch;
    }

    // Two simulated seconds follow every script, time for the polling to take in what was written.
    // A test that wants the rows to lie there untouched calls bmpro.key itself.
    void key(const QStringList& script)
    {
        bmpro.key(script);
        advance(2s);
    }

    // The optional is opened without a check, so the caller must name a board that the movement
    // has at this table and round.
    ResultRow result(int table, int round, int board)
    {
        return group()
            .session()
            .results()
            .find([&](const ResultRow& row) { return row.table == table && row.round == round && row.board == board; })
            .value();
    }

    // One result row as eight fields between bars, so that a single comparison covers status,
    // declarer, contract, result, score for North-South, lead and both remarks. A row still open
    // reads "--||||0|||"; section('|', 0, 4) cuts off lead and remarks.
    QString stored(int table, int round, int board)
    {
        const ResultRow row = result(table, round, board);
        return QStringList{row.status,   row.ns_ew,  row.contract, row.result, QString::number(row.resval_ns),
                           row.leadcard, row.rem_ns, row.rem_ew}
            .join('|');
    }

    bridgemate::Database& database() { return application().bridgemate_link().con_hand(); }
    // The text goes straight behind FROM, so it may carry its own WHERE. COUNT gives one row even
    // when nothing matches, hence the unguarded front().
    int count(const QString& rows) { return database().select("SELECT COUNT(*) FROM " + rows)->front()[0].toInt(); }

    // Looks in the table display of group A only; the group's letter is part of the widget's name.
    static QColor colour_of_table(int table)
    {
        return widget(QString("teilnehm.conttigr_A.lblti%1").arg(table)).palette().color(QPalette::Window);
    }

    /// Both entered, with their movements and numbers, but not started; returns group B.
    Group& enter_groups_a_and_b(int pairs = 16)
    {
        // Everybody is entered in group A first; opening the second group then moves part of the
        // field over. The handler for the "newgroup" window has to be set before the choice, since
        // that window holds up the program until it is answered.
        enter_pairs(pairs, "A", 7);
        when_modal("newgroup", [] { click("newgroup.cmbmove"); });
        choose("teilnehm.Optgruppe", "neu");
        Group& group_b = *group().session().group(2);
        for (Group* each : {&group(), &group_b}) {
            application().show_entrants(*each);
            setup::choose_movement(*each, "A");
            setup::number_in_order(*each);
        }
        return group_b;
    }

    /// Both with Bridgemates, their play windows open and their tables logged on; returns group B.
    Group& start_groups_a_and_b(int pairs = 16)
    {
        // Each group's entrants window is shown before its start, because press_start clicks in
        // whichever one is open. The logon at the end names neither section nor table and so
        // covers both groups.
        Group& group_b = enter_groups_a_and_b(pairs);
        for (Group* each : {&group(), &group_b}) {
            application().show_entrants(*each);
            press_start();
        }
        bmpro.await("uploaded");
        key({"logon"});
        return group_b;
    }

    // Counts boards at tables, not tables: a full round of five tables with two boards gives 10.
    // Rows closed by an artificial score count too, since only is_open() decides.
    static std::ptrdiff_t played_in(Group& each, int round)
    {
        return std::ranges::count_if(each.results(),
                                     [&](const ResultRow& row) { return row.round == round && !row.is_open(); });
    }

    // Built from the club that the base class has already set up, since a base is complete before
    // the members of the derived class.
    StandIn bmpro{club()};
};

// One evening from logon to quitting, with the odd inputs of round 1 mixed in: an impossible
// result, artificial scores and an erased board. The director stops it after four of seven rounds.
TEST_F(BridgemateEvening, FourteenPairsPlayUntilTheDirectorEndsRound5)
{
    enter_pairs(14, "Mitchell", 7);
    // Scrambling is set after round 2, which is why the hint further down speaks of round 3.
    setup::set_scramble_round(group(), 2);
    setup::number_in_order(group());
    EXPECT_THAT(start(), HasText("bm_1.bws] /r /m /s"));
    EXPECT_EQ(count("[Tables]"), 7);
    // Both names of each of the 14 pairs are uploaded, 28 in all.
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Name] <> ''"), 28);
    EXPECT_EQ(text_of("teilnehm.cmbneustart"), "Neustart Server");

    // The wait shows that the start time is taken when the first terminal logs on and not when the
    // start button is pressed. The comparison stops at the tens of seconds, leaving room for the
    // few seconds the helpers let pass.
    clock.advance(5min);
    key({"logon 1 1"});
    EXPECT_EQ(colour_of_table(1), colour::green);
    EXPECT_EQ(colour_of_table(2), red);
    EXPECT_THAT(group().row().start_zeit, HasText("19:05:0"));
    // Table 2 has not logged on; the right click makes it count as ready all the same.
    click("teilnehm.conttigr_A.lblti2", Qt::RightButton);
    EXPECT_EQ(colour_of_table(2), colour::green);

    // The arguments are section, table, round and board. In this one batch, table 2 keys board 3
    // and then erases it, and table 3 sends ten down in 3 NT, although a contract for nine tricks
    // can fail by nine at most.
    key({"logon", R"(result 1 2 1 4 E "4 S" +1 HQ)", "remark 1 1 1 1 60%-40%", R"(remark 1 1 1 2 "Not played")",
         R"(result 1 2 1 3 N "1 C" =)", R"(remark 1 2 1 3 "Result erased")", R"(result 1 3 1 5 S "3 NT" -10)"});
    // East's 4 S +1 with the lead of the heart queen becomes O, 4 P and CD. Board 4 is vulnerable
    // for both, so the score is 150 + 500 = 650, negative because it is seen from North-South.
    EXPECT_EQ(stored(2, 1, 4), "ok|O|4 P|+1|-650|CD||");
    // The impossible result leaves its row open and is reported to the director instead.
    EXPECT_EQ(stored(3, 1, 5), "--||||0|||");
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Ergebnis nicht gültig: 3 NT -10")));
    // A percentage remark is split over the two sides, 60+ for North-South and 40- for East-West,
    // with no contract and a score of 0.
    EXPECT_EQ(stored(1, 1, 1), "ok||||0||60+|40-");
    // "Not played" is stored as the contract NG with an average, "=", for both sides.
    EXPECT_EQ(stored(1, 1, 2), "ok||NG||0||=|=");
    // Erasing brings the row back to exactly the state of a board not yet played.
    EXPECT_EQ(stored(2, 1, 3), "--||||0|||");
    EXPECT_THAT(grid_column("spiel_p.gridakt_runde", "Kontrakt"), testing::Contains("4 P"));
    EXPECT_EQ(text_of("teilnehm.cmbneustart"), "Neustart Gruppe A");
    // The group's restart cannot be pressed here while its play window is open; the test with two
    // groups closes that window first.
    EXPECT_FALSE(is_enabled("teilnehm.cmbneustart"));
    screenshot("teilnehm", "teilnehm_bridgemates");

    key({"round 1"});
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
    // One board of round 2 is taken back, and the hint to scramble shows even so.
    key({"round 2", R"(remark 1 1 2 3 "Result erased")"});
    EXPECT_TRUE(is_visible("spiel_p.lblscrambeln"));
    EXPECT_EQ(text_of("spiel_p.lblscrambeln"), "Vor Runde 3 scrambeln!");
    // The erased board has to be filled again before the later rounds, so that rounds 1 to 4 are
    // complete and the display moves on to 5.
    key({"random 1 1 2 3", "round 3", "round 4"});
    EXPECT_EQ(text_of("spiel_p.spround"), "5");

    dialogs.expect_question("Runden 5 bis 7", Answer::yes);
    click("spiel_p.cmbende");
    bmpro.await("update 1 7 from round -5");
    // The seven tables keep their rows for the four rounds played; those of rounds 5 to 7 are
    // gone, so the terminals cannot go on with them.
    EXPECT_EQ(count("[RoundData]"), 4 * 7);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Danach auf 'Ergebnis' klicken.")));

    application().quit();
    bmpro.await("ended");
}

// The pairs are not numbered beforehand. A line gets its pair number from the seat at which one of
// its member numbers is keyed.
TEST_F(BridgemateEvening, PlayersSeatThemselvesAndAnUnknownNumberIsReportedOnce)
{
    club().change_basics([](BasicsRow& basics) { basics.bmmemnr1 = 3; });
    enter_pairs(5, "Mitchell", 3);
    start();
    key({"logon", "number 1 2 N 10", "number 1 2 W 21", "number 1 3 N 4711"});
    // Several more polls pass over the unknown number, which must still give just one notice.
    advance(3s);
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Am Tisch 3 wurde eine ungültige Spielernummer eingegeben.")));
    // Table 1 has no number yet, one known number for each side is enough for table 2, and the
    // unknown number marks table 3.
    EXPECT_THAT((std::array{colour_of_table(1), colour_of_table(2), colour_of_table(3)}),
                ElementsAre(light_blue, colour::green, colour::yellow));
    EXPECT_EQ(cell("teilnehm.Gridteilnehm", 1, "P-Nr."), "102");
    // Only North has keyed at table 2; the partner's name is found through the line and sent to
    // South.
    bmpro.await("name 1 2 S Zweite1, Zita");
    screenshot("teilnehm", "teilnehm_waiting");

    click("teilnehm.cmbspnum");
    // The log keeps every number that was keyed, the unknown one included.
    EXPECT_THAT(grid_column("obrowseForm.browsegrid", "Nummer"), ElementsAre("10", "21", "4711"));
    screenshot("obrowseForm");

    click("teilnehm.cmbpause");
    key({"number 1 1 N 30", "number 1 1 E 4"});
    // While paused the number lies in the database unused; it takes effect within a second once
    // the pause is over.
    EXPECT_EQ(cell("teilnehm.Gridteilnehm", 2, "P-Nr.").toInt(), 0);
    click("teilnehm.cmbpause");
    advance(1s);
    EXPECT_EQ(cell("teilnehm.Gridteilnehm", 2, "P-Nr."), "1");

    click_cell("teilnehm.Gridteilnehm", 4, "P-Nr.");
    // The last line without a number is settled by the director instead of a terminal. Pair 3 sits
    // North-South at table 3, so its name goes out to that seat.
    type("3{Enter}");
    bmpro.await("name 1 3 N Erster5, Emil");
    advance(6s);
    EXPECT_FALSE(is_visible("teilnehm.lblwarten"));
    // Five pairs fill 1, 2, 3, 101 and 102, so 103 is the place left empty.
    EXPECT_EQ(group().aussetzpaar(), 103);
    bmpro.await("update 1 3 from round 1");
    EXPECT_TRUE(is_checked("spiel_p.chkzoom"));
}

// The director names the sit-out before anyone is numbered. The numbers keyed afterwards must
// agree with it, and the empty place may neither hold up a round nor be ranked.
TEST_F(BridgemateEvening, FivePairsWhoseSitOutIsTypedInBeforeTheirNumbersPlayOnAndAreRankedLineByLine)
{
    club().change_basics([](BasicsRow& basics) { basics.bmmemnr1 = 3; });
    enter_pairs(5, "Mitchell", 3);
    EXPECT_EQ(group().row().scram_nach, scramble_not_set) << "too few pairs to type one in";
    start();
    when_modal("turnxtras", [] {
        // The handler tries to take the sit-out back at once; the field must refuse the 0 and keep
        // 103.
        fill("turnxtras.Text4", "103");
        fill("turnxtras.Text4", "0");
        EXPECT_EQ(text_of("turnxtras.Text4"), "103") << "its rows are done already";
        click("turnxtras.cmbsave");
    });
    click("teilnehm.cmbextras");
    EXPECT_EQ(group().aussetzpaar(), 103);

    key({"logon", "number 1 1 N 10", "number 1 1 E 20", "number 1 2 N 30", "number 1 2 E 40", "number 1 3 N 50"});
    advance(3s);
    EXPECT_EQ(group().aussetzpaar(), 103);
    // An average for North-South must stand in exactly the rows whose opponent is the empty pair
    // 103, and in no others.
    for (const ResultRow& row : group().results())
        EXPECT_EQ(row.rem_ns == "=", row.pairew == 103) << row.round << '/' << row.table;
    for (const int round : {1, 2})
        key({QString("round %1").arg(round)});
    EXPECT_EQ(text_of("spiel_p.spround"), "3") << "the rounds complete without the absent pair";
    key({"round 3"});
    EXPECT_NE(group().row().end_zeit, "");

    click("spiel_p.cmb_ergebnis");
    // North-South has three pairs to rank and East-West two, because the empty place 103 gets no
    // line.
    for (const auto& [line, pairs] : {std::pair("NS", 3), std::pair("OW", 2)}) {
        choose("ergebnis_p.optnsow", line);
        EXPECT_EQ(grid_column("ergebnis_p.grid_ergebnis", "Platz").size(), pairs) << line;
    }
}

// The control program outlives the tested one, so the tables can go on keying. All of it has to be
// taken in on the next start, and the evening's start time must survive.
TEST_F(BridgemateEvening, WhatIsKeyedWhileTheProgramIsDownArrivesAfterItsRestart)
{
    platform::set_registry_value(bridgemate::options_key, "EnterHandRecord", "yes");
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1"});
    const QString start_zeit = group().row().start_zeit;

    restart();
    bmpro.key({"round 2", "hands 1 1 " + deal, "round 3"});
    click("start.cmbfortsetzen");
    advance(3s);
    dialogs.expect_question("Trotzdem Starten?", Answer::yes);
    click("teilnehm.cmbstart");
    advance(2s);

    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Bitte jetzt weitere künstliche Scores")));
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_EQ(group().row().start_zeit, start_zeit);
    // Three tables, three rounds and two boards make 18 rows, and all of them are marked as taken.
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] <> 0"), 18);
    EXPECT_THAT(DealStore(data(), group().turnierid()).deals(), ElementsAre(BoardDeal{1, deal}));
}

// Group A has results in the database when the control program has to be launched a second time.
// That launch must come without the /s that the first one carried.
TEST_F(BridgemateEvening, AGroupStartedWhileTheControlProgramIsDownKeepsWhatTheOtherGroupKeyed)
{
    Group& group_b = enter_groups_a_and_b();
    application().show_entrants(group());
    EXPECT_THAT(start(), HasText(" /s"));
    key({"logon", "round 1"});
    // With the control program still running, the start of group B would bring no new launch whose
    // command line could be looked at.
    bridgemate::end_bmpro();
    application().show_entrants(group_b);
    EXPECT_THAT(start(), Not(HasText(" /s")));
}

TEST_F(BridgemateEvening, TheEntrantsWindowIsBroughtToTheFrontAfterTheControlProgramIsLaunched)
{
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    application().show_play(group());
    settle();
    // Makes sure that the play window is in front beforehand; otherwise the check at the end could
    // pass without anything having been raised.
    ASSERT_EQ(QApplication::activeWindow()->objectName(), "spiel_p");

    dialogs.expect_question("Klick auf 'Wiederholen' verbindet den Server neu", Answer::retry);
    application().bridgemate_link().restart_server();
    bmpro.await("launch");
    settle();
    EXPECT_EQ(QApplication::activeWindow()->objectName(), "teilnehm");
}

TEST_F(BridgemateEvening, HandsKeyedAtTheTablesAreSolvedDuringPlay)
{
    platform::set_registry_value(bridgemate::options_key, "EnterHandRecord", "yes");
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    key({"logon", "hands 1 1 " + deal, "hands 1 3 " + deal});
    EXPECT_TRUE(is_visible("spiel_p.cmbteilung"));

    const DealStore store(data(), group().turnierid());
    // Two clocks run here. Each look moves the simulated one by a second for the program's
    // polling, while qWaitFor spends real time, up to 60 seconds, in which the analysis can be
    // worked out.
    const auto ticks_until_solved = [&] {
        advance(1s);
        return store.waiting_deals().empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(ticks_until_solved, 60'000));
    EXPECT_TRUE(store.analysis(1) && store.analysis(3));
    EXPECT_THAT(dialogs.notices, testing::Contains("Double Dummy Analyse: Board 3"));
}

// Round 1 is keyed during the pause and not taken in. Ending play must first collect what waits
// and only then close the open boards, or round 1 would be lost as not played.
TEST_F(BridgemateEvening, WhatIsSentDuringAPauseStillCountsWhenTheDirectorEndsPlay)
{
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    key({"logon"});
    click("spiel_p.chkpause");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Während der Pause werden keine Ergebnisse")));
    key({"round 1"});
    EXPECT_TRUE(result(1, 1, 1).is_open());

    // The question still counts round 1 as open, since its results have not been taken in at that
    // moment.
    dialogs.expect_question("Runden 1 bis 3", Answer::yes);
    click("spiel_p.cmbende");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Ergebnisse der Boardzettel")));
    // NG may stand only in rounds 2 and 3; round 1 has the results the tables had sent.
    for (const ResultRow& row : group().results())
        EXPECT_EQ(row.contract == "NG", row.round > 1);
}

// A table's row that arrives while the intake rests is older than what the director types over its board meanwhile:
// when the intake goes on, the director's result stands.
TEST_F(BridgemateEvening, WhatTheDirectorTypesWhileTheIntakeRestsOutlastsWhatTheTableSentBefore)
{
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1"});
    ASSERT_FALSE(result(1, 1, 1).is_open());
    // The grid can show several tables or several boards, depending on the filter, so the row is
    // found by both columns. The lambda returns nothing, as FAIL requires.
    const auto type_over_board_1 = [&](const QString& keys) {
        const QString grid = "spiel_p.gridakt_runde";
        const QStringList tables = grid_column(grid, "Ti.");
        const QStringList boards = grid_column(grid, "Bo.");
        for (int line = 0; line < tables.size(); ++line) {
            if (tables[line] == "1" && boards[line] == "1") {
                click_cell(grid, line, "Kontrakt");
                return type(keys);
            }
        }
        FAIL() << "no row of table 1, board 1";
    };

    // Two switches can put the intake to rest, and the rule must hold for both. The second pass
    // runs on the same board, which by then holds the director's 3 SA.
    for (const char* rest : {"spiel_p.chkpause", "spiel_p.chkeingabe"}) {
        SCOPED_TRACE(rest);
        click(rest);
        dialogs.take_messages();
        key({R"(result 1 1 1 1 N "7 NT" =)"});
        ASSERT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 1);
        // Play has moved on to round 2, so board 1 has to be brought back into view, once through
        // the round and once through the board.
        if (QString(rest) == "spiel_p.chkpause")
            fill("spiel_p.spround", "1");
        else
            fill("spiel_p.spboard", "1");
        // The contract is typed first, then declarer and result in one field. 3 NT made is 100 +
        // 300 = 400 on board 1, where nobody is vulnerable.
        type_over_board_1("3sa{Enter}N={Enter}");
        ASSERT_EQ(stored(1, 1, 1).section('|', 0, 4), "ok|N|3 SA|=|400");
        click(rest);
        advance(2s);
        EXPECT_EQ(stored(1, 1, 1).section('|', 0, 4), "ok|N|3 SA|=|400");
        // The older row is done with as well; left waiting, it would come up again at every poll.
        EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 0);
    }
}

// The database refuses to let the director's correction in a pause be written over the row that waits: he is told, and
// the intake waits until it can be written, rather than undo it with what the table sent before.
TEST_F(BridgemateEvening, ACorrectionInAPauseThatCannotBeWrittenBackIsNotUndoneByWhatWaited)
{
    enter_pairs(6, "Mitchell", 3);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1"});
    click("spiel_p.chkpause");
    dialogs.take_messages();
    key({R"(result 1 1 1 1 N "7 NT" =)"});
    fill("spiel_p.spround", "1");
    // Refuses only changes of the contract. Terminals can still insert rows and the program can
    // still mark rows as processed, so nothing but the writing back of the correction fails.
    ASSERT_TRUE(database().execute("CREATE TRIGGER [Refusal] BEFORE UPDATE OF [Contract] ON [ReceivedData] "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QString grid = "spiel_p.gridakt_runde";
    const QStringList tables = grid_column(grid, "Ti.");
    const QStringList boards = grid_column(grid, "Bo.");
    int line = 0;
    while (line < std::ssize(tables) && !(tables[line] == "1" && boards[line] == "1"))
        ++line;
    ASSERT_LT(line, std::ssize(tables));
    click_cell(grid, line, "Kontrakt");
    type("3sa{Enter}N={Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));

    // The other tables' results come in meanwhile.
    click("spiel_p.chkpause");
    const std::vector<ResultRow> rows = group().results();
    // Which boards table 2 has in round 1 follows from the movement, so the number is looked up
    // instead of being assumed.
    const int board_at_2 =
        std::ranges::find_if(rows, [](const ResultRow& row) { return row.table == 2 && row.round == 1; })->board;
    key({QString(R"(result 1 2 1 %1 N "7 NT" =)").arg(board_at_2)});
    EXPECT_EQ(stored(2, 1, board_at_2).section('|', 0, 3), "ok|N|7 SA|=");
    // The intake works again for table 2, but the row for board 1 is held back as long as the
    // correction cannot be written over it.
    EXPECT_EQ(stored(1, 1, 1).section('|', 0, 4), "ok|N|3 SA|=|400");
    // From here on the correction can be written back. The waiting row then counts as processed,
    // the director's 3 SA stays, and he gets no second message.
    ASSERT_TRUE(database().execute("DROP TRIGGER [Refusal]"));
    advance(2s);
    EXPECT_EQ(stored(1, 1, 1).section('|', 0, 4), "ok|N|3 SA|=|400");
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 0);
    EXPECT_THAT(dialogs.take_messages(), IsEmpty());
}

TEST_F(BridgemateEvening, ACorrectionThatCannotBeMarkedClosesTheRankingThatItChanges)
{
    enter_pairs(8, "Mitchell", 4);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1"});
    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));

    // This refusal covers every update, so a new row can be inserted and read but not marked.
    ASSERT_TRUE(database().execute(
        "CREATE TRIGGER [Refusal] BEFORE UPDATE ON [ReceivedData] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    key({R"(result 1 1 1 1 N "7 NT" =)"});
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));
    // The result counts even though its mark has failed, so the ranking on the screen is out of
    // date and must be closed. 7 NT made, not vulnerable, gives 220 + 300 + 1000 = 1520.
    EXPECT_EQ(stored(1, 1, 1), "ok|N|7 SA|=|1520|||");
    EXPECT_FALSE(is_open("ergebnis_p"));
}

/// Table 4 corrects board 7 of round 1 once the last round is over: 3 H by South, made, where one down is stored.
class LateCorrection : public BridgemateEvening {
protected:
    // The question quotes the contract as the terminals write it, 3 H, while the stored row has
    // the German 3 C.
    static inline const QString question = "Nach Spielende wurden an den Tischen diese Ergebnisse eingegeben:\n"
                                           "Tisch 4, Runde 1, Board 7: 3 H =\n"
                                           "Übernehmen?";
    static inline const QString ranking = "ergebnis_p.grid_ergebnis";

    /// With the stand-in's results, which are the same in every evening, and this correction after round 1.
    void play(const QString& correction)
    {
        // Twelve tables play twelve rounds, and table t has boards 2t-1 and 2t in round 1, so
        // board 7 belongs to table 4.
        enter_pairs(24, "Mitchell", 12);
        setup::number_in_order(group());
        start();
        key({"logon", "round 1", correction});
        for (int round = 2; round <= 12; ++round)
            key({QString("round %1").arg(round)});
        ASSERT_EQ(group().state(), RunState::finished);
        ASSERT_THAT(dialogs.take_messages(), ElementsAre(HasText("Bitte jetzt weitere künstliche Scores")));
    }

    void play_and_correct_late()
    {
        // One down on board 7, vulnerable, is -100, and 3 H made is 140. The difference is what
        // shows in the row and in the ranking.
        play(R"(result 1 4 1 7 S "3 H" -1)");
        key({R"(result 1 4 1 7 S "3 H" =)"});
        // With play over, the new row only waits in the database until the director has been
        // asked.
        EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|-100|||") << "nothing is taken unasked";
    }

    /// Types into a cell of the board's row at that table and round, in the ended play window.
    void type_over(int table, int round, int board, const char* column, const QString& keys)
    {
        // Round and board are set first; what then remains is searched for the table. A table that
        // does not appear gives index -1, which the assertion catches before any cell is clicked.
        const QString grid = "spiel_p.gridakt_runde";
        fill("spiel_p.spround", QString::number(round));
        fill("spiel_p.spboard", QString::number(board));
        const int line = grid_column(grid, "Ti.").indexOf(QString::number(table));
        ASSERT_GE(line, 0);
        click_cell(grid, line, column);
        type(keys);
    }

    /// Place, pair, percentage and club points, line by line.
    QStringList ranked()
    {
        // Four columns of each line are joined into one text, so that two rankings compare as a
        // whole, order included.
        QStringList lines;
        for (int row = 0; row < std::ssize(grid_column(ranking, "Platz")); ++row) {
            lines << QStringList{cell(ranking, row, "Platz"), cell(ranking, row, "P-Nr."),
                                 cell(ranking, row, "Prozent"), cell(ranking, row, "CPs")}
                         .join(' ');
        }
        return lines;
    }
};

// "Nein" decides nothing for good: the row stays unprocessed, and the same question returns at the
// next opening, even after a restart. Only "Ja" ends it.
TEST_F(LateCorrection, IsAskedAboutWheneverTheRankingOrThePlayWindowOpensUntilTheDirectorTakesIt)
{
    play_and_correct_late();

    dialogs.expect_question(question, Answer::no);
    click("spiel_p.cmb_ergebnis");
    // The announced text can be just a part of the question, so the whole wording is compared
    // afterwards.
    EXPECT_EQ(dialogs.questions.back().text, question);
    EXPECT_EQ(dialogs.questions.back().preselected, Answer::yes);
    ASSERT_TRUE(is_open("ergebnis_p"));
    const QStringList before = ranked();
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|-100|||");
    // The refused correction is still unprocessed, which is what lets it be asked about again.
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 1);
    // What the tables sent for every other board; their matchpoints follow from the corrected one.
    const auto other_rows = [&] {
        QStringList rows;
        for (const ResultRow& row : group().results()) {
            if (!(row.table == 4 && row.round == 1 && row.board == 7))
                rows << stored(row.table, row.round, row.board);
        }
        return rows;
    };
    const QStringList others_before = other_rows();

    close_window("spiel_p");
    dialogs.expect_question(question, Answer::no);
    click("teilnehm.cmb_spiel");
    ASSERT_TRUE(is_open("spiel_p"));
    // Asked again on reopening the play window and refused again, so the ranking remains valid and
    // stays open.
    EXPECT_TRUE(is_open("ergebnis_p")) << "nothing has changed";

    // After a power cut the director goes on, and asks for the result in the entrants window.
    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    ASSERT_EQ(text_of("teilnehm.cmbstart"), "Ergebnis");
    dialogs.expect_question(question, Answer::yes);
    click("teilnehm.cmbstart");
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||");
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 0);
    // Taking the correction must not touch the result of any other board.
    EXPECT_EQ(other_rows(), others_before);
    ASSERT_TRUE(is_open("ergebnis_p"));
    EXPECT_NE(ranked(), before);

    // Nothing waits any longer, so nothing is asked.
    click("teilnehm.cmb_spiel");
    // No question is announced before these two clicks, as none may come.
    click("spiel_p.cmb_ergebnis");
    EXPECT_TRUE(is_open("ergebnis_p"));
}

// The director's own score goes back into the rows that the table sent before, but not into one that waits: "Ja" is
// to take the table's result, and "Nein" to keep the director's.
TEST_F(LateCorrection, KeepsWhatTheTableSentWhenTheDirectorTypesOverItsBoard)
{
    play_and_correct_late();
    // The score is typed without its last zero, so 11 is stored as 110. Contract and result stay
    // as they were, and only the score departs from them.
    type_over(4, 1, 7, "Sco NS", "11{Enter}");
    ASSERT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|110|||");

    dialogs.expect_question(question, Answer::no);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(dialogs.questions.back().text, question);
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|110|||");

    close_window("ergebnis_p");
    // Changing the contract has the score worked out again from the result that was kept: 4 P one
    // down, vulnerable, is -100, and the typed 110 is gone.
    type_over(4, 1, 7, "Kontrakt", "4p{Enter}");
    ASSERT_EQ(stored(4, 1, 7), "ok|S|4 P|-1|-100|||");
    // This time the table's result is taken and replaces both of the director's entries.
    dialogs.expect_question(question, Answer::yes);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(dialogs.questions.back().text, question);
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||");
}

TEST_F(LateCorrection, NamingARoundThatTheMovementLacksIsPutAsideWithoutAWord)
{
    play_and_correct_late();
    // Written directly into the database, because round 13 lies outside the twelve rounds of the
    // movement. It has no result row to go to.
    ASSERT_TRUE(database().insert("ReceivedData", {{"Section", 1},
                                                   {"Table", 4},
                                                   {"Round", 13},
                                                   {"Board", 7},
                                                   {"PairNS", 4},
                                                   {"PairEW", 16},
                                                   {"NS/EW", "S"},
                                                   {"Contract", "4 H"},
                                                   {"Result", "="},
                                                   {"DateLog", QDateTime::currentDateTime()},
                                                   {"Processed", 0}}));
    dialogs.expect_question(question, Answer::no);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(dialogs.questions.back().text, question);
    // The stray row is marked as processed even though the director answers "Nein", so it cannot
    // come up again.
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0 AND [Round] = 13"), 0);
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 1) << "the sound one waits";
    EXPECT_THAT(dialogs.top_notices, IsEmpty());
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|-100|||");
}

TEST_F(LateCorrection, ManyAreListedAsFarAsTheQuestionFitsTheScreenAndAllAreTaken)
{
    play_and_correct_late();
    QStringList listed{"Nach Spielende wurden an den Tischen diese Ergebnisse eingegeben:",
                       "Tisch 4, Runde 1, Board 7: 3 H ="};
    // One correction waits already and 24 more follow, 25 in all, alternating between +1 and made.
    for (int again = 1; again <= 24; ++again) {
        const QString result = again % 2 ? "+1" : "=";
        key({QString(R"(result 1 4 1 7 S "3 H" %1)").arg(result)});
        // The heading and the first correction make two lines, and lines are added up to a size of
        // 21. So 20 corrections are written out, and 25 - 20 = 5 remain for the closing line.
        if (listed.size() <= 20)
            listed << "Tisch 4, Runde 1, Board 7: 3 H " + result;
    }
    listed << "und 5 weitere"
           << "Übernehmen?";

    dialogs.expect_question(listed.join('\n'), Answer::yes);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(dialogs.questions.back().text, listed.join('\n'));
    // All 25 concern the same board. The 24th repetition is an even one and therefore made, which
    // gives 140.
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||") << "the last one keyed counts";
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 0);
}

// Plays the same evening twice, first with the right result keyed in time, then with the late
// correction. Both ways must end in the same ranking, line by line.
TEST_F(LateCorrection, RanksAsHadItComeDuringPlay)
{
    play(R"(result 1 4 1 7 S "3 H" =)");
    click("spiel_p.cmb_ergebnis");
    const QStringList during_play = ranked();
    // The first evening is closed down completely, control program included, before the second one
    // is started from the beginning.
    application().quit();
    bmpro.await("ended");
    restart();

    play_and_correct_late();
    dialogs.expect_question(question, Answer::no);
    click("spiel_p.cmb_ergebnis");
    const QStringList before = ranked();
    // The ranking is still open with the old figures. Asking for it again brings the question once
    // more, and "Ja" renews the figures.
    dialogs.expect_question(question, Answer::yes);
    click("spiel_p.cmb_ergebnis");
    EXPECT_NE(ranked(), before);
    EXPECT_EQ(ranked(), during_play);
}

// The waiting row must be carried along in the exported file together with its unprocessed state;
// otherwise the other computer would have nothing to ask about.
TEST_F(LateCorrection, LeftWaitingTravelsWithTheTransferFileAndIsAskedAboutOnTheOtherComputer)
{
    play_and_correct_late();
    dialogs.expect_question(question, Answer::no);
    click("spiel_p.cmb_ergebnis");
    // A temporary directory plays the part of the medium carried between the computers and is
    // deleted when the test ends.
    const QTemporaryDir stick;
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("ergebnis_p.cmbexport");
    application().quit();
    bmpro.await("ended");

    move_to_new_computer();
    // The second computer has its own basic settings, so Bridgemates are switched on there before
    // the import.
    club().change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("start.cmbimport");
    click("start.cmbfortsetzen");
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|-1|-100|||");
    dialogs.expect_question(question, Answer::yes);
    click("teilnehm.cmbstart");
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||");
    EXPECT_TRUE(is_open("ergebnis_p"));
}

TEST_F(LateCorrection, TakenWhenThePlayWindowOpensClosesTheRankingShowingAndReportsWhatNoPlayCanHave)
{
    play_and_correct_late();
    key({R"(result 1 5 1 9 N "3 NT" -10)"});
    // Remembers what table 5 has stored, because the impossible 3 NT -10 must leave it unchanged.
    const QString kept = stored(5, 1, 9);
    const QString both = "Nach Spielende wurden an den Tischen diese Ergebnisse eingegeben:\n"
                         "Tisch 4, Runde 1, Board 7: 3 H =\n"
                         "Tisch 5, Runde 1, Board 9: 3 NT -10\n"
                         "Übernehmen?";
    // The impossible result is listed like any other; it is judged only when the director takes
    // the whole list.
    dialogs.expect_question(both, Answer::no);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(dialogs.questions.back().text, both);
    close_window("spiel_p");
    ASSERT_TRUE(is_open("ergebnis_p"));

    dialogs.expect_question(both, Answer::yes);
    click("teilnehm.cmb_spiel");
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||");
    // "Ja" covers both rows, yet just the possible one is stored. The other is reported with its
    // place and is marked too, so neither waits any longer.
    EXPECT_EQ(stored(5, 1, 9), kept);
    EXPECT_THAT(dialogs.top_notices,
                ElementsAre("Fehler, Ergebnis nicht gültig: 3 NT -10\nGruppe A, Tisch 5, Runde 1, Board 9"));
    EXPECT_THAT(dialogs.take_messages(), IsEmpty()) << "play does not end a second time";
    EXPECT_EQ(count("[ReceivedData] WHERE [Processed] = 0"), 0);
    // One result has changed, so the ranking that was showing no longer holds and is closed.
    EXPECT_FALSE(is_open("ergebnis_p"));
}

TEST_F(LateCorrection, ThatCannotBeReadIsNotLeftWithoutAWord)
{
    play_and_correct_late();
    // Renaming a column that the program reads makes reading the table fail while its rows stay as
    // they are.
    ASSERT_TRUE(database().execute("ALTER TABLE [ReceivedData] RENAME COLUMN [Remarks] TO [Bemerkung]"));
    click("spiel_p.cmb_ergebnis");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));
    // The ranking opens even when the waiting rows cannot be read, but the director is told of the
    // trouble.
    EXPECT_TRUE(is_open("ergebnis_p"));

    // With the column back under its name, the correction is found still waiting and is asked
    // about as usual.
    ASSERT_TRUE(database().execute("ALTER TABLE [ReceivedData] RENAME COLUMN [Bemerkung] TO [Remarks]"));
    dialogs.expect_question(question, Answer::yes);
    click("spiel_p.cmb_ergebnis");
    EXPECT_EQ(stored(4, 1, 7), "ok|S|3 C|=|140|||");
}

TEST_F(BridgemateEvening, OnlyWhatIsKeyedIsLoggedThroughARestartWithPhonesBesideTheTerminals)
{
    club().change_basics([](BasicsRow& basics) {
        basics.kvsmart = true;
        basics.bmmemnr1 = 3;
    });
    enter_pairs(10, "A", 9);
    click("teilnehm.cmbsetpnr");
    change_entrants(group(), [](TeilnehmRow& line) { line.p_nummer = line.id == 10 ? 0 : line.p_nummer; });
    start();
    key({"logon"});
    advance(2s);
    EXPECT_TRUE(group().wait_for_paare);
    // Numbers that the program itself put into the database must not be mistaken for keyed ones,
    // neither now nor after the restart.
    EXPECT_FALSE(bridgemate::has_number_log(group().tournament()));

    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    dialogs.expect_question("Trotzdem Starten?", Answer::yes);
    click("teilnehm.cmbstart");
    advance(2s);
    EXPECT_FALSE(bridgemate::has_number_log(group().tournament()));

    // The seat of pair 10 in round 1 depends on the movement, so it is looked up; the direction
    // follows from whether the pair sits North-South or East-West.
    const MovementRow table = *std::ranges::find_if(
        group().db_move, [](const MovementRow& row) { return row.runde == 1 && (row.ns == 10 || row.ew == 10); });
    key({QString("number 1 %1 %2 100").arg(table.tischnr).arg(table.ns == 10 ? "N" : "E")});
    EXPECT_EQ(group().entrants()[9].p_nummer, 10);
    EXPECT_FALSE(group().wait_for_paare);
    click("teilnehm.cmbspnum");
    EXPECT_THAT(grid_column("obrowseForm.browsegrid", "Nummer"), ElementsAre("100"));
}

/// Twelve players of an individual of 11 rounds on "IA", numbered in the entrant list. Player 1 has the member number
/// 10, which is also the running number of player 10, who sits at table 2 East in round 1.
class IndividualEvening : public BridgemateEvening {
protected:
    void enter_players()
    {
        click("start.cmbneu");
        choose("teilnehm.turnierart", "Individual");
        change_entrants(group(), [&](TeilnehmRow& line) {
            if (line.id > 12)
                return;
            line.name1 = QString("Spieler%1, Sam").arg(line.id);
            // Player 1 gets 10 and the others 5000 plus their line, so 5003 is player 3. Only
            // player 1's number can be confused with a running number.
            line.dbv_nr_s1 = line.id == 1 ? 10 : 5000 + line.id;
        });
        setup::set_boards_per_round(group(), 2);
        setup::set_rounds(group(), 11);
        setup::choose_movement(group(), "IA");
        click("teilnehm.cmbsetpnr");
    }

    void start_individual()
    {
        // An individual is asked two questions at its start; the one about the number of boards,
        // which press_start expects, does not come here.
        dialogs.expect_question("Der Bridgemate-Server kann nicht gefunden werden.", Answer::yes);
        dialogs.expect_question("Scoren mit Bridgemates!", Answer::yes);
        click("teilnehm.cmbstart");
        ASSERT_TRUE(is_open("spiel_p")) << dialogs.messages.join('\n').toStdString();
        bmpro.await("launch");
        bmpro.await("uploaded");
        key({"logon"});
    }

    void resume()
    {
        dialogs.expect_question("Trotzdem Starten?", Answer::yes);
        click("teilnehm.cmbstart");
        advance(2s);
        ASSERT_TRUE(is_open("spiel_p"));
    }

    /// Each player with his number, at his seat in this round, as the terminals show them.
    QStringList seating(int round)
    {
        // The expected side of a comparison with seated(), in the same form: "table direction
        // number|name". North of the first table comes first, which one test relies on. An empty
        // seat has the number 0 and no name.
        QStringList seats;
        for (const MovementRow& row : group().db_move) {
            if (row.runde != round)
                continue;
            for (const auto& [direction, player] :
                 {std::pair("N", row.n), std::pair("S", row.s), std::pair("E", row.e), std::pair("W", row.w)})
                seats << QString("%1 %2 %3|%4")
                             .arg(row.tischnr)
                             .arg(direction)
                             .arg(player)
                             .arg(player == 0 ? "" : QString("Spieler%1, Sam").arg(player));
        }
        return seats;
    }

    // Reads what the terminals are given, without any order of its own; the tests compare it
    // regardless of order.
    QStringList seated()
    {
        QStringList seats;
        const auto rows = database().select("SELECT [Table], [Direction], [Number], [Name] FROM [PlayerNumbers]");
        for (const QVariantList& row : rows.value())
            seats << QString("%1 %2 %3|%4")
                         .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
        return seats;
    }

    // Gives "member number:player number" for each line with a name, with a question mark behind
    // it as long as no table number is set. Player 3 seated reads "5003:3".
    QStringList numbers()
    {
        QStringList numbers;
        for (const TeilnehmRow& line : group().entrants()) {
            if (!line.name1.isEmpty())
                numbers << QString("%1:%2%3").arg(line.dbv_nr_s1).arg(line.p_nummer).arg(line.t_nummer > 0 ? "" : "?");
        }
        return numbers;
    }
};

// The players have numbers from the list, so nobody has to key any. Since the seats change each
// round, the names at the tables have to be renewed on moving to a round, on resuming and after a
// restart.
TEST_F(IndividualEvening, NobodyKeysAndTheSeatsFollowTheRoundInPlayThroughARestart)
{
    enter_players();
    QStringList numbered = numbers();
    // Before the start the lines may still lack a table; apart from that mark, starting must
    // change no number.
    numbered.replaceInStrings("?", "");
    start_individual();
    advance(2s);
    EXPECT_FALSE(group().wait_for_paare);
    EXPECT_EQ(numbers(), numbered);
    EXPECT_FALSE(bridgemate::has_number_log(group().tournament()));
    EXPECT_THAT(seated(), testing::UnorderedElementsAreArray(seating(1)));

    for (const int round : {1, 2, 3})
        key({QString("round %1").arg(round)});
    ASSERT_EQ(text_of("spiel_p.spround"), "4");
    EXPECT_THAT(seated(), testing::UnorderedElementsAreArray(seating(4)));
    // The front entry is the North seat of a table in round 4. Its table and name make up the
    // message that the control program must receive, now and again after resuming.
    const QStringList first_seat = seating(4).front().split('|');
    const QString sent_again = QString("name 1 %1 N %2").arg(first_seat[0].section(' ', 0, 0), first_seat[1]);
    bmpro.await(sent_again);

    close_window("spiel_p");
    resume();
    EXPECT_THAT(seated(), testing::UnorderedElementsAreArray(seating(4)));
    bmpro.await(sent_again);

    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    resume();
    EXPECT_THAT(seated(), testing::UnorderedElementsAreArray(seating(4)));

    for (int round = 4; round <= 11; ++round)
        key({QString("round %1").arg(round)});
    ASSERT_EQ(group().state(), RunState::finished);
    click("spiel_p.cmb_ergebnis");
    std::vector<int> ranked;
    for (const QString& number : grid_column("ergebnis_p.grid_ergebnis", "S-Nr."))
        ranked.push_back(number.toInt());
    // Sorted, because only completeness matters here: each of the twelve is ranked exactly once,
    // whatever his place.
    std::ranges::sort(ranked);
    EXPECT_EQ(ranked, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(numbers(), numbered);
}

TEST_F(IndividualEvening, TwoWhoKeyOneNumberAcrossARestartAreToldOfAndKeyAgain)
{
    club().change_basics([](BasicsRow& basics) {
        basics.bmmemnr3 = 3;
        basics.kvsmart = true;
    });
    enter_players();
    setup::clear_numbers(group());
    start_individual();
    // Builds the script with which a player keys his own member number at his seat in round 1. For
    // player 1 that is 10, which must not be taken for the running number of player 10.
    const auto key_at_own_seat = [&](int player) {
        for (const MovementRow& row : group().db_move) {
            for (const auto& [direction, seated] :
                 {std::pair("N", row.n), std::pair("S", row.s), std::pair("E", row.e), std::pair("W", row.w)}) {
                if (row.runde == 1 && seated == player)
                    return QString("number 1 %1 %2 %3")
                        .arg(row.tischnr)
                        .arg(direction)
                        .arg(player == 1 ? 10 : 5000 + player);
            }
        }
        return QString();
    };
    // The steps that follow rest on this seating, player 3 West and player 7 East at table 1, so a
    // different movement stops the test here.
    const MovementRow first = group().db_move.front();
    ASSERT_EQ(std::tuple(first.tischnr, first.runde, first.w, first.e), std::tuple(1, 1, 3, 7));

    // Player 3 keys at East, the seat of player 7, and so becomes number 7. After the restart
    // player 7 keys there too and gets the same number; the clash spans two runs of the program.
    key({"number 1 1 E 5003"});
    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    resume();
    QStringList others;
    for (int player = 1; player <= 12; ++player) {
        if (player != 3)
            others << key_at_own_seat(player);
    }
    key(others);
    advance(1s);
    EXPECT_TRUE(group().wait_for_paare);
    EXPECT_THAT(dialogs.take_messages(),
                testing::Contains(HasText("doppelte Paarnummer(n). Beide wurden auf 0 gesetzt.\n"
                                          "Bitte in der Teilnehmerliste korrigieren. 7")));
    // Neither of the two keeps the disputed number; index 2 is player 3 and index 6 is player 7.
    EXPECT_EQ(std::tuple(group().entrants()[2].p_nummer, group().entrants()[6].p_nummer), std::tuple(0, 0));

    // Now each keys at his own seat, which gives 3 and 7 and completes the field.
    key({key_at_own_seat(3), key_at_own_seat(7)});
    advance(1s);
    EXPECT_FALSE(group().wait_for_paare);
    QStringList numbered;
    for (int player = 1; player <= 12; ++player)
        numbered << QString("%1:%2").arg(player == 1 ? 10 : 5000 + player).arg(player);
    EXPECT_EQ(numbers(), numbered);
}

// While the database refuses to mark a keyed number as read, the player keeps his seat, the director is told once, and
// the number is taken for good once the database lets it be marked.
TEST_F(IndividualEvening, ANumberThatCannotBeMarkedAsReadIsToldOfOnceAndTakenWhenItCan)
{
    club().change_basics([](BasicsRow& basics) { basics.bmmemnr3 = 3; });
    enter_players();
    setup::clear_numbers(group());
    start_individual();
    // Refuses only the mark that a number has been read. Keying a number and other updates that
    // leave the mark unset still go through.
    ASSERT_TRUE(database().execute("CREATE TRIGGER [Refusal] BEFORE UPDATE ON [PlayerNumbers] WHEN NEW.[Processed] = 1 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    key({"number 1 1 W 5003"});
    // The unread number is met at every poll of these seconds, but the director may be told only
    // once.
    advance(3s);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));
    EXPECT_EQ(numbers()[2], "5003:3");

    ASSERT_TRUE(database().execute("DROP TRIGGER [Refusal]"));
    advance(2s);
    // Leaves out the seats where nothing is keyed; of the keyed numbers, none may still be unread.
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Processed] = 0 AND [Number] > '0'"), 0);
    EXPECT_THAT(seated(), testing::Contains("1 W 5003|Spieler3, Sam"));
    EXPECT_THAT(dialogs.take_messages(), IsEmpty());
}

// Reads a table of tab-separated lines without its heading. Empty lines are dropped but empty
// fields are kept, so the column numbers stay right in every row.
std::vector<QStringList> reference_rows(const QString& name)
{
    std::vector<QStringList> rows;
    for (const QString& line :
         QString(platform::read_file(reference_path(name))).split('\n', Qt::SkipEmptyParts).mid(1))
        rows.push_back(line.split('\t'));
    return rows;
}

TEST_F(BridgemateEvening, TwoGroupsRunSideBySideAndOneIsRestarted)
{
    // The 19 pairs are split into 11 and 8. Eleven pairs need a twelfth place, so 12 sits out in
    // group A, while group B comes out even.
    Group& group_b = start_groups_a_and_b(19);
    EXPECT_EQ(group().aussetzpaar(), 12);
    EXPECT_EQ(group_b.aussetzpaar(), 0);

    for (int round = 1; round <= 6; ++round)
        key({QString("round %1").arg(round)});
    for (Group* each : {&group(), &group_b}) {
        // Rounds 1 to 6 must be closed and round 7 open. Rows with the scoring group 0 are exempt
        // from this.
        const auto is_played_or_last = [](const ResultRow& row) {
            return row.is_open() != (row.round < 7) || row.scoregrupp == 0;
        };
        EXPECT_TRUE(std::ranges::all_of(each->results(), is_played_or_last)) << each->section();
    }

    // Ranking, rows and received data of group A are kept here, to show afterwards that the
    // restart of group B has touched none of them.
    const auto ranking_of_a = startscoren(group()).value();
    const std::vector<ResultRow> rows_of_a = group().results();
    const int received_of_a = count("[ReceivedData] WHERE [Section] = 1");
    EXPECT_EQ(ranking_of_a.size(), 11U);
    EXPECT_EQ(startscoren(group_b).value().size(), 8U);

    application().close_play(group_b);
    application().show_entrants(group_b);
    dialogs.expect_question("Ergebnisse der Gruppe B", Answer::yes);
    click("teilnehm.cmbneustart");
    EXPECT_TRUE(group_b.results().empty());
    EXPECT_EQ(count("[RoundData] WHERE [Section] = 2"), 0);
    EXPECT_EQ(count("[ReceivedData] WHERE [Section] = 1"), received_of_a);
    EXPECT_EQ(group().results(), rows_of_a);
    EXPECT_EQ(startscoren(group()).value(), ranking_of_a);
}

// Group A has ended and left a correction waiting; group B is restarted while the control program is down.
TEST_F(BridgemateEvening, ARestartOfAGroupKeepsWhatAnEndedGroupLeftWaiting)
{
    Group& group_b = enter_groups_a_and_b();
    application().show_entrants(group());
    // Two rounds are enough to have group A finished while group B is still playing its longer
    // movement.
    setup::set_rounds(group(), 2);
    setup::choose_movement(group(), "Mitchell");
    setup::number_in_order(group());
    for (Group* each : {&group(), &group_b}) {
        application().show_entrants(*each);
        press_start();
    }
    bmpro.await("uploaded");
    key({"logon", "round 1", "round 2", "round 3"});
    ASSERT_EQ(group().state(), RunState::finished);
    dialogs.take_messages();
    const ResultRow board = group().results().front();
    // Group A is over, so this row waits for the director instead of changing the stored result,
    // which is remembered next.
    key({QString(R"(result 1 %1 %2 %3 N "7 NT" =)").arg(board.table).arg(board.round).arg(board.board)});
    const QString kept = stored(board.table, board.round, board.board);
    dialogs.expect_question("Übernehmen?", Answer::no);
    application().show_result(group());

    bridgemate::end_bmpro();
    ASSERT_EQ(group_b.state(), RunState::running);
    application().close_play(group_b);
    application().show_entrants(group_b);
    dialogs.expect_question("Ergebnisse der Gruppe B", Answer::yes);
    click("teilnehm.cmbneustart");
    EXPECT_EQ(stored(board.table, board.round, board.board), kept);
    // The restart clears what group B has sent and keeps the row of group A, which shares the
    // table with it.
    EXPECT_EQ(count("[ReceivedData] WHERE [Section] = 2"), 0);

    dialogs.expect_question("Übernehmen?", Answer::yes);
    application().show_result(group());
    // Exactly one line names a table, so the waiting correction has been neither lost nor doubled
    // by the restart.
    EXPECT_EQ(dialogs.questions.back().text.count("\nTisch "), 1);
    EXPECT_EQ(stored(board.table, board.round, board.board), "ok|N|7 SA|=|1520|||");
}

TEST_F(BridgemateEvening, AnErrorStopsOnlyTheIntakeOfThePlayWindowInUseAndOfOneWhoseTickFailed)
{
    Group& group_b = start_groups_a_and_b();
    application().show_play(group());
    settle();

    when_modal("senderror", [] { click("senderror.cmbignore"); });
    // An error outside any tick is charged to the play window in front, that of group A, whose
    // intake stops; group B goes on.
    EXPECT_FALSE(club().attempt([] { throw Failure("Die Platte ist voll."); }));
    key({"round 1"});
    EXPECT_EQ(played_in(group(), 1), 0);
    EXPECT_GT(played_in(group_b, 1), 0);

    // A tick that went on would fail again with the next results, and bring the error dialog every time.
    application().show_play(group());
    settle();
    // The slot throws once results have arrived, so round 2 of group B is already stored when its
    // tick fails. Group A is in front, which shows that the window whose tick failed is the one
    // stopped.
    QObject::connect(&group_b, &Group::results_arrived, [] { throw Failure("Die Platte ist voll."); });
    when_modal("senderror", [] { click("senderror.cmbignore"); });
    key({"round 2"});
    key({"round 3"});
    EXPECT_GT(played_in(group_b, 2), 0);
    EXPECT_EQ(played_in(group_b, 3), 0);
}

TEST_F(BridgemateEvening, ADatabaseThatRefusesTheMarksStopsTheIntakeOfTheirWindow)
{
    Group& group_b = start_groups_a_and_b();
    application().show_play(group());
    settle();
    // The index allows a single row with a mark other than 0. The first of the two results can be
    // marked, and the second then clashes with it.
    ASSERT_TRUE(
        database().execute("CREATE UNIQUE INDEX [Refusal] ON [ReceivedData] ([Processed]) WHERE [Processed] <> 0"));
    key({"random 2 1 1 1", "random 2 1 1 2"});
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));

    ASSERT_TRUE(database().execute("DROP INDEX [Refusal]"));
    key({"round 1"});
    EXPECT_GT(played_in(group(), 1), 0);
    // The two results stay stored, but nothing is added to them: the intake of group B remains
    // stopped even after the database accepts marks again. Group A is not affected.
    EXPECT_EQ(played_in(group_b, 1), 2);
}

// Nine pairs at five tables leave place 10 free. The latecomer takes it from round 3 on, and the
// pair after that has to join as a rover.
TEST_F(BridgemateEvening, ALatecomerAndThenARoverPairJoinInRound3)
{
    enter_pairs(9, "A", 9);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1", "round 2"});
    bridgemate::end_bmpro(); // which would take up the changes before they can be looked at

    EXPECT_EQ(text_of("teilnehm.cmbrover"), "Nachzügler einfügen");
    dialogs.expect_question("Paar am Aussetztisch hinzufügen?", Answer::yes);
    click("teilnehm.cmbrover");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Das Movement wird ab Runde 3 erneuert."));
    for (const ResultRow& row : group().results()) {
        // In rounds 1 and 2 the place keeps its averages, "=" for each side and so "==" together.
        // From round 3 on its boards are open and without a remark.
        if (row.seats(10)) {
            EXPECT_EQ(row.is_open(), row.round >= 3);
            EXPECT_EQ(row.rem_ns + row.rem_ew, row.round >= 3 ? "" : "==");
        }
    }
    EXPECT_EQ(group().entrants()[9].p_nummer, 10);
    EXPECT_EQ(count("[Section] WHERE [MissingPair] = 0"), 1);
    EXPECT_EQ(count("[Tables] WHERE [UpdateFromRound] = 3"), 5);

    // The director has typed a name meanwhile, which slows the look at the tables.
    PollTimer& waitforbmpro = *widget("teilnehm").findChild<PollTimer*>("waitforbmpro");
    // Sets the slow pace directly; adding the rover must bring it back to one second.
    waitforbmpro.set_interval(20s);
    EXPECT_TRUE(is_visible("teilnehm.conttigr_A"));
    dialogs.expect_question("ein Roverpaar hinzufügen?", Answer::yes);
    when_modal("laufkarte", [] { type("{Esc}"); });
    click("teilnehm.cmbrover");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("ab Runde 3"), HasText("auf NS platziert")));
    advance(2s);
    EXPECT_EQ(waitforbmpro.interval(), 1s);
    EXPECT_FALSE(is_visible("teilnehm.conttigr_A"));

    // A player who comes in for another is made known to the tables, which come back into sight.
    when_modal("newmem", [] { type("{Enter}"); });
    click_cell("teilnehm.Gridteilnehm", 0, "Name 2");
    type("Spaet, Sina{Enter}");
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Name] = 'Spaet, Sina'"), 1);
    EXPECT_TRUE(is_visible("teilnehm.conttigr_A"));
    // Rounds 3 to 9 make seven rows.
    EXPECT_EQ(count("[RoundData] WHERE [NSPair] = 999 AND [Table] < 99"), 7);
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Table] = 99"), 4);
    // The five tables that were renewed for the latecomer are joined by table 99, which also has a
    // name row for each of its four seats.
    EXPECT_EQ(count("[Tables] WHERE [UpdateFromRound] = 3"), 6);
}

// Three rounds are complete, so round 4 is the one in play. Nothing of it has come in, which still
// lets a pair join from that round.
TEST_F(BridgemateEvening, APairThatComesDuringRound4StillJoinsAndTheButtonGoesOnceRound4IsComplete)
{
    enter_pairs(9, "A", 9);
    setup::number_in_order(group());
    start();
    key({"logon", "round 1", "round 2", "round 3"});
    EXPECT_TRUE(is_visible("teilnehm.cmbrover"));

    // Opening the tournament anew, as after a power cut, shows it as well.
    restart();
    click("start.cmbfortsetzen");
    advance(3s);
    dialogs.expect_question("Trotzdem Starten?", Answer::yes);
    click("teilnehm.cmbstart");
    advance(2s);
    ASSERT_TRUE(is_visible("teilnehm.cmbrover"));
    EXPECT_EQ(text_of("teilnehm.cmbrover"), "Nachzügler einfügen");
    dialogs.expect_question("Paar am Aussetztisch hinzufügen?", Answer::yes);
    click("teilnehm.cmbrover");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Das Movement wird ab Runde 4 erneuert."));
    EXPECT_TRUE(is_visible("teilnehm.cmbrover"));

    key({"round 4"});
    // All five tables send both boards, the one with the late pair included, as nobody sits out
    // any more.
    EXPECT_EQ(played_in(group(), 4), 5 * 2);
    EXPECT_FALSE(is_visible("teilnehm.cmbrover"));
}

TEST_F(BridgemateEvening, EveryResultOfARealEveningLandsInItsRow)
{
    REQUIRE_REFERENCE();
    Movement howell;
    // The movement wants the table before the round, the reverse of the file's order. The last
    // value is halved in whole numbers, 12 giving 6, as two boards go together.
    for (const QStringList& row : reference_rows("terminals/rounddata.tsv"))
        howell.push_back({row[2].toInt(), row[1].toInt(), row[3].toInt(), row[4].toInt(), row[6].toInt() / 2});
    // The movement has to be in the library before enter_pairs can choose it by its name, for 8
    // tables and 11 rounds.
    MovementLibrary(data()).add({{Form::pairs, 8, 11, "E"}}, howell);
    enter_pairs(15, "E", 11);
    setup::number_in_order(group());
    start();
    key({"logon"});

    const std::vector<QStringList> received = reference_rows("terminals/receiveddata.tsv");
    // A table may send a board more than once. The map keeps the last row for each table, round
    // and board, which is the one that has to be stored in the end.
    std::map<std::array<int, 3>, QStringList> latest;
    // A second connection to the same file, so the rows come in from outside as those of the
    // terminals do.
    tools::Terminals peer(database().file());
    for (int sent = 0; const QStringList& row : received) {
        const auto number = [&](int column) { return row[column].toInt(); };
        ASSERT_TRUE(peer.database().insert("ReceivedData", {{"ID", number(0)},
                                                            {"Section", 1},
                                                            {"Table", number(2)},
                                                            {"Round", number(3)},
                                                            {"Board", number(4)},
                                                            {"PairNS", number(5)},
                                                            {"PairEW", number(6)},
                                                            {"NS/EW", row[8]},
                                                            {"Contract", row[9]},
                                                            {"Result", row[10]},
                                                            {"Remarks", row[11]},
                                                            {"DateLog", clock.now()}}));
        latest[{number(2), number(3), number(4)}] = row;
        // Time moves on after every eleventh row, so the rows arrive in batches that cut across
        // boards and rounds; the second after the loop takes in the last, shorter batch.
        if (++sent % 11 == 0)
            advance(1s);
    }
    advance(1s);

    for (auto& [place, row] : latest) {
        const ResultRow kept = result(place[0], place[1], place[2]);
        // The order matters. C has to become T before H becomes C, or clubs and hearts would both
        // end as T; and NT is turned into SA only after S has become P, or it would read PA.
        const QString contract = row[9].replace('C', 'T').replace('H', 'C').replace('D', 'K').replace('S', 'P');
        EXPECT_EQ(std::tuple(kept.pairns, kept.pairew, kept.ns_ew, kept.contract, kept.result),
                  std::tuple(row[5].toInt(), row[6].toInt(), row[8].replace('E', 'O'),
                             QString(contract).replace("NT", "SA"), row[10]));
    }
    // With 15 pairs one of the eight tables has no opponents in each round, so seven tables send
    // two boards in eleven rounds, 154 in all.
    EXPECT_EQ(latest.size(), 11 * 7 * 2);
    EXPECT_EQ(group().aussetzpaar(), 16);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Bitte jetzt weitere künstliche Scores")));
    // 4 NT with an overtrick by East, not vulnerable on board 12, is 130 + 30 + 300 = 460 against
    // North-South.
    EXPECT_EQ(stored(8, 10, 12), "ok|O|4 SA|+1|-460|||");
    EXPECT_THAT(dialogs.top_notices, testing::IsEmpty());
}

} // namespace
} // namespace kovelmar::test
