/*
 * Types into the grid of the play window as a director would and checks the cells, the stored rows
 * and the live ranking. Most tests begin with a four-table evening and send a string of keys:
 * Enter takes a cell and moves on, a minus after a number takes it as negative and moves on as
 * well. Further tests cover contracts, artificial scores, changes to the movement, the board
 * pointer and groups with a sit-out pair. What is refused must leave the row as it was.
 */
#include "driver/play_evening.h"
#include "play/pairs/boardzeiger.h"
#include "tournament/pairs/sit_out.h"
#include "ui/grid.h"

#include <QTest>

namespace kovelmar::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class Keys : public PlayEvening {
protected:
    void type_at(int row, const char* column, const QString& keys)
    {
        click_cell(grid, row, column);
        type(keys);
    }

    // Joins the cells with bars, so an empty cell shows as nothing between two of them.
    QString shown(int row, std::initializer_list<const char*> columns)
    {
        QStringList cells;
        for (const char* column : columns)
            cells << cell(grid, row, column);
        return cells.join('|');
    }
};

TEST_F(Keys, OnlyAnUntouchedCellRepeatsAndAReopenedEditorChangesNothing)
{
    play(four_table_mitchell);
    // Row 1 takes 17 as 170. In row 2 the 4 is erased again, which makes the cell touched, so
    // Enter does not repeat the 170. Escape drops the 9.
    type("17{Enter}4{Backspace}{Enter}{Enter}9{Esc}");
    type_at(0, "Sco NS", "{F2}{Enter}");
    EXPECT_THAT(grid_column(grid, "Sco NS"), ElementsAre("170", "0", "0", "0"));
    EXPECT_THAT(grid_column(grid, "Stat."), ElementsAre("ok", "--", "--", "--"));

    type("N");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("78 Deaktivieren Sie bitte die Umschaltsperre")));
}

TEST_F(Keys, OnSharedBoardsOnlyAGroupsOwnSitOutPairIsLeftOut)
{
    GroupPlan shared = four_table_mitchell;
    shared.dbl_boards = true;
    play(shared);
    Group& group_b = start_group(*application().tournament(), 1, "B", shared);
    set_sit_out_pair(group(), 4);

    EXPECT_THAT(grid_column(grid, "G"), ElementsAre("A", "A", "A", "B", "B", "B", "B"));
    // The first Enter takes 42 as 420 and the other six repeat it, one for each of the 3 + 4 rows.
    // Group B therefore has all four of its scores.
    type("42" + QString("{Enter}").repeated(7));
    EXPECT_EQ(std::ranges::count(group_b.results(), 420, &ResultRow::resval_ns), 4);
}

TEST_F(Keys, AnEastWestScoreIsTakenAsTypedWithinTheRangeOfAScore)
{
    play(four_table_mitchell);
    type("42{Enter}");
    // Unlike the 42 on the other side, these are not multiplied by ten; 5000 and -7610 are refused
    // and leave 0.
    for (const auto& [typed, stored] : {std::pair("-5000", "-5000"), std::pair("3160", "3160"),
                                        std::pair("7000", "7000"), std::pair("5000", "0"), std::pair("-7610", "0")}) {
        type_at(0, "Sco OW", QString(typed) + "{Enter}");
        EXPECT_EQ(cell(grid, 0, "Sco OW"), stored) << typed;
    }
    type_at(1, "Sco NS", "{Enter}");
    EXPECT_EQ(cell(grid, 1, "Sco NS"), "0") << "a score out of range is not repeated";
}

TEST_F(Keys, ClearingAScoreReopensTheRowAndIsWrittenBack)
{
    play(four_table_mitchell);
    std::vector<QString> written_back;
    QObject listener;
    QObject::connect(&group(), &Group::result_keyed, &listener,
                     [&](const ResultRow& row) { written_back.push_back(row.status); });
    // The 0 typed over the 420 clears the score. Both steps are announced, first with the status
    // "ok", then with "--".
    type("42{Enter}{Up}0{Enter}");
    EXPECT_EQ(shown(0, {"Sco NS", "Sco OW", "Stat."}), "0|0|--");
    EXPECT_THAT(written_back, ElementsAre("ok", "--"));
}

TEST_F(Keys, AScoreCountsOverAnArtificialOrUnplayedBoard)
{
    play(four_table_mitchell);
    type("-{Enter}n{PgDown}");
    for (const ResultRow& row : {rows_of_board(1)[0], rows_of_board(1)[1]}) {
        // The line is looked up by record number, as the order in the grid need not be that of the
        // stored rows.
        const int line = dynamic_cast<Grid<ResultRow>&>(widget(grid)).position_of(row.recno);
        type_at(line, "Sco NS", "42{Enter}");
        EXPECT_EQ(shown(line, {"Sco NS", "ØNS", "ØOW", "Kontrakt", "SG"}), "420||||1");
    }
}

TEST_F(Keys, LookAlikeScoresAreMarkedUntilCorrectedOrCleared)
{
    play(four_table_mitchell);
    const auto marked = [this] { return std::ranges::count(rows_of_board(1), true, &ResultRow::man_error); };
    // 420 and -420 differ only in their sign, so both rows are marked until one of them is
    // corrected.
    type("42{Enter}42-");
    EXPECT_EQ(marked(), 2);
    type("{Up}42{Enter}");
    EXPECT_EQ(marked(), 0);

    // Fills the last two rows with -420 and 110. The board is now complete, but the look-alikes
    // give it a dot.
    type("42-11{Enter}");
    auto& pointer = control<play::boardzeiger>("spiel_p.Boardzeiger");
    EXPECT_TRUE(pointer.has_dot(1));
    EXPECT_EQ(pointer.colour_of(1), play::boardzeiger::readycolor);
    EXPECT_EQ(pointer.colour_of(2), play::boardzeiger::notreadycolor);
    // A right click on the mark accepts the scores as they are; a left click goes to the board.
    QTest::mouseClick(&pointer, Qt::RightButton, {}, pointer.mark_of(1).center());
    EXPECT_EQ(marked(), 0);
    EXPECT_FALSE(pointer.has_dot(1));
    QTest::mouseClick(&pointer, Qt::LeftButton, {}, pointer.mark_of(7).center());
    EXPECT_THAT(grid_column(grid, "Bo."), ElementsAre("7", "7", "7", "7"));
}

TEST_F(Keys, AnEnglishContractIsTranslatedOnceAndRefusalsLeaveTheRowAlone)
{
    club().change_basics([](BasicsRow& basics) { basics.language = "EN"; });
    play(four_table_mitchell);
    // The H is stored as C. Later edits of the row must not take that C for an English letter and
    // translate it again.
    type_at(0, "Kontrakt", "4h{Enter}N={Enter}");
    type_at(0, "Erg.", "+1{Enter}");
    // Four hearts with one over, not vulnerable: 5 * 30 + 300 = 450.
    EXPECT_EQ(shown(0, {"Kontrakt", "Sco NS"}), "4 C|450");

    type_at(0, "von", "Q");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Ungültiger Alleinspieler")));
    type_at(0, "Erg.", "+14{Enter}");
    type_at(0, "Erg.", "+4{Enter}"); // fourteen tricks
    EXPECT_EQ(shown(0, {"von", "Erg.", "Stat.", "Sco NS"}), "N|+1|ok|450");

    type_at(1, "Sco NS", "14{Enter}");
    type_at(1, "von", "S");
    // Naming a declarer without a contract must not disturb the score keyed before.
    EXPECT_EQ(cell(grid, 1, "Sco NS"), "140");
}

TEST_F(Keys, ArtificialScoresCloseAndReopenARowOfAnIndividual)
{
    play({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    type_at(0, "ØNS", "+{Enter}");
    EXPECT_EQ(shown(0, {"ØNS", "SG", "Stat."}), "60+|0|ok");
    EXPECT_EQ(rows_of_board(1)[0].rem_s, "60+");
    // Clearing the artificial score sets SG back to 1 and opens the row again.
    type_at(0, "ØNS", "{Del}{Enter}");
    EXPECT_EQ(shown(0, {"ØNS", "SG", "Stat."}), "|1|--");

    click("spiel_p.chkeingabe");
    EXPECT_THAT(cell(grid, 0, "Süd"), HasText("Erster"));
    screenshot("spiel_p", "spiel_p_individual");
}

TEST_F(Keys, TheMovementIsChangedOnlyAfterOneQuestion)
{
    play(four_table_mitchell);
    const QString seats = shown(0, {"NS", "OW"});
    dialogs.expect_question("Änderungen des Movements", Answer::no);
    type_at(0, "NS", "7{Enter}");
    EXPECT_EQ(shown(0, {"NS", "OW"}), seats);
    // Swapping the two sides needs no question: none is lined up here, and the seats are compared
    // in reverse order.
    click("spiel_p.Command2");
    EXPECT_EQ(shown(0, {"OW", "NS"}), seats);

    EXPECT_FALSE(is_enabled("spiel_p.cmbaddline"));
    click("spiel_p.chkeingabe");
    fill("spiel_p.spboard", "3");
    click("spiel_p.cmbaddline");
    // Lined up once for two edits; the second must go through without asking again.
    dialogs.expect_question("Änderungen des Movements", Answer::yes);
    type_at(1, "NS", "7{Enter}");
    type_at(1, "OW", "3{Enter}");
    EXPECT_EQ(shown(1, {"Rd.", "Bo.", "NS", "OW", "Stat."}), "1|3|7|3|--");
}

TEST_F(Keys, ATravellerLeavesOutTheSitOutPairOfItsOwnGroup)
{
    play(four_table_mitchell,
         [](Group& first) { set_sit_out_pair(start_group(first.tournament(), 1, "B", four_table_mitchell), 104); });
    application().show_play(*group().session().group(2));
    settle();
    EXPECT_THAT(text_of("spiel_p"), HasText("Spielverlauf-B"));
    EXPECT_EQ(grid_column(grid, "G"), QStringList(3, "B"));
    application().show_play(group());
    settle();
    EXPECT_EQ(grid_column(grid, "G"), QStringList(4, "A"));
}

TEST_F(Keys, TheLiveRankingFollowsCorrections)
{
    play(four_table_mitchell);
    // The scores are 420, 420, 170 and -50. Each 420 beats two others and ties with one, 5 of 6
    // points or 83,3 %, while the pairs against them get 1 of 6, 16,7 %.
    type("42{Enter}{Enter}17{Enter}5-");
    EXPECT_THAT(grid_column(ranking, "Platz"), ElementsAre("1", "2", "2", "4", "5", "6", "6", "8"));
    EXPECT_THAT(grid_column(ranking, "Proz."),
                ElementsAre("100,0", "83,3", "83,3", "66,7", "33,3", "16,7", "16,7", "0,0"))
        << "a pair that lost every board has 0 %, not no score";
    EXPECT_TRUE(DataFolder::has_table(datapath(), "backup1"));

    type("{PgDown}0{Enter}45{Enter}{PgUp}");
    click("spiel_p.cmbshowres");
    type("{PgDown}");
    EXPECT_THAT(grid_column(grid, "MPs"), ElementsAre("0,0", "4,0", "2,0", "0,0"));
}

TEST_F(Keys, ImpTotalsHaveNeitherACapNorADefault)
{
    play({.entrants = 8, .movement = "Mitchell", .runden = 4, .method = Method::cross_imps});
    // Before any score the column is blank, not 0.
    EXPECT_THAT(grid_column(ranking, "IMPs"), Each(""));
    // Untouched cells repeat the score with its sign, so 3200 stands against -3200 three times.
    // Each difference of 6400 is worth the 24 IMPs at the top of the scale, 72 for the board; the
    // next board adds 72 more, which makes 144.
    type("3200{Enter}3200-{Enter}{Enter}");
    type("3200{Enter}3400-{Enter}{Enter}");
    EXPECT_EQ(cell(ranking, 0, "IMPs"), "144,0");
}

} // namespace
} // namespace kovelmar::test
