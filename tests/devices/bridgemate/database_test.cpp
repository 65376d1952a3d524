/*
 * Checks what the link writes into the Bridgemate database and what comes back from it, largely by
 * comparing rows read with SQL. A group has a section number, here 1 for A and 2 for B, and the
 * sections share the same tables, so many expectations look at whether an action for one group
 * leaves the other alone. The link works from the group's state: a test first changes entrants,
 * deals or results and then calls the link or emits a signal. Failures show up as messages, which
 * the dialogs collect in order.
 */
#include "devices/bridgemate/bmpro.h"
#include "devices/bridgemate/database.h"
#include "devices/bridgemate/hand_records.h"
#include "devices/bridgemate/intake.h"
#include "engine/deals/par.h"
#include "fixture.h"
#include "platform/file.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/deals/deal_store.h"
#include "tournament/pairs/sit_out.h"

namespace kovelmar::test {
namespace {

using DatabaseTest = BridgemateTest;

TEST_F(DatabaseTest, TheTemplateHasEveryColumnOfARealDatabase)
{
    REQUIRE_REFERENCE();
    Database database;
    ASSERT_TRUE(database.open(template_path(data())));
    const QString columns = platform::read_file(reference_path("terminals/columns.tsv"));
    // The first line holds the headings. Each further one names a table and one of its columns,
    // and the SELECT fails if the template lacks either.
    for (const QString& row : columns.trimmed().split('\n').mid(1)) {
        const QStringList cells = row.split('\t');
        EXPECT_TRUE(database.select(QString("SELECT [%1] FROM [%2]").arg(cells[1], cells[0]))) << row.toStdString();
    }
}

TEST_F(DatabaseTest, AStartFillsTheSectionAndASecondOneReplacesIt)
{
    create({.entrants = 14, .movement = "Mitchell", .runden = 7});
    group().change([](TurnierRow& row) {
        row.firstboard = 17;
        row.dbl_deal1 = true;
    });
    // The name tries several rules at once: its apostrophe has to survive the SQL, it is longer
    // than the 18 characters that are kept, and without numbers of their own both players get a
    // made-up one.
    change_line(7, [](TeilnehmRow& row) {
        row.name1 = "Müller-O'Lüdenscheidt, Jörg";
        row.dbv_nr_s1 = row.dbv_nr_s2 = 0;
    });
    load(group());
    load(start_group(*tournament, 1, "B"));
    // Group A once more after B: its section is written anew, so the counts below are those of a
    // single load, and B's rows remain.
    load(group());

    EXPECT_THAT(query("SELECT [ID], [Letter], [Tables], [MissingPair] FROM [Section] ORDER BY [ID]"),
                ElementsAre("1|A|7|0", "2|B|3|0"));
    EXPECT_EQ(count("[Tables] WHERE [Section] = 1"), 7);
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Section] = 1 AND [Number] = '' AND [Name] = ''"), 28);
    EXPECT_EQ(count("[PlayerNames]"), 28 + 12);
    EXPECT_EQ(count("[Clients]"), 1);
    EXPECT_FALSE(link.con_hand().select("SELECT * FROM [Settings]"));
    EXPECT_THAT(query("SELECT [strID], [Name], [PartnerID] FROM [PlayerNames] WHERE [ID] > 100000"),
                ElementsAre("100014|Müller-O'Lüdensche|100015", "100015|ZweiteA7, Zita|100014"));
    // Two boards a round from firstboard on: 17 and 18, then 19 and 20. With dbl_deal1 no pairs
    // are entered for round 1; in round 2 pair 107 has moved on from table 7 to table 1.
    EXPECT_THAT(query("SELECT [NSPair], [EWPair], [LowBoard], [HighBoard] FROM [RoundData] "
                      "WHERE [Section] = 1 AND [Table] = 1 AND [Round] < 3"),
                ElementsAre("0|0|17|18", "1|107|19|20"));
}

TEST_F(DatabaseTest, ADatabaseThatFailsTheStartIsReportedOnce)
{
    create();
    platform::write_file_atomically(file(), "no database");
    link.load_group(group());
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Die Datenquelle dbs\\bm_1.bws konnte nicht geöffnet werden."));

    // Makes way for a fresh database that opens but lacks its table of rounds, so the start fails
    // one step later and with another message.
    QFile::remove(file());
    ASSERT_TRUE(link.init_db(group()) && link.con_hand().execute("DROP TABLE [RoundData]"));
    link.load_group(group());
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Das Movement der Gruppe A konnte nicht")));
    EXPECT_EQ(club().basics().lastzt, 0);
}

TEST_F(DatabaseTest, AMissingEmptyOrDamagedTemplateSwitchesTheBridgematesOffAtStart)
{
    const QString model = template_path(data());
    const QByteArray shipped = platform::read_file(model);
    const QString off = "\nDie Verwendung von Bridgemates wurde abgeschaltet.";
    const QString no_driver = "Es konnte keine Verbindung zum MICROSOFT ACCESS DRIVER hergestelllt werden. "
                              "Siehe Hilfe->Installation." +
                              off;
    const auto without_hand_records = [&] {
        Database database;
        return database.open(model) && database.execute("DROP TABLE [HandRecord]");
    };
    // Each case pairs a kind of damage with the messages it must bring. The first does none and
    // guards the others: an intact template brings no message and leaves the Bridgemates on.
    const std::pair<std::function<bool()>, QStringList> cases[] = {
        {[] { return true; }, {}},
        {[&] { return QFile::remove(model); }, {"Datei dbs\\default.bws fehlt" + off, no_driver}},
        {[&] { return QFile::resize(model, 0); }, {no_driver}},
        {[&] { return QFile::resize(model, 1000); }, {no_driver}},
        {without_hand_records, {no_driver}},
    };
    for (const auto& [damage, messages] : cases) {
        SCOPED_TRACE(messages.join('|').toStdString());
        // The case before may have damaged the template and switched the Bridgemates off, so both
        // are put back.
        platform::write_file_atomically(model, shipped);
        club().change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
        ASSERT_TRUE(damage());
        test_database_driver(club());
        EXPECT_EQ(dialogs.take_messages(), messages);
        EXPECT_EQ(club().basics().bridgemate, messages.isEmpty());
    }
}

TEST_F(DatabaseTest, TheTerminalsGetTheGroupsOwnCompleteDealsAndTheirEvaluations)
{
    create();
    Group& b = start_group(*tournament, 1, "B");
    DealStore(data(), group().turnierid()).store(5, whole_deal);
    DealStore deals(data(), b.turnierid());
    deals.store(1, whole_deal);
    // One character short, so the deal is incomplete and gets no record.
    deals.store(2, whole_deal.chopped(1));
    platform::Solver solver;
    deals.store_analysis({1, whole_deal}, wasgeht(solver, {1, whole_deal}));
    load(b);

    // The record counts as processed from the beginning, so that savedeal does not take the
    // program's own deal for one keyed at the table.
    EXPECT_THAT(query("SELECT [Section], [Board], [NorthSpades], [EastHearts], [Processed] FROM [HandRecord]"),
                ElementsAre("2|1|AKQJ|JT9|1"));
    // The stored analysis gives north 13 tricks in notrump and east none. The 37 and 3 points
    // leave nothing of the 40 for south and west.
    EXPECT_THAT(query("SELECT [Board], [NorthNotrump], [EastNotrump], [NorthHcp], [EastHcp] FROM [HandEvaluation]"),
                ElementsAre("1|13|0|37|3"));
}

TEST_F(DatabaseTest, KeyedHandsAreStoredForTheirGroupAndNeverShortenADeal)
{
    begin();
    Group& b = start_group(*tournament, 1, "B");
    load(b);
    DealStore deals(data(), b.turnierid());
    deals.store(1, whole_deal);
    deals.store(2, whole_deal);
    deals.store_analysis({2, whole_deal}, TrickTable());
    const Section section = *link.section(b);
    add_empty_hand_records(section, 1, 4);
    // The records just added hold no cards, so there is nothing to take in.
    EXPECT_FALSE(savedeal(section, b, 3));

    const QString keyed = with_english_cards(whole_deal);
    // 33 characters are just a part of a deal: board 1 keeps its stored one, and its record stays
    // unprocessed.
    terminals->key_hands(2, 1, keyed.left(33));
    terminals->key_hands(2, 2, keyed);
    // Board 2 is complete and replaces the stored deal, now with round 3, and the analysis of the
    // former deal goes with it. The second call finds nothing new.
    EXPECT_TRUE(savedeal(section, b, 3));
    EXPECT_FALSE(savedeal(section, b, 4));

    EXPECT_THAT(deals.deals(), ElementsAre(BoardDeal{1, whole_deal}, BoardDeal{2, keyed}));
    EXPECT_EQ(deals.find(2)->inround, 3);
    EXPECT_FALSE(deals.analysis(2));
    EXPECT_TRUE(DealStore(data(), group().turnierid()).empty());
    EXPECT_EQ(std::ranges::count_if(b.results(), &ResultRow::dealready), 3);
    EXPECT_THAT(query("SELECT [Board] FROM [HandRecord] WHERE [Processed] <> 0"), ElementsAre("2"));

    link.forget_deal(b, 2);
    EXPECT_EQ(count("[HandRecord] WHERE [Board] = 2"), 0);
}

TEST_F(DatabaseTest, TheSitOutPairAndAnEarlyEndReachTheTables)
{
    begin({.entrants = 6, .movement = "Mitchell", .runden = 3});
    const QString updates = "SELECT [UpdateFromRound] FROM [Tables] ORDER BY [Table]";
    set_sit_out_pair(group(), 102);
    EXPECT_THAT(query("SELECT [MissingPair] FROM [Section]"), ElementsAre("102"));
    // Listed by table. Pair 102 starts at table 2 and goes up one table a round, so it would reach
    // table 3 in round 2 and table 1 in round 3; each table is updated from the round that
    // concerns it.
    EXPECT_THAT(query(updates), ElementsAre("3", "1", "2"));

    emit group().rounds_dropped(2);
    // The first dropped round stands at each table with a minus sign, and of the movement just
    // round 1 is left.
    EXPECT_THAT(query(updates), ElementsAre("-2", "-2", "-2"));
    EXPECT_THAT(query("SELECT DISTINCT [Round] FROM [RoundData]"), ElementsAre("1"));
}

TEST_F(DatabaseTest, NamesGoToTheirSeats)
{
    begin({.entrants = 6, .movement = "Mitchell", .runden = 3});
    // Somebody is already entered at west: seat_players fills the three other seats and leaves him
    // there.
    link.section(group())->write_seat(1, Seat::west, {"7", "Schon da"});
    link.seat_players(group());
    EXPECT_THAT(seats(1), ElementsAre("N|10010|ErsterA1, Emil", "S|10011|ZweiteA1, Zita", "E|11010|ErsterA101, Emil",
                                      "W|7|Schon da"));

    change_line(1, [](TeilnehmRow& row) {
        row.name2 = "Gast, Gerd";
        row.dbv_nr_s2 = 0;
    });
    link.addplayer(group(), 1, Player::second);
    link.send_entrant(group(), line(4));
    EXPECT_THAT(seats(1), ElementsAre("N|10010|ErsterA1, Emil", "S|100003|Gast, Gerd", "E|11010|ErsterA101, Emil",
                                      "W|11011|ZweiteA101, Zita"));
    EXPECT_THAT(query("SELECT [Name], [PartnerID] FROM [PlayerNames] WHERE [ID] = 100003"),
                ElementsAre("Gast, Gerd|10010"));

    // A late player of an east-west pair sits where the start would have seated him.
    change_line(4, [](TeilnehmRow& row) {
        row.name1 = "Gast, Gabi";
        row.dbv_nr_s1 = 0;
    });
    link.addplayer(group(), 4, Player::first);
    EXPECT_THAT(seats(1), ElementsAre("N|10010|ErsterA1, Emil", "S|100003|Gast, Gerd", "E|100008|Gast, Gabi",
                                      "W|11011|ZweiteA101, Zita"));
}

TEST_F(DatabaseTest, ThePlayersOfAnIndividualAreSeatedAnewEachRound)
{
    begin({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    EXPECT_EQ(count("[PlayerNames]"), 8);
    // In the movement table 2 keeps the pairs 2 and 102 for all 7 rounds; who really sits there
    // changes through the names alone.
    EXPECT_EQ(count("[RoundData] WHERE [Table] = 2 AND [NSPair] = 2 AND [EWPair] = 102"), 7);

    const auto expect_round = [&](int round) {
        const auto row = std::ranges::find(group().db_move, round, &MovementRow::runde);
        const auto seat = [](const char* direction, int n) {
            // arg() replaces each occurrence of the lowest marker, so n fills both places of %2.
            return QString("%1|%2|ErsterA%2, Emil").arg(direction).arg(n);
        };
        EXPECT_THAT(seats(row->tischnr),
                    ElementsAre(seat("N", row->n), seat("S", row->s), seat("E", row->e), seat("W", row->w)));
    };
    link.seat_players(group());
    expect_round(1);
    // Round 1 is marked as played first, so that the results and the signal agree on round 2.
    group().session().results().change_where([](const ResultRow& row) { return row.round == 1; },
                                             [](ResultRow& row) { row.status = ResultRow::status_done; });
    emit group().round_begun(2);
    expect_round(2);

    // Going on after a break sends the names again, and leaves the round in play at the tables.
    link.con_hand().execute("UPDATE [PlayerNumbers] SET [Updated] = 0");
    link.seat_players(group());
    expect_round(2);
    EXPECT_EQ(count("[PlayerNumbers] WHERE [Updated] = 0"), 0);

    // A player who comes in for another during round 2 is named at the seat of that round.
    change_line(5, [](TeilnehmRow& row) {
        row.name1 = "Spaet, Sina";
        row.dbv_nr_s1 = 0;
    });
    link.addplayer(group(), 5, Player::first);
    // The 8 players fill both tables in each round, so a row with player 5 exists and can be used
    // without a check.
    const auto row = std::ranges::find_if(group().db_move, [](const MovementRow& each) {
        return each.runde == 2 && (each.n == 5 || each.s == 5 || each.e == 5 || each.w == 5);
    });
    const QString seat = row->n == 5 ? "N" : row->s == 5 ? "S" : row->e == 5 ? "E" : "W";
    EXPECT_THAT(query("SELECT [Table], [Direction], [Number] FROM [PlayerNumbers] WHERE [Name] = 'Spaet, Sina'"),
                ElementsAre(QString("%1|%2|100010").arg(row->tischnr).arg(seat)));
}

TEST_F(DatabaseTest, ARestartTakesTheFileAlongUnlessAnotherGroupRuns)
{
    begin();
    Group& b = start_group(*tournament, 1, "B");
    load(b);
    terminals->play_round(1);
    terminals.reset();
    // A value other than 0 shows when lastzt is cleared: not with B, while A still uses the file,
    // but with the last group.
    club().change_basics([](BasicsRow& basics) { basics.lastzt = 1; });

    link.forget_group(b, true);
    for (const QString table : {"Tables", "RoundData", "ReceivedData", "PlayerNumbers"})
        EXPECT_THAT(query("SELECT DISTINCT [Section] FROM " + table), ElementsAre("1"));
    EXPECT_EQ(count("[PlayerNames]"), 12);
    EXPECT_EQ(club().basics().lastzt, 1);

    link.forget_group(group(), false);
    EXPECT_FALSE(link.is_connected() || QFile::exists(file()));
    EXPECT_EQ(club().basics().lastzt, 0);
}

TEST_F(DatabaseTest, AFurtherGroupCutShortBeforeItsMovementGetsItOnItsResume)
{
    begin();
    ASSERT_TRUE(terminals->play_round(1) && Intake(link.con_hand(), group()).take_results({}));
    const int received = count("[ReceivedData]");
    Group& b = start_group(*tournament, 1, "B");
    // init_db without load_movement stands for a start that broke off between the two steps.
    ASSERT_TRUE(link.init_db(b));
    link.close();

    dialogs.expect_question("BMPro ist nicht gestartet", Answer::no);
    ASSERT_TRUE(link.resume_group(b));
    // Both groups have the same size and movement, so equal counts mean that B's is complete. The
    // results received for A must survive the repair.
    EXPECT_EQ(count("[RoundData] WHERE [Section] = 2"), count("[RoundData] WHERE [Section] = 1"));
    EXPECT_EQ(count("[ReceivedData]"), received);

    // Once the group has a result of its own, its section is left as it is.
    play_all_boards(b);
    // The rows are taken out on purpose: if the resume wrote the movement again, they would be
    // back.
    link.con_hand().execute("DELETE FROM [RoundData] WHERE [Section] = 2");
    link.close();
    dialogs.expect_question("BMPro ist nicht gestartet", Answer::no);
    ASSERT_TRUE(link.resume_group(b));
    EXPECT_EQ(count("[RoundData] WHERE [Section] = 2"), 0);
    EXPECT_THAT(dialogs.take_messages(), IsEmpty());
}

TEST_F(DatabaseTest, AResumeWithoutItsFileOffersToSwitchBridgematesOff)
{
    create();
    // The group has results but was not loaded, so there is no database file to resume from.
    play_all_boards(group());
    dialogs.expect_question("Bridgemates abschalten (OK)", Answer::cancel);
    EXPECT_FALSE(link.resume_group(group()));
    dialogs.expect_question("Bridgemates abschalten (OK)", Answer::ok);
    // With OK the resume succeeds without terminals, whereas cancel above gave it up.
    EXPECT_TRUE(link.resume_group(group()));
    EXPECT_FALSE(club().basics().bridgemate);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Die Verwendung von Bridgemates wurde abgeschaltet."));
}

} // namespace
} // namespace kovelmar::test
