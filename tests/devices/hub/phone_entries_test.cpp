/*
 * Feeds update statements, as the phones send them, to PhoneEntries and checks which are carried
 * out. The pattern is the same throughout: take a copy of the rows, run statements that must be
 * refused, compare the rows with the copy, then run a similar statement that must be taken. The
 * comparison matters as much as the return value, since a refused statement may not leave part of
 * itself behind. The cases cover a row's identity, contract and result, scores, column widths, the
 * sit-out pair and team matches.
 */
#include "devices/hub/phone_entries.h"
#include "support/pairs_event.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "tournament/field.h"
#include "tournament/teams/team_results.h"

#include <gmock/gmock.h>

namespace kovelmar::hub {
namespace {

class PhoneEntriesTest : public testing::Test, public test::TestClub {};

TEST_F(PhoneEntriesTest, NoStatementMovesARowOutOfItsPlace)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const std::vector<TeilnehmRow> entrants = group.entrants();
    const std::vector<ResultRow> results = group.results();
    const int row = results.front().id;

    PhoneEntries entries(group);
    // Each statement names an existing row and tries to change what identifies it: an entrant's id
    // and group, a result's id and section.
    for (const QString& statement :
         {QString("update teilnehm set id=7 where id=3"), QString("update teilnehm set gruppe='B' where id=3"),
          QString("update res_a set id=%1 where id=%2").arg(results.back().id).arg(row),
          QString("update res_a set section=2 where id=%1").arg(row)})
        EXPECT_FALSE(entries.carry_out(statement)) << statement.toStdString();
    EXPECT_EQ(group.entrants(), entrants);
    EXPECT_EQ(group.results(), results);

    // The same row takes an ordinary column, so the refusals above were due to the columns and not
    // to the row.
    EXPECT_TRUE(entries.carry_out(QString("update res_a set rem_ns='60' where id=%1").arg(row)));
    EXPECT_EQ(group.results().front().rem_ns, "60");
}

TEST_F(PhoneEntriesTest, AResultStaysWithItsBoardAndPairs)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const ResultRow first = group.results().front();
    // Contract, result and status are valid in themselves, so the outcome depends on the place
    // alone.
    const auto entry = [&](const QString& place) {
        return QString("update res_a set contract='3 SA', result='=', %1, status='ok' where id=%2")
            .arg(place)
            .arg(first.id);
    };

    PhoneEntries entries(group);
    // Each place differs from the row in one respect; the two pair numbers are the row's own, but
    // on the wrong side.
    for (const QString& place : {QString("board=%1").arg(first.board + 1), QString("pairns=%1").arg(first.pairew),
                                 QString("pairew=%1").arg(first.pairns), QString("round=%1").arg(first.round + 1),
                                 QString("table=%1").arg(first.table + 1)})
        EXPECT_FALSE(entries.carry_out(entry(place))) << place.toStdString();
    EXPECT_EQ(group.results().front(), first);

    // A phone may well repeat where the board was played.
    EXPECT_TRUE(entries.carry_out(entry(QString("board=%1, pairns=%2").arg(first.board).arg(first.pairns))));
    EXPECT_EQ(group.results().front().contract, "3 SA");
}

TEST_F(PhoneEntriesTest, AResultThatNoPlayOfItsContractCanHaveLeavesTheRowOpen)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const ResultRow first = group.results().front();
    const auto entry = [&](const QString& contract, const QString& result) {
        return QString("update res_a set ns_ew='N', contract='%1', result='%2', resval_ns=420, status='ok' where id=%3")
            .arg(contract, result)
            .arg(first.id);
    };

    PhoneEntries entries(group);
    // Four spades need 10 tricks and 10 more would make 20 of 13; three no trump can fail by 9 at
    // most; "x" is no result; and an empty one does not go with a contract marked as played.
    for (const auto& [contract, result] : {std::pair{"4 P", "+10"}, {"3 SA", "-10"}, {"2 C", "x"}, {"4 P", ""}})
        EXPECT_FALSE(entries.carry_out(entry(contract, result))) << contract << ' ' << result;
    EXPECT_EQ(group.results().front(), first);

    // A contract may come before its result while the row stays open, but the row cannot be marked played so.
    const QString row = QString(" where id=%1").arg(first.id);
    // The row now holds a contract without a result. The next statement names neither, so its
    // refusal has to come from looking at the stored row together with the new status.
    EXPECT_TRUE(entries.carry_out("update res_a set ns_ew='N', contract='4 P'" + row));
    EXPECT_FALSE(entries.carry_out("update res_a set resval_ns=420, status='ok'" + row));
    EXPECT_TRUE(group.results().front().is_open());

    // Contract and result in one statement complete the row that was left open above.
    EXPECT_TRUE(entries.carry_out(entry("4 P", "=")));
    EXPECT_EQ(group.results().front().result, "=");
    // A result alone is judged against the contract that the row already holds.
    for (const char* result : {"+10", ""})
        EXPECT_FALSE(entries.carry_out(QString("update res_a set result='%1'").arg(result) + row)) << result;
    EXPECT_EQ(group.results().front().result, "=");

    // A board that nobody bid needs no result.
    EXPECT_TRUE(entries.carry_out("update res_a set contract='PASS', result='', resval_ns=0, resval_ew=0" + row));
    EXPECT_EQ(group.results().front().contract, "PASS");
}

TEST_F(PhoneEntriesTest, ABoardWithoutAContractIsStoredAsTheKeyboardStoresItAndNoOtherWithoutOne)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const std::vector<ResultRow> before = group.results();
    // Each case goes to a row of its own, before[i], so one outcome cannot influence the next. An
    // unknown contract is refused, while a pass or an unplayed board is taken even though a result
    // and a score come with it.
    const struct {
        const char* contract;
        const char* result;
        int score;
        bool taken;
    } cases[] = {
        {"8 P", "=", 1520, false}, {"XYZ", "=", 400, false}, {"PASS", "+3", 420, true}, {"NG", "=", 400, true}};

    PhoneEntries entries(group);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [contract, result, score, taken] = cases[i];
        // Contract and result are filled in by one call to arg, the numbers one after the other;
        // East-West get the negated score.
        EXPECT_EQ(entries.carry_out(QString("update res_a set ns_ew='N', contract='%1', result='%2', resval_ns=%3, "
                                            "resval_ew=%4, status='ok' where id=%5")
                                        .arg(contract, result)
                                        .arg(score)
                                        .arg(-score)
                                        .arg(before[i].id)),
                  taken)
            << contract;
    }
    const std::vector<ResultRow> after = group.results();
    // The refused cases left their rows exactly as they were, valid-looking scores included.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);

    // Passed out: a score of 0 that counts as played. Not played: everybody's own average.
    for (const ResultRow& row : {after[2], after[3]}) {
        EXPECT_EQ(row.resval_ns, 0) << row.contract.toStdString();
        EXPECT_EQ(row.resval_ew, 0) << row.contract.toStdString();
        EXPECT_FALSE(row.is_open()) << row.contract.toStdString();
        // The "+3" and "=" that were sent are dropped, just as the 420 and 400 are.
        EXPECT_EQ(row.result, "") << row.contract.toStdString();
    }
    EXPECT_EQ(after[2].contract, "PASS");
    EXPECT_EQ(after[2].scoregrupp, 1);
    EXPECT_EQ(after[3].contract, "NG");
    EXPECT_EQ(after[3].scoregrupp, 0);
    // An unplayed board gets "=" on both sides in place of a score and scoring group 0, where a
    // pass has group 1.
    EXPECT_EQ(after[3].rem_ns, "=");
    EXPECT_EQ(after[3].rem_ew, "=");

    // Played after all.
    EXPECT_TRUE(entries.carry_out(
        QString("update res_a set ns_ew='N', contract='3 SA', result='=', resval_ns=400, resval_ew=-400 where id=%1")
            .arg(before[3].id)));
    const ResultRow played = group.results()[3];
    EXPECT_EQ(played.scoregrupp, 1);
    EXPECT_EQ(played.rem_ns, "");
    EXPECT_EQ(played.rem_ew, "");
    EXPECT_EQ(played.resval_ns, 400);
}

TEST_F(PhoneEntriesTest, AScoreThatNoBoardCanHaveIsRefused)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const ResultRow first = group.results().front();
    const auto entry = [&](int north_south, int east_west) {
        return QString("update res_a set resval_ns=%1, resval_ew=%2 where id=%3")
            .arg(north_south)
            .arg(east_west)
            .arg(first.id);
    };

    PhoneEntries entries(group);
    // The first two pairs lie at the limits of int, the third is one step of ten above the highest
    // score, and the last has a possible score on one side and an impossible one on the other.
    for (const auto& [north_south, east_west] :
         {std::pair{2147483647, -2147483647}, {-2147483647, 2147483647}, {7610, -7610}, {400, -7610}})
        EXPECT_FALSE(entries.carry_out(entry(north_south, east_west))) << north_south << ' ' << east_west;
    EXPECT_EQ(group.results().front(), first);

    // Seven no trump, redoubled and vulnerable, without a trick.
    EXPECT_TRUE(entries.carry_out(entry(-7600, 7600)));
    EXPECT_EQ(group.results().front().resval_ns, -7600);
}

TEST_F(PhoneEntriesTest, ATextThatItsColumnCannotHoldIsRefusedAndNothingOfItStored)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const std::vector<TeilnehmRow> entrants = group.entrants();
    const std::vector<ResultRow> results = group.results();
    const int line = entrants.front().id;
    const int row = results.front().id;

    PhoneEntries entries(group);
    // The texts are too long for their column or have characters that its code page lacks. Two
    // statements also carry a value that would fit, t_nummer=2 and rem_ns='='; the comparison
    // below would show it if columns were stored one by one.
    for (const QString& statement : {
             QString("update teilnehm set name1='%1' where id=%2").arg(QString(60, 'a')).arg(line),
             QString("update teilnehm set name2='Łukasz' where id=%1").arg(line),
             QString("update teilnehm set name1='Anna \U0001F600', t_nummer=2 where id=%1").arg(line),
             QString("update res_a set remarks='%1' where id=%2").arg(QString(21, 'r')).arg(row),
             QString("update res_a set ns_ew='NS' where id=%1").arg(row),
             QString("update res_a set rem_ns='=', rem_ew='60.125' where id=%1").arg(row),
             QString("update res_a set leadcard='♠A' where id=%1").arg(row),
         })
        EXPECT_FALSE(entries.carry_out(statement)) << statement.toStdString();
    EXPECT_EQ(group.entrants(), entrants);
    EXPECT_EQ(group.results(), results);

    // The code page has "€", and blanks beyond the field's width are no loss.
    EXPECT_TRUE(
        entries.carry_out(QString("update teilnehm set name1='%1€  ' where id=%2").arg(QString(39, 'a')).arg(line)));
    // The 39 letters and "€" make 40 characters, and the two blanks after them are cut off.
    EXPECT_EQ(group.entrants().front().name1, QString(39, 'a') + "€");
}

TEST_F(PhoneEntriesTest, ASitOutPairIsOneThatNoEntrantIsAndThatItsColumnHolds)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    // Pair 6 is emptied down to its id and group, so its number belongs to no entrant and is free
    // for the sit-out pair.
    change_entrants(group, [](TeilnehmRow& line) {
        if (line.p_nummer == 6)
            line = {.id = line.id, .gruppe = line.gruppe};
    });
    test::play_all_boards(group);
    const std::vector<ResultRow> played = group.results();

    PhoneEntries entries(group);
    // The id -1 addresses the group's sit-out pair instead of an entrant's line. Pair 3 is still
    // entered, so it cannot sit out.
    EXPECT_FALSE(entries.carry_out("update teilnehm set p_nummer=3 where id=-1"));
    EXPECT_EQ(group.aussetzpaar(), 0);
    EXPECT_EQ(group.results(), played);

    EXPECT_TRUE(entries.carry_out("update teilnehm set p_nummer=6 where id=-1"));
    EXPECT_EQ(group.aussetzpaar(), 6);
    // Read again because naming the sit-out pair may alter the boards against it; the last
    // comparison is with this state, not with the one played.
    const std::vector<ResultRow> sat_out = group.results();

    // The entrants' column has room for these, the group's sit-out pair has not.
    for (const char* number : {"1000", "99999"})
        EXPECT_FALSE(entries.carry_out(QString("update teilnehm set p_nummer=%1 where id=-1").arg(number))) << number;
    EXPECT_EQ(group.aussetzpaar(), 6);
    // Nor can a board against that pair be passed, as at the keyboard, where the pass would count as played.
    const auto against_6 = std::ranges::find_if(sat_out, [](const ResultRow& row) { return row.seats(6); });
    // The iterator is used for the id below, so the test has to stop here if no board seats pair
    // 6.
    ASSERT_NE(against_6, sat_out.end());
    EXPECT_FALSE(entries.carry_out(QString("update res_a set contract='PASS' where id=%1").arg(against_6->id)));
    EXPECT_EQ(group.results(), sat_out);
}

// The team play window's rows go by the name that a pairs group's have, but the hub is told none of them: a phone there
// can neither key nor take back a half of a match.
TEST_F(PhoneEntriesTest, NoStatementReachesTheRowsOfATeamMatch)
{
    // One round of one board between two teams is enough: a single match with both of its halves
    // scored.
    const auto tournament = test::start_teams(club(), {.teams = 2, .runden = 1, .bpr = 1});
    Group& group = tournament->first_group();
    test::play_all_matches(group);
    const std::vector<TeamScoreRow> scored = team_rows(group);
    // The id belongs to an existing team row, so a refusal cannot be put down to a row that is not
    // there.
    const int board = test::match_row(group, 1, 2, 1).id;

    PhoneEntries entries(group);
    // The statements try both table names, the column names of a pairs row and those of a single
    // half, and both entering a score and clearing one.
    for (const char* statement : {
             "update res_a set ns_ew='N', contract='4 P', result='=', resval_ns=420, status='ok' where id=%1",
             "update team_all set ns_ew='N', contract='4 P', result='=', resval_ns=420, status='ok' where id=%1",
             "update res_a set contract_v='', resval_v=0 where id=%1",
             "update res_a set contract='3 SA', status='ok' where id=%1",
         })
        EXPECT_FALSE(entries.carry_out(QString(statement).arg(board))) << statement;
    EXPECT_EQ(team_rows(group), scored);
}

} // namespace
} // namespace kovelmar::hub
