/*
 * Keys player numbers at the seats, runs the poll and checks where the entrants end up, what the
 * tables show and when a group stops waiting. A number can be a member number or the running
 * number of a line, and much here turns on which one wins. In a pairs event the table and
 * direction give a pair its place, while in an individual the seat in round 1 gives a player his
 * number. Tests that need a correction to follow an earlier entry poll between the two.
 */
#include "devices/bridgemate/number_poll.h"
#include "engine/scoring/contract.h"
#include "fixture.h"
#include "tournament/field.h"

namespace kovelmar::test {
namespace {

/// Three tables of a Mitchell, at which nobody sits yet. The lines 1 to 3 have the member numbers of the pairs 1 to 3.
class NumberPollTest : public BridgemateTest {
protected:
    void begin(const GroupPlan& plan = {.entrants = 6, .movement = "Mitchell", .runden = 3})
    {
        BridgemateTest::begin(plan);
        change_entrants(group(), unseat);
        group().wait_for_paare = true;
    }

    // The number is 64 bits wide, because one test keys sixteen digits.
    void key(int table, const QString& direction, qint64 number, int section = 1)
    {
        terminals->key_number(section, table, direction, QString::number(number));
    }

    /// In an individual: at the seat that round 1 gives the player, by default his member number.
    void key_at_own_seat(int player, std::optional<qint64> number = {})
    {
        for (const MovementRow& row : group().db_move) {
            for (const Seat at : seats_by_line) {
                if (row.runde == 1 && row.player(at) == player)
                    key(row.tischnr, seat_letter(at, Letters::english), number.value_or(member_number(player)));
            }
        }
    }

    /// Returns the tables that it has marked, with "+" for ready and "!" for faulty.
    QStringList poll()
    {
        news = numbers.poll(group().session());
        QStringList marks;
        for (const auto& mark : news.marks)
            marks << QString::number(mark.table) + (mark.state == TableState::ready ? '+' : '!');
        return marks;
    }

    // Reads as table, line, pair number and "!" for a faulty pair: "2 OW 102" is East-West at
    // table 2, and "0 OW 0!" is a pair that has lost its place.
    QString place(int id)
    {
        const TeilnehmRow row = line(id);
        return QString("%1 %2 %3%4")
            .arg(row.t_nummer)
            .arg(row.ns ? "NS" : "OW")
            .arg(row.p_nummer)
            .arg(row.paar_err ? "!" : "");
    }

    QStringList places()
    {
        QStringList all;
        for (const TeilnehmRow& row : group().entrants()) {
            // Skips blank lines, which have no first name.
            if (!row.name1.isEmpty())
                all << place(row.id);
        }
        return all;
    }

    NumberPoll numbers{link};
    SeatingNews news;
};

TEST_F(NumberPollTest, PairsSeatThemselvesByMemberOrRunningNumber)
{
    begin();
    EXPECT_FALSE(has_number_log(*tournament));
    // Pair 3 keys both of its member numbers, 10030 and 10031. Pair 5 keys its running number at
    // one seat, and that is enough to seat both partners.
    key(2, "N", member_number(3));
    key(2, "S", member_number(3) + 1);
    key(2, "W", 5);
    EXPECT_THAT(poll(), ElementsAre("2+"));
    // The poll has itself written names and numbers to the seats, and must not take them for new
    // entries.
    EXPECT_THAT(poll(), IsEmpty());
    EXPECT_EQ(place(3), "2 NS 2");
    // East-West pairs are numbered 100 plus the table, here 100 + 2.
    EXPECT_EQ(place(5), "2 OW 102");
    EXPECT_THAT(seats(2), ElementsAre("N|10030|ErsterA3, Emil", "S|10031|ZweiteA3, Zita", "E|11021|ZweiteA102, Zita",
                                      "W|11020|ErsterA102, Emil"));

    const auto log = number_log(*tournament);
    // Three numbers were keyed but two entries are expected: the second number of pair 3 adds
    // none.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(std::tuple(log[0].richtung, log[0].teilnid, log[0].founddbv, log[0].sekunden),
              std::tuple("N", 3, true, 68400));
    EXPECT_EQ(std::tuple(log[1].nummer, log[1].numfound, log[1].founddbv), std::tuple(5, true, false));
}

TEST_F(NumberPollTest, AnUnknownNumberIsReportedOnceEvenAtASeatThatHasAName)
{
    begin();
    // East at table 2 has a name but no number, so the name must not hide the number keyed there
    // later.
    link.section(group())->write_seat(2, Seat::east, {.name = "Meier"});
    key(1, "N", 4711);
    key(2, "E", 1234567890123456);
    EXPECT_THAT(poll(), ElementsAre("1!", "2!"));
    EXPECT_TRUE(news.needs_director);
    // Nothing new has been keyed, so the notices below must not double.
    poll();
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("nachtragen.Eingabe N: 4711"), HasText("Am Tisch 2 wurde")));
    // The seat's number goes back to 0, and the refused one is shown in the name so that the table
    // can see it.
    EXPECT_THAT(seats(1), ElementsAre("N|0|Fehler N: 4711", "S||Fehler", "E||", "W||"));
}

TEST_F(NumberPollTest, ASecondPairAtSouthIsTakenForEast)
{
    begin();
    key(1, "N", 1);
    // Running number 2 is another pair, not the partner of number 1. It cannot share North-South,
    // so it gets the free side of the table; the second poll must leave it there.
    key(1, "S", 2);
    poll();
    poll();
    EXPECT_EQ(place(1), "1 NS 1");
    EXPECT_EQ(place(2), "1 OW 101");
}

TEST_F(NumberPollTest, AMemberNumberDisplacesARunningNumberButNotAnotherMemberNumber)
{
    begin();
    // Pair 5 takes the seat by running number, then pair 1 claims it by member number and pair 5
    // loses its place.
    for (const int number : {5, member_number(1)}) {
        key(1, "N", number);
        poll();
    }
    EXPECT_EQ(place(5), "0 OW 0!");
    EXPECT_EQ(place(1), "1 NS 1");

    // Now two member numbers claim one seat. Neither outranks the other, so both pairs keep the
    // place and both are flagged.
    key(1, "N", member_number(2));
    poll();
    EXPECT_EQ(place(1), "1 NS 1!");
    EXPECT_EQ(place(2), "1 NS 1!");
}

TEST_F(NumberPollTest, APairThatKeysAtASecondTableLosesBothPlaces)
{
    begin();
    key(1, "N", member_number(1));
    // This is the partner's number, so the pair is found at two tables although no number was
    // keyed twice.
    key(3, "E", member_number(1) + 1);
    EXPECT_THAT(poll(), ElementsAre("1!", "3!"));
    EXPECT_EQ(place(1), "0 OW 0!");
    EXPECT_THAT(seats(3), testing::Each(HasText("||Name N/A")));
}

TEST_F(NumberPollTest, ATableOutsideTheMovementStopsThePoll)
{
    begin();
    // Table 9 needs rows for its seats before a number can be keyed there. The movement has three
    // tables.
    link.section(group())->add_seats(9);
    key(9, "N", 1);
    poll();
    EXPECT_TRUE(news.stopped);
    // The second cause is a line that claims a table missing from the movement. It stops the poll
    // as well, with a message of its own.
    change_line(2, [](TeilnehmRow& row) { row.t_nummer = 8; });
    poll();
    EXPECT_TRUE(news.stopped);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("falscher Bridgemate"), "Movementfehler, Tisch fehlt."));
}

TEST_F(NumberPollTest, AGroupStopsWaitingWhenItsOwnNumbersAreCompleteAndSound)
{
    begin();
    Group& b = start_group(*tournament, 1, "B", {.entrants = 6, .movement = "Mitchell", .runden = 3});
    // Blanking the sixth line leaves five pairs, or 10 players. Table 3 then lacks its East-West
    // pair, 100 + 3 = 103, which is the [MissingPair] expected below.
    b.change([](TurnierRow& row) { row.teilnehmer = 10; });
    b.session().teilnehm().blank(b.entrants().at(5), {"id", "gruppe"});
    load(b);
    b.wait_for_paare = true;

    const auto move_pair_1 = [&](int table) {
        b.session().teilnehm().change(b.entrants().front(), [&](TeilnehmRow& row) { row.t_nummer = table; });
    };
    // Pair 1 joins the two pairs already at table 2. Two polls must give one message.
    move_pair_1(2);
    poll();
    poll();
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("mit mehr als 2 Paaren")));
    move_pair_1(1);
    // The table is right again and only the pair number is cleared, which must not keep the group
    // waiting.
    b.session().teilnehm().change(b.entrants().front(), [](TeilnehmRow& row) { row.p_nummer = 0; });
    poll();

    // poll() passes the first group's session, yet b changes too. The first group, whose pairs are
    // still unseated, goes on waiting.
    EXPECT_FALSE(b.wait_for_paare);
    EXPECT_TRUE(group().wait_for_paare);
    EXPECT_THAT(query("SELECT [MissingPair] FROM [Section] ORDER BY [ID]"), ElementsAre("0", "103"));
}

TEST_F(NumberPollTest, InAnIndividualTheSeatGivesTheNumber)
{
    begin({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    key(1, "N", 1);
    key(1, "S", 2);
    key(1, "E", 3);
    // Three of four players are not enough to mark the table, neither as ready nor as faulty.
    EXPECT_THAT(poll(), IsEmpty());
    key(1, "W", 4);
    EXPECT_THAT(poll(), ElementsAre("1+"));
    const MovementRow table = group().db_move.front();
    // The players keyed running numbers 2 and 4, but their numbers come from the movement row, by
    // the seats South and West.
    EXPECT_EQ(line(2).p_nummer, table.s);
    EXPECT_EQ(line(4).p_nummer, table.w);
    EXPECT_FALSE(line(2).table_err);
}

TEST_F(NumberPollTest, AnIndividualWaitsWhileTwoPlayersHoldOneNumber)
{
    begin({.form = Form::individual, .entrants = 12, .movement = "IA", .runden = 11});
    const MovementRow first = group().db_move.front();

    // The player of table 1 West keys at East, and then the others at their own seats.
    key(1, "E", member_number(first.w));
    // This poll must come before the rightful East player keys, since both use the same seat. The
    // player of West now holds the number first.e, and the others then bring a second holder of
    // it.
    poll();
    for (int player = 1; player <= 12; ++player) {
        if (player != first.w)
            key_at_own_seat(player);
    }
    poll();
    EXPECT_TRUE(group().wait_for_paare);
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre(QString("Es gibt 1 doppelte Paarnummer(n). Beide wurden auf 0 gesetzt.\n"
                                    "Bitte in der Teilnehmerliste korrigieren. %1")
                                .arg(first.e)));
    // Both holders lose the number, so the group cannot start until both have keyed again.
    EXPECT_EQ(line(first.w).p_nummer, 0);
    EXPECT_EQ(line(first.e).p_nummer, 0);

    key_at_own_seat(first.w);
    key_at_own_seat(first.e);
    poll();
    EXPECT_FALSE(group().wait_for_paare);
    EXPECT_EQ(std::tuple(line(first.w).p_nummer, line(first.e).p_nummer), std::tuple(first.w, first.e));
}

TEST_F(NumberPollTest, AnUnnumberedPlayerOfAnIndividualWaitsUntilHeKeysAndGetsHisOwnNumber)
{
    // Calls the base begin() so that the rest of the field keeps its seats; the fixture's own
    // would unseat everybody.
    BridgemateTest::begin({.form = Form::individual, .entrants = 12, .movement = "IA", .runden = 11});
    change_line(1, [](TeilnehmRow& row) {
        row.dbv_nr_s1 = 10;
        unseat(row);
    });
    link.seat_players(group());
    group().wait_for_paare = true;
    const QStringList before = places();
    poll();
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(group().wait_for_paare);

    key_at_own_seat(1, 10);
    poll();
    EXPECT_EQ(line(1).p_nummer, 1);
    EXPECT_FALSE(group().wait_for_paare);
    // The names that seat_players() wrote are not entries; the single log line is the number just
    // keyed.
    EXPECT_EQ(number_log(*tournament).size(), 1);
}

/// A field numbered before its start, whose tables have logged on and keyed nothing.
class NumberedStart : public NumberPollTest, public testing::WithParamInterface<GroupPlan> {
protected:
    void begin()
    {
        BridgemateTest::begin(GetParam());
        // The running number of one player is the member number of another.
        change_line(1, [](TeilnehmRow& row) { row.dbv_nr_s1 = 10; });
        link.seat_players(group());
        group().wait_for_paare = true;
    }
};

TEST_P(NumberedStart, ReadsNothingBackOfWhatItWroteAtTheSeats)
{
    begin();
    const QStringList before = places();
    EXPECT_THAT(poll(), IsEmpty());
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(has_number_log(*tournament));
    EXPECT_FALSE(group().wait_for_paare);
    // Whatever carries a name must already be marked as processed, or a later poll would read it
    // as keyed.
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Processed] = 0 AND [Name] <> ''"), 0);
}

INSTANTIATE_TEST_SUITE_P(, NumberedStart,
                         testing::Values(GroupPlan{.entrants = 10, .movement = "A", .runden = 9},
                                         GroupPlan{
                                             .form = Form::individual, .entrants = 12, .movement = "IA", .runden = 11}),
                         [](const auto& plan) { return plan.param.form == Form::pairs ? "Pairs" : "Individual"; });

} // namespace
} // namespace kovelmar::test
