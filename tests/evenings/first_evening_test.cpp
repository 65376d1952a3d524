/*
 * Follows the tournament list through creating, continuing after a restart, opening by click and
 * deleting, with the open tournament's number as the measure and 0 for none.
 */
#include "driver/evening.h"
#include "tournament/tournament.h"

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

TEST_F(Evening, TheDirectorCreatesContinuesOpensAndDeletesTournaments)
{
    const QString list = "start.grid_turnier";
    const auto open_key = [this] { return application().tournament() ? application().tournament()->zumturnier() : 0; };

    click("start.cmbfortsetzen");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es gibt kein Turnier")));
    click("start.cmbneu");
    click("start.cmbneu");
    EXPECT_EQ(open_key(), 2);

    restart();
    click("start.cmbfortsetzen");
    EXPECT_EQ(open_key(), 2);
    click_cell(list, 0, "Datum");
    EXPECT_EQ(open_key(), 1);

    constexpr int delete_column = 12;
    dialogs.expect_question("wirklich löschen", Answer::yes);
    click_cell(list, 1, delete_column);
    EXPECT_EQ(open_key(), 0);
    click("start.cmbneu");
    // Number 2 was deleted while open; the next tournament becomes 3, so a deleted number is not
    // given out again.
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("1", "3"));
}

} // namespace
} // namespace kovelmar::test
