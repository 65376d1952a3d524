#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/makepaarround.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class ResultRows : public ::testing::Test, public TestClub {
protected:
    static std::vector<ResultRow> rows_of(GroupTables& group)
    {
        return group.results().select([&](const ResultRow& row) { return row.section == group.section(); });
    }

    const Movement two_tables{{1, 1, 4, 1, 1}, {1, 2, 2, 3, 2}, {2, 1, 4, 2, 2}, {2, 2, 3, 1, 1}};
};

TEST_F(ResultRows, FollowTheMovementFromTheFirstBoard)
{
    GroupTables group = start_group(club(), {.bpr = 3});
    play_all_boards(group);
    group.change_row([](TurnierRow& row) { row.firstboard = 5; });
    makepaarround(group, two_tables);

    ASSERT_EQ(group.results().rows().size(), 12U);
    ResultRow expected{
        .id = 8, .section = 1, .table = 1, .round = 2, .board = 9, .pairns = 4, .pairew = 2, .status = "--", .scoregrupp = 1};
    expected.recno = 8;
    EXPECT_EQ(group.results().get(8), expected);
    EXPECT_FALSE(group.results().has_field("n"));

    group.change_row([](TurnierRow& row) { row.firstboard = 0; });
    makepaarround(group, two_tables);
    EXPECT_EQ(group.row().firstboard, 1);
    EXPECT_EQ(group.results().get(1).board, 1);
}

TEST_F(ResultRows, ARestartSparesOtherGroupsAndItsFreedRowsAreReused)
{
    GroupTables a = start_group(club());
    GroupTables b = start_group(club(), {.zumturnier = 1, .gruppe = "B"});
    play_all_boards(a);
    play_all_boards(b);
    const std::vector<ResultRow> rows_of_b = rows_of(b);

    makepaarround(a, two_tables);
    EXPECT_EQ(rows_of(a).size(), 8U);
    EXPECT_THAT(rows_of(a), ::testing::Each(::testing::Field(&ResultRow::resval_ns, 0)));
    EXPECT_EQ(rows_of(b), rows_of_b);

    GroupTables c = start_group(club(), {.zumturnier = 1, .gruppe = "C"});
    EXPECT_EQ(c.results().rows().size(), 8U + 30 + 30);
    EXPECT_EQ(std::pair(rows_of(c).front().recno, rows_of(c).front().id), std::pair(9, 1));
}

TEST_F(ResultRows, TheTableOfAMissingPlayerSitsOut)
{
    GroupTables group = start_group(club(), {.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    group.teilnehm().change(8, [](TeilnehmRow& row) { row.name1 = "Fehlt (8)"; });
    makepaarround(group, {{1, 1, 1, 101, 1, 1, 2, 3, 8}, {1, 2, 2, 102, 2, 4, 5, 6, 7}});

    const auto marks = [&](int recno) {
        const ResultRow row = group.results().get(recno);
        return std::pair(QStringList{row.rem_ns, row.rem_s, row.rem_ew, row.rem_w}.join('|'), row.scoregrupp);
    };
    EXPECT_EQ(marks(2), std::pair(QString("=|=|=|"), 0));
    EXPECT_EQ(marks(3), std::pair(QString("|||"), 1));
}

TEST_F(ResultRows, ARoundForDealingSharedBoardsIsNotPlayed)
{
    GroupTables group = start_group(club(), {.dbl_boards = true});
    group.change_row([](TurnierRow& row) { row.dbl_deal1 = true; });
    makepaarround(group, two_tables);

    for (const ResultRow& row : rows_of(group))
        EXPECT_EQ(QString("%1 %2 %3%4 %5").arg(row.contract, row.status, row.rem_ns, row.rem_ew).arg(row.scoregrupp),
                  row.round == 1 ? "NG ok == 0" : " --  1");
}

} // namespace
} // namespace kovelmar::test
