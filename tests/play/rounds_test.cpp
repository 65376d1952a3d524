/*
 * Plays whole evenings in the play window and checks how rounds follow one another. A test starts
 * a group, lets the tables send results by changing the stored rows and emitting the group's
 * signals, moves a clock by hand, and reads the outcome from the window's fields, grids, dialogs
 * and sounds. The stored rows have to change before the signal goes out, since the signal carries
 * no more than the round. The later tests cover the ranking window, the deal panel and its editor,
 * sit-out pairs and two groups on shared boards.
 */
#include "driver/play_evening.h"
#include "engine/scoring/contract.h"
#include "support/web_server.h"
#include "tournament/deals/deal_store.h"

#include <QLayout>
#include <QTableView>
#include <QTest>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

/// Rounds of 15 minutes, with a sound for everything.
class Rounds : public PlayEvening {
protected:
    Rounds()
    {
        club().change_basics([](BasicsRow& basics) {
            // A round of two boards lasts 1 + 2 * 7 = 15 minutes with these two values.
            basics.zeitpror = 1;
            basics.zeitprob = 7;
            basics.end_sound = "end";
            basics.rok_sound = "round";
            basics.sc_sound = "scramble";
            basics.ha_sound = "skip";
        });
    }

    void play_with_devices(const GroupPlan& plan = four_table_mitchell, const std::function<void(Group&)>& prepare = {})
    {
        // Set before play starts the group, and the signal afterwards plays the part of a table
        // that has reported.
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
        play(plan, prepare);
        emit group().table_reported();
    }

    /// The tables send all the results of a round but `kept_back`.
    void send_round(int round, int kept_back = 0)
    {
        // The countdown stands last in the condition, so only open rows of this round use it up.
        // With 1, the first such row is passed over and the others are sent; a second call with 0
        // then sends just the row left open.
        group().session().results().change_where(
            [&](const ResultRow& row) { return row.round == round && row.is_open() && kept_back-- <= 0; },
            [](ResultRow& row) {
                // The score differs from table to table (110, 120 and so on), so the results are
                // not all ties.
                row.resval_ns = 100 + 10 * row.table;
                row.status = ResultRow::status_done;
            });
        emit group().results_arrived(round);
        settle();
    }

    void delete_deal(Answer answer)
    {
        // The answer has to be lined up first, because the click brings up the question.
        dialogs.expect_question("Die Teilung dieses Boards wirklich löschen?\n"
                                "(Zum Ausblenden des Boards in einen weißen Bereich klicken)",
                                answer);
        click("spiel_p.contteilung.cmbdelete");
    }

    static QString time_left() { return text_of("spiel_p.lblrestzeit"); }
    static QString shown_round() { return text_of("spiel_p.spround"); }
};

TEST_F(Rounds, TheClockLosesNothingToABusyProgramStopsForAPauseAndSoundsOnce)
{
    play_with_devices();
    emit group().pair_numbers_known();
    advance(1min);
    EXPECT_EQ(time_left(), "14:00");
    // Four minutes pass here without a tick, as when the program is busy. The next tick must make
    // up for them: 14:00 - 4:00 - 0:01 = 9:59.
    clock.advance(4min);
    advance(1s);
    EXPECT_EQ(time_left(), "9:59");
    EXPECT_EQ(text_of("spiel_p.imgz"), "9");

    click("spiel_p.chkpause");
    advance(1min);
    screenshot("spiel_p", "spiel_p_pause");
    click("spiel_p.chkpause");
    EXPECT_EQ(time_left(), "9:59");

    // 10:29 more from 9:59 is 30 seconds past the end, which is shown as 0:30 without a sign. The
    // end sounds once although the time goes on.
    clock.advance(10min);
    advance(29s);
    EXPECT_EQ(time_left(), "0:30");
    EXPECT_THAT(sounds, ElementsAre("end"));
    click("spiel_p.cmbreset");
    EXPECT_EQ(time_left(), "15:00");
    // The time run without the pause is 1:00 + 4:00 + 0:01 + 10:00 + 0:29 = 15:30, which is 930
    // seconds; the row holds it as a negative number.
    EXPECT_EQ(group().row().turruntime, -930);
}

TEST_F(Rounds, ACompleteRoundLeadsToTheNextAndALateResultDoesNotLeadBack)
{
    play_with_devices(four_table_mitchell, [](Group& started) {
        // Scrambling and skipping are both due after round 1, so its end has to sound three times,
        // the new round last.
        started.change([](TurnierRow& row) { row.scram_nach = row.hamm_nach = 1; });
    });
    advance(10min);
    send_round(1, 1);
    EXPECT_EQ(text_of("spiel_p.lblscrambeln"), "Vor Runde 2 scrambeln!");
    send_round(1);
    EXPECT_THAT(sounds, ElementsAre("scramble", "skip", "round"));
    EXPECT_EQ(shown_round(), "2");
    EXPECT_EQ(time_left(), "15:00");
    EXPECT_EQ(text_of("spiel_p.lblturende"), "19:40");
    click("spiel_p.cmbshowres");
    click("spiel_p.chkzoom");
    screenshot("spiel_p", "spiel_p_running");

    // Round 2 keeps one result open while round 3 is completed, which moves the window on to round
    // 4.
    send_round(2, 1);
    send_round(3);
    advance(2min);
    const QStringList before = grid_column(ranking, "Proz.");
    send_round(2);
    // The late result counts in the ranking, yet the round stays at 4 and its clock at 13:00, two
    // minutes in; a restart would show 15:00.
    EXPECT_NE(grid_column(ranking, "Proz."), before);
    EXPECT_EQ(shown_round(), "4");
    EXPECT_EQ(time_left(), "13:00");

    send_round(4);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("weitere künstliche Scores")));
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_TRUE(is_checked("spiel_p.chkeingabe"));
    EXPECT_FALSE(is_visible("spiel_p.lblrestzeit"));
}

TEST_F(Rounds, EndingEarlyWithAllRoundsShownDropsThemFromTheLowestOpenOneAndShowsTheFirstBoard)
{
    play_with_devices(four_table_mitchell, [](Group& started) {
        // Boards now begin at 19, so going to the first board can be told from going to board 1.
        started.session().results().change_where([](const auto&) { return true; },
                                                 [](ResultRow& row) { row.board += 18; });
    });
    send_round(1);
    std::vector<int> dropped;
    // Declared after the vector that the connection fills, so it is destroyed first and takes the
    // connection with it.
    QObject listener;
    QObject::connect(&group(), &Group::rounds_dropped, &listener, [&](int round) { dropped.push_back(round); });

    // Declined at first: nothing may be dropped, which the single entry in `dropped` confirms at
    // the end.
    dialogs.expect_question("Runden 2 bis 4", Answer::no);
    click("spiel_p.cmbende");
    type("{PgDown}{PgDown}");
    dialogs.expect_question("abschließen?", Answer::yes);
    click("spiel_p.cmbende");
    EXPECT_THAT(dropped, ElementsAre(2));
    // Three rounds of 4 tables with 2 boards each make 24 rows. The signal names only the lowest
    // round dropped.
    EXPECT_EQ(std::ranges::count(group().results(), not_played, &ResultRow::contract), 24);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Boardzettel")));
    EXPECT_THAT(grid_column(grid, "Bo."), ElementsAre("19", "19"));

    type("{PgDown}");
    EXPECT_EQ(text_of("spiel_p.spboard"), "0");
    type("{PgUp}");
    EXPECT_EQ(text_of("spiel_p.spboard"), "19");
}

TEST_F(Rounds, WithoutDevicesTheSpaceBarTurnsTheRounds)
{
    play(four_table_mitchell);
    click("spiel_p.chkeingabe");
    click("spiel_p.cmbuhr");
    advance(3min);
    // The "p" stops the clock, so of the six minutes that pass only three are counted.
    type("p");
    advance(3min);
    click("spiel_p.cmbuhr");
    EXPECT_EQ(time_left(), "12:00");

    type("{Space}");
    EXPECT_EQ(shown_round(), "2");
    EXPECT_EQ(time_left(), "15:00");
    screenshot("spiel_p", "spiel_p_hand_clock");
    // Two of the three presses lead to rounds 3 and 4, the last one ends play. After that the keys
    // go to the score cells, as the 42 shows.
    type("{Space}{Space}{Space}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Boardzettel")));
    type("42{Enter}");
    EXPECT_EQ(rows_of_board(1).front().resval_ns, 420);
}

TEST_F(Rounds, TheCorrectionThatClosesTheLastRowEndsPlay)
{
    play_with_devices();
    for (const int round : {1, 2, 3})
        send_round(round);
    send_round(4, 1);
    click("spiel_p.chkeingabe");
    // The row still open is found by its status, since its place in the grid is not known here.
    click_cell(grid, grid_column(grid, "Stat.").indexOf("--"), "Sco NS");
    type("p");
    EXPECT_EQ(group().state(), RunState::finished);
    EXPECT_THAT(grid_column(grid, "Bo."), Each("1"));
}

TEST_F(Rounds, APairMayJoinUntilARoundAfterRound3IsCompleteWhetherTheTablesOrTheDirectorCompleteIt)
{
    play_with_devices({.entrants = 12, .movement = "Mitchell", .runden = 6});
    for (const int round : {1, 2, 3})
        send_round(round);
    send_round(4, 1);
    EXPECT_TRUE(is_visible("teilnehm.cmbrover"));
    EXPECT_EQ(text_of("teilnehm.cmbrover"), "Roverpaar hinzufügen");

    // The director keys the last result of round 4 by hand, on its board.
    const auto open_in_round_4 = [this] {
        std::vector<ResultRow> rows = group().results();
        std::erase_if(rows, [](const ResultRow& row) { return row.round != 4 || !row.is_open(); });
        return rows;
    };
    ASSERT_EQ(open_in_round_4().size(), 1U);
    const ResultRow open = open_in_round_4().front();
    click("spiel_p.chkeingabe");
    fill("spiel_p.spboard", QString::number(open.board));
    // The board lists its rows from several rounds, so the right one is looked up by its round
    // number.
    click_cell(grid, grid_column(grid, "Rd.").indexOf(QString::number(open.round)), "Sco NS");
    type("p");
    EXPECT_TRUE(open_in_round_4().empty());
    EXPECT_FALSE(is_visible("teilnehm.cmbrover"));
}

TEST_F(Rounds, AResultFromTheTablesClosesTheRankingThatItChanges)
{
    play_with_devices();
    for (const int round : {1, 2, 3, 4})
        send_round(round);
    ASSERT_EQ(group().state(), RunState::finished);
    click("spiel_p.cmb_ergebnis");
    ASSERT_TRUE(is_open("ergebnis_p"));

    // A table corrects its score of round 2 after the ranking was made.
    const ResultRow corrected = *group().session().results().find([](const ResultRow& row) { return row.round == 2; });
    group().session().results().change(corrected, [](ResultRow& row) { row.resval_ns = -800; });
    emit group().results_arrived(2);
    settle();
    EXPECT_FALSE(is_open("ergebnis_p")) << "its ranking no longer holds";
}

TEST_F(Rounds, ARankingThatATableChangesWhileTheDirectorIsAskedToSendItIsNotSent)
{
    const WebServer server;
    // The account and the sendnow setting give the program all it needs to offer the upload;
    // otherwise an empty list of requests would prove nothing.
    club().change_basics([account = server.account()](BasicsRow& basics) {
        basics.domain = account.domain;
        basics.uploadname = account.uploadname;
        basics.uploadpw = account.uploadpw;
        basics.sendnow = true;
    });
    play_with_devices();
    for (const int round : {1, 2, 3, 4})
        send_round(round);
    dialogs.while_showing = [this] {
        dialogs.while_showing = {};
        const ResultRow corrected =
            *group().session().results().find([](const ResultRow& row) { return row.round == 2; });
        group().session().results().change(corrected, [](ResultRow& row) { row.resval_ns = -800; });
        emit group().results_arrived(corrected.round);
    };
    // The yes is given to a ranking that a new score for round 2 has overtaken while the question
    // was showing. The window must close and the server must see no request.
    dialogs.expect_question("sofort zur Homepage senden?", Answer::yes);
    click("spiel_p.cmb_ergebnis");
    settle();
    EXPECT_FALSE(is_open("ergebnis_p"));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(Rounds, EachTickAnalysesAWaitingDealUntilAnErrorStopsTheTimerButNotTheClock)
{
    play_with_devices();
    DealStore deals(data(), group().turnierid());
    // Four hands parted by semicolons, each with its four suits parted by dots; here every hand
    // holds one complete suit.
    const QString deal = "AKQJT98765432...;.AKQJT98765432..;..AKQJT98765432.;...AKQJT98765432";
    deals.store(1, deal);
    emit group().deals_changed();
    advance(1s);
    // The analysis takes real time, which the hand-moved clock does not cover, hence a true wait
    // of up to a minute.
    EXPECT_TRUE(QTest::qWaitFor([&] { return deals.analysis(1).has_value(); }, 60'000));
    click("spiel_p.cmbteilung");
    screenshot("spiel_p", "spiel_p_deal");
    click("spiel_p.cmbteilung");

    when_modal("senderror", [] { click("senderror.cmbignore"); });
    club().attempt([] { throw Failure("a test"); });
    // With the 1 second before, a minute has gone by. The label still says 14:59 because the error
    // stopped the timer that refreshes it; the click on pause brings it up to date at 14:00.
    advance(59s);
    EXPECT_EQ(time_left(), "14:59");
    click("spiel_p.chkpause");
    EXPECT_EQ(time_left(), "14:00");
}

TEST_F(Rounds, TheDealStaysInsideTheWindowsMargin)
{
    play(four_table_mitchell, [this](Group& group) {
        // Each hand holds a suit of thirteen cards, the longest that a line of the panel has to
        // show.
        DealStore(data(), group.turnierid())
            .store(1, "AKQJT98765432...;.AKQJT98765432..;..AKQJT98765432.;...AKQJT98765432");
    });
    click("spiel_p.cmbteilung");
    const QWidget& panel = widget("spiel_p.contteilung");
    EXPECT_LE(panel.geometry().right(), panel.window()->width() - panel.window()->layout()->contentsMargins().right());
}

TEST_F(Rounds, TheDealEditorDeletesOrStoresTheBoardItWasOpenedForAndNeverMoreThan52Cards)
{
    const QString each_a_suit = "AKQJT98765432...;.AKQJT98765432..;..AKQJT98765432.;...AKQJT98765432";
    // What saving "A K 10 5" leaves: the ten is stored as T, and the other hands have Q and J
    // rewritten as D and B. A hand may stay incomplete.
    const QString typed_into = "AKT5...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432";
    // The same button opens the editor and, clicked again, saves. In between the board number is
    // locked, so the cards cannot end up on another board.
    const auto in_editor = [](const QString& keys) {
        click("spiel_p.contteilung.cmbedit");
        EXPECT_FALSE(is_enabled("spiel_p.contteilung.spboard"));
        fill("spiel_p.contteilung.txt11", keys);
    };
    // One way of using the editor, with the deal and the messages expected afterwards. An empty
    // `stored` means that the deal was deleted.
    struct Case {
        const char* what;
        std::function<void()> work;
        QString stored;
        QStringList messages;
    };
    const Case cases[] = {
        {"delete, then no", [this] { delete_deal(Answer::no); }, each_a_suit, {}},
        {"delete", [this] { delete_deal(Answer::yes); }, "", {}},
        {"type, save",
         [&] {
             in_editor("A K 10 5");
             click("spiel_p.contteilung.cmbedit");
         },
         typed_into,
         {}},
        {"too many cards",
         [&] {
             // Fourteen cards in this hand and 39 in the others make 53, so nothing is stored.
             in_editor("AKQJ1098765432 2");
             click("spiel_p.contteilung.cmbedit");
         },
         each_a_suit,
         {"Die Teilung hat mehr als 52 Karten."}},
        {"a hand keyed meanwhile",
         [&] {
             in_editor("A K 10 5");
             // The stored deal changes while the editor is open. The typed text must survive the
             // signal, and saving it replaces the newer deal.
             DealStore(data(), group().turnierid()).store(1, each_a_suit.toLower());
             emit group().deals_changed();
             EXPECT_EQ(text_of("spiel_p.contteilung.txt11"), "A K 10 5");
             click("spiel_p.contteilung.cmbedit");
         },
         typed_into,
         {}},
    };
    play(four_table_mitchell);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DealStore deals(data(), group().turnierid());
        deals.store(1, each_a_suit);
        group().session().results().change_where([](const ResultRow& row) { return row.board == 1; },
                                                 [](ResultRow& row) { row.dealready = true; });
        emit group().deals_changed();
        // A case may leave the panel or even its editor open. Closing it first makes each case
        // start with the panel freshly opened on the stored deal.
        if (is_visible("spiel_p.contteilung"))
            click("spiel_p.cmbteilung");
        click("spiel_p.cmbteilung");
        ASSERT_EQ(text_of("spiel_p.contteilung.spboard"), "1");

        test.work();
        // A deleted deal keeps its record with a blank text, so find still yields one.
        EXPECT_EQ(deals.find(1)->deal.trimmed(), test.stored);
        EXPECT_EQ(dialogs.take_messages(), test.messages);
        const bool deleted = test.stored.isEmpty();
        EXPECT_EQ(std::ranges::count_if(rows_of_board(1), &ResultRow::dealready), deleted ? 0 : 4);
        // A successful save closes the panel. It stays after a no, a refused save or a deletion,
        // and only the deletion leaves its cards empty.
        EXPECT_EQ(is_visible("spiel_p.contteilung"), test.stored == each_a_suit || deleted);
        EXPECT_EQ(text_of("spiel_p.contteilung.lbl11").isEmpty(), deleted);
    }
}

TEST_F(Rounds, ALargeRoundMakesTheWindowTaller)
{
    play_with_devices({.entrants = 26, .movement = "Mitchell", .runden = 13});
    const auto& view = control<QTableView>(grid);
    // 13 tables with 2 boards each fill 26 rows; the last, index 25, must be in view without
    // scrolling.
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.model()->index(25, 0))));
}

TEST_F(Rounds, AnOddFieldIsAskedForItsSitOutPair)
{
    play_with_devices(four_table_mitchell,
                      [](Group& started) { started.change([](TurnierRow& row) { row.teilnehmer = 14; }); });
    screenshot("spiel_p", "spiel_p_sit_out");
    type("104{Enter}{Enter}");
    EXPECT_EQ(group().aussetzpaar(), 104);
    EXPECT_FALSE(is_visible("spiel_p.getaussetzpaar"));
    // No table has sent anything yet, so the two finished rows are the boards of the round that
    // pair 104 sits out.
    EXPECT_EQ(grid_column(grid, "Stat.").count("ok"), 2);
}

TEST_F(Rounds, OnSharedBoardsOneWindowServesAllGroups)
{
    const GroupPlan shared{.dbl_boards = true};
    play_with_devices(shared, [&](Group& first) { start_group(first.tournament(), 1, "B", shared); });
    Group& second = *group().session().group(2);
    application().show_play(second);
    EXPECT_FALSE(application().is_play_open(second));
    EXPECT_EQ(grid_column(grid, "G").count("B"), 6);
    EXPECT_EQ(grid_column(ranking, "Platz").size(), 12);

    // The rows of both groups change, because they belong to one session. The signal comes from
    // the first group alone, yet the second must finish too.
    send_round(5);
    dialogs.take_messages();
    EXPECT_EQ(second.state(), RunState::finished);
}

} // namespace
} // namespace kovelmar::test
