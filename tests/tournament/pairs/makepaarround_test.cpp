/*
 * Checks the result rows that makepaarround lays out from a group's movement. The fixture starts a
 * tournament, and restart() swaps in a small movement written by hand and runs makepaarround again
 * on the same group. The rows are then read from the table of the first session, which its groups
 * share, so record numbers also show how space is reused.
 */
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/makepaarround.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class ResultRows : public ::testing::Test, public TestClub {
protected:
    Group& started(const GroupPlan& plan = {})
    {
        tournament = start_tournament(club(), plan);
        return tournament->first_group();
    }

    static void restart(Group& group, const Movement& db_move)
    {
        group.db_move = db_move;
        makepaarround(group);
    }

    xbase::Table<ResultRow>& table() const { return tournament->first_session().results(); }

    std::unique_ptr<Tournament> tournament;
    // Each game gives round, table, North-South, East-West and board set.
    const Movement two_tables{{1, 1, 4, 1, 1}, {1, 2, 2, 3, 2}, {2, 1, 4, 2, 2}, {2, 2, 3, 1, 1}};
};

TEST_F(ResultRows, FollowTheMovementFromTheFirstBoard)
{
    Group& group = started({.bpr = 3});
    play_all_boards(group);
    group.change([](TurnierRow& row) { row.firstboard = 5; });
    restart(group, two_tables);

    ASSERT_EQ(table().rows().size(), 12U);
    // Three boards for each game put rows 1 to 6 in round 1 and rows 7 to 9 at table 1 of round 2.
    // Set 2 starts at board 5 + 3 = 8, so row 8 is board 9.
    ResultRow expected{.id = 8,
                       .section = 1,
                       .table = 1,
                       .round = 2,
                       .board = 9,
                       .pairns = 4,
                       .pairew = 2,
                       .status = "--",
                       .scoregrupp = 1};
    expected.recno = 8;
    EXPECT_EQ(table().get(8), expected);
    EXPECT_FALSE(table().has_field("n"));

    // A first board of 0 is taken as 1, and the group's row is corrected too.
    group.change([](TurnierRow& row) { row.firstboard = 0; });
    restart(group, two_tables);
    EXPECT_EQ(group.row().firstboard, 1);
    EXPECT_EQ(table().get(1).board, 1);
}

TEST_F(ResultRows, ARestartSparesOtherGroupsAndItsFreedRowsAreReused)
{
    Group& a = started();
    Group& b = start_group(*tournament, 1, "B");
    play_all_boards(a);
    play_all_boards(b);
    const std::vector<ResultRow> rows_of_b = b.results();

    restart(a, two_tables);
    EXPECT_EQ(a.results().size(), 8U);
    EXPECT_THAT(a.results(), ::testing::Each(::testing::Field(&ResultRow::resval_ns, 0)));
    EXPECT_EQ(b.results(), rows_of_b);

    Group& c = start_group(*tournament, 1, "C");
    // Group A shrank from 30 rows to 8, so C's first row takes record 9, the first one freed,
    // while its own id starts at 1 again.
    EXPECT_EQ(table().rows().size(), 8U + 30 + 30);
    EXPECT_EQ(std::pair(c.results().front().recno, c.results().front().id), std::pair(9, 1));
}

TEST_F(ResultRows, TheTableOfAMissingPlayerSitsOut)
{
    Group& group = started({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    group.session().teilnehm().change(8, [](TeilnehmRow& row) { row.name1 = "Fehlt (8)"; });
    // The last four numbers are the players. Player 8 sits at table 1, whose two boards are
    // records 1 and 2; record 3 belongs to the complete table 2.
    restart(group, {{1, 1, 1, 101, 1, 1, 2, 3, 8}, {1, 2, 2, 102, 2, 4, 5, 6, 7}});

    const auto marks = [&](int recno) {
        const ResultRow row = table().get(recno);
        return std::pair(QStringList{row.rem_ns, row.rem_s, row.rem_ew, row.rem_w}.join('|'), row.scoregrupp);
    };
    // The three players present get "=" and the missing one nothing, and score group 0 keeps the
    // row out of the comparison.
    EXPECT_EQ(marks(2), std::pair(QString("=|=|=|"), 0));
    EXPECT_EQ(marks(3), std::pair(QString("|||"), 1));
}

TEST_F(ResultRows, ARoundForDealingSharedBoardsIsNotPlayed)
{
    Group& group = started({.dbl_boards = true});
    group.change([](TurnierRow& row) { row.dbl_deal1 = true; });
    restart(group, two_tables);

    // The dealing round is written as already finished, in score group 0; round 2 stays open in
    // score group 1.
    for (const ResultRow& row : group.results())
        EXPECT_EQ(QString("%1 %2 %3%4 %5").arg(row.contract, row.status, row.rem_ns, row.rem_ew).arg(row.scoregrupp),
                  row.round == 1 ? "NG ok == 0" : " --  1");
}

} // namespace
} // namespace kovelmar::test
