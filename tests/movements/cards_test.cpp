/*
 * Checks the German texts printed on table, guide and rover cards against small movements. Some
 * movements come from the Mitchell generator or a tournament's group, others are written out row
 * by row so that one special case stands alone. A row is one game at a table in a round, and a
 * seat's text follows from where its occupants appear in the next round. Shared boards are
 * recognised by equal board sets at two tables in the same round.
 */
#include "engine/movements/mitchell.h"
#include "movements/cards/card_pictures.h"
#include "movements/cards/receipt.h"
#include "movements/cards/rover_card.h"
#include "movements/cards/seat_texts.h"
#include "movements/survey.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::movements {
namespace {

using namespace test;

TEST(SeatTexts, AMitchellWithScrambleAndSkipNamesBothTables)
{
    const Movement movement = mitchell({.tische = 8, .runden = 7, .hamm_nach = 4, .scram_nach = 6});
    // The last two arguments are the scramble and skip rounds, in the opposite order to the fields
    // given to mitchell above.
    const SeatText west = makego(movement, 1, Seat::west, 6, 4);
    EXPECT_EQ(west.text, "") << "two tables, and nobody stays";

    const Movement early = mitchell({.tische = 8, .runden = 7, .hamm_nach = 4, .scram_nach = 2});
    const SeatText south = makego(early, 1, Seat::south, 2, 4);
    EXPECT_EQ(south.text,
              "Paar 1 wechselt eventuell die Richtung.\n Die anderen gehen an Tisch 2\n(nach Runde 4 an Tisch 3)");
    EXPECT_FALSE(south.has_several_destinations);
    // Without the two round numbers the same seat counts as having several destinations: table 2
    // at first, table 3 after the skip in round 4. With them, the skip is explained in brackets
    // instead.
    EXPECT_TRUE(makego(early, 1, Seat::south).has_several_destinations);
}

TEST(SeatTexts, APairThatStaysOnceInTheOtherDirectionIsNamedBesideWhereTheOthersGo)
{
    // Pair 8 sits West at table 1 and stays there as South; pair 5, West after it, goes on to table 2.
    const Movement movement{{.runde = 1, .tischnr = 1, .ns = 1, .ew = 8}, {.runde = 1, .tischnr = 2, .ns = 2, .ew = 3},
                            {.runde = 2, .tischnr = 1, .ns = 8, .ew = 5}, {.runde = 2, .tischnr = 2, .ns = 1, .ew = 2},
                            {.runde = 3, .tischnr = 1, .ns = 3, .ew = 8}, {.runde = 3, .tischnr = 2, .ns = 5, .ew = 1}};
    // Pair 8 is West at table 1 again in round 3, but no round follows, so that adds no
    // destination.
    EXPECT_EQ(makego(movement, 1, Seat::west).text, "Paar 8: Wechselt auf S\n Die anderen gehen an Tisch 2 als S");
}

TEST(SeatTexts, PlayersAreListedByDestination)
{
    Movement movement;
    int round = 0;
    int before = 0;
    // These are the North players of table 1, round by round. Each sits North at table 2 one round
    // later, except 9, who plays round 5, is absent in round 6 and returns as West at table 2 in
    // round 7. A 0 is an empty seat and must not appear in the text.
    for (const int player : {1, 2, 3, 7, 9, 0, 0}) {
        movement.push_back({.runde = ++round, .tischnr = 1, .n = player});
        movement.push_back({.runde = round, .tischnr = 2, .n = before == 9 ? 0 : before, .w = round == 7 ? 9 : 0});
        before = player;
    }
    EXPECT_EQ(makegoi(movement, 1, Seat::north),
              "Spieler 1-3,7 gehen an Tisch 2 als N\nSpieler 9 setzt naechste Runde aus. Dann Ti 2 W");
}

TEST(TableCards, SharedBoardsAreNamed)
{
    const Movement relay = mitchell({.tische = 4, .runden = 4});
    const auto cards = table_cards(relay, {.id = {Form::pairs, 4, 4, "M"}, .boards_per_round = 2});
    // The two tables share in all four rounds, so the text names no rounds; cards[0] belongs to
    // table 1.
    EXPECT_EQ(cards[0].boardtausch, "Boards im Austausch mit Tisch 4");
    EXPECT_EQ(cards[1].boardtausch, "");
    EXPECT_EQ(cards[0].gehtan.at(Seat::north), "Bleibt sitzen");
    EXPECT_EQ(cards[0].gehtan.at(Seat::south), "Bleibt sitzen");
    EXPECT_EQ(cards[3].gehtan.at(Seat::east), "Geht an Tisch 1 als O");
    EXPECT_EQ(exchange_sentence(relay, 4), "An den Tischen 1+4 werden die Boards im Austausch gespielt.");
}

/// A Howell-like field of `tables` tables in which every table plays its own board set, until `shared` says otherwise.
Movement own_boards(int tables, int rounds)
{
    Movement movement;
    for (int round = 1; round <= rounds; ++round) {
        // Within a round the sums are consecutive and the modulus exceeds the number of tables, so
        // no two tables get the same set. With 4 tables and 6 rounds, round 6 gives the sets 8, 9,
        // 10 and 1.
        for (int table = 1; table <= tables; ++table)
            movement.push_back({.runde = round,
                                .tischnr = table,
                                .ns = table,
                                .ew = tables + table,
                                .boardsatz = (table + round) % (tables + rounds) + 1});
    }
    return movement;
}

void share(Movement& movement, int round, int table, int with)
{
    // Returns a reference into the movement, so the assignment below changes the row itself. Both
    // tables must have a game in that round, because the search result is dereferenced unchecked.
    const auto set_of = [&](int at) -> int& {
        return std::ranges::find_if(movement,
                                    [&](const MovementRow& game) { return game.runde == round && game.tischnr == at; })
            ->boardsatz;
    };
    set_of(table) = set_of(with);
}

TEST(TableCards, EachTableIsToldWithWhomItSharesBoards)
{
    // The two exchanges happen in different rounds, yet the sentence for the whole movement names
    // both.
    Movement pairs = own_boards(4, 6);
    share(pairs, 1, 2, 1);
    share(pairs, 2, 4, 3);
    EXPECT_EQ(exchange_sentence(pairs, 4), "An den Tischen 1+2 und 3+4 werden die Boards im Austausch gespielt.");

    // Here the tables share in some rounds only, so the card lists them: 2 and 5 for tables 1 and
    // 4, and just 3 for tables 2 and 3.
    Movement split = own_boards(4, 6);
    for (const int round : {2, 5})
        share(split, round, 4, 1);
    share(split, 3, 3, 2);
    const auto cards = table_cards(split, {.id = {Form::pairs, 4, 6, "A"}, .boards_per_round = 2});
    EXPECT_EQ(cards[0].boardtausch, "Boards in den Runden 2,5 im Austausch mit Tisch 4");
    EXPECT_EQ(cards[1].boardtausch, "Boards in  Runde 3 im Austausch mit Tisch 3");

    // Table 1 keeps its set and both others take it over, so all three are equal. Table 2 then
    // gets a line for each partner, and the only round is still named.
    Movement one_set = own_boards(3, 1);
    share(one_set, 1, 2, 1);
    share(one_set, 1, 3, 1);
    EXPECT_EQ(exchange_sentence(one_set, 3), "An allen Tischen werden die Boards im Austausch gespielt.");
    EXPECT_EQ(table_cards(one_set, {.id = {Form::pairs, 3, 1, "A"}, .boards_per_round = 2})[1].boardtausch,
              "Boards in  Runde 1 im Austausch mit Tisch 1\nBoards in  Runde 1 im Austausch mit Tisch 3");
}

TEST(TableCards, AStationaryPairIsListedWithItsSide)
{
    Movement movement;
    // Pair 8 stays North/South at table 4 and pair 9 East/West at table 5, while pairs 1 to 3
    // change places each round. The board sets 1-3 and 4-6 never meet.
    for (const auto& [round, moving_ew, moving_ns] : {std::tuple{1, 1, 3}, {2, 3, 2}, {3, 2, 1}}) {
        movement.push_back({.runde = round, .tischnr = 4, .ns = 8, .ew = moving_ew, .boardsatz = round});
        movement.push_back({.runde = round, .tischnr = 5, .ns = moving_ns, .ew = 9, .boardsatz = round + 3});
    }
    EXPECT_EQ(stationary_text(movement, {Form::pairs, 5, 3, "A"}), "4N/S; 5O/W; ");
}

TEST(TableCards, NoTextEndsTheDrawingInstruction)
{
    // Both the backslash and the quote need escaping. If only the quote were escaped, the text's
    // own backslash would pair with the added one and the quote would end the string.
    EXPECT_EQ(drawing_instruction(R"(a\' b)"), R"(text 0,0 'a\\\' b')");
}

TEST(GuideCards, AnIndividualReceiptShowsTrailingPauses)
{
    // Player 1 has a game in round 2 only, so the pause in round 3 can come only from the round
    // count in the id. Board set 3 with two boards a round means boards 5 and 6, as sets 1 and 2
    // use up 1 to 4.
    const Movement movement{{.runde = 2, .tischnr = 1, .boardsatz = 3, .n = 1, .s = 2, .e = 3, .w = 14}};
    const auto cards =
        guide_cards(movement, {.id = {Form::individual, 5, 3, "I"}, .boards_per_round = 2, .justpaar = 1});
    EXPECT_EQ(receipt_text(cards, Form::individual, "B"),
              QString(30, '-') + "\n\nSpieler Nummer B1\n\nRd. Ti. als mit  Geg.  Boards\n 1  Aussetzen\n"
                                 " 2   1   N   2   3/14     5-6  \n 3  Aussetzen\n\n\n\n");
}

TEST(GuideCards, NamesNeedAFieldThatFitsTheMovement)
{
    TestClub test;
    const auto tournament = start_tournament(test.club(), {.entrants = 8, .runden = 7});
    Group& group = tournament->first_group();
    GuideCardPlan plan{.id = {Form::pairs, 4, 7, "A"}, .boards_per_round = 2, .entrants = group.entrants()};
    const QString text = receipt_text(guide_cards(group.db_move, plan), Form::pairs, "A");
    EXPECT_TRUE(text.contains("\nA3 ErsterA3, Emil \n   ZweiteA3, Zita\n\nRd. Ti. als  gegen Boards\n"));
    // Four tables seat the eight pairs entered, five would need ten, so the names are left out
    // rather than put to the wrong numbers.
    plan.id.size = 5;
    EXPECT_EQ(guide_cards(group.db_move, plan).front().name1, "");
}

TEST(RoverCard, HonoursTheFirstBoardAndSaysWhenThereIsNoWay)
{
    TestClub test;
    const auto tournament = start_tournament(test.club(), {.entrants = 14, .movement = "Mitchell", .runden = 7});
    Group& group = tournament->first_group();
    const MovementId id{Form::pairs, 7, 7, "M"};
    const GuideCard from_one = rover_card(group.db_move, id, 2, &group, test.dialogs).value();
    ASSERT_EQ(from_one.lines.size(), 6u);

    // The first board and the boards of the existing results move together, by 3 from 1 to 4, so
    // that the group stays consistent.
    group.change([](TurnierRow& row) { row.firstboard = 4; });
    group.session().results().change_where([](const ResultRow&) { return true; },
                                           [](ResultRow& row) { row.board += 3; });
    const GuideCard from_four = rover_card(group.db_move, id, 2, &group, test.dialogs).value();
    const int first = from_one.lines[0].boards.section('-', 0, 0).toInt();
    EXPECT_EQ(from_four.lines[0].boards, QString("%1-%2").arg(first + 3).arg(first + 4));

    // With a single game and no group there is no route: the result is empty and the dialog says
    // why.
    EXPECT_FALSE(
        rover_card({{.runde = 1, .tischnr = 1, .ns = 1, .ew = 2, .boardsatz = 1}}, id, 2, nullptr, test.dialogs));
    EXPECT_EQ(test.dialogs.take_messages(), QStringList{"In diesem Movement gibt es keinen Weg für ein Roverpaar."});
}

} // namespace
} // namespace kovelmar::movements
