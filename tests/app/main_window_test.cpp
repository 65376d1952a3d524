#include "core/tables/turnier.h"
#include "driver/evening.h"
#include "ui/meingrid.h"

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

const QString list = "start.grid_turnier";

class StartWindow : public Evening {
protected:
    void add_three_tournaments()
    {
        const std::vector<TurnierRow> rows{
            {.id = 1,
             .durchgang = 1,
             .t_name = "Zweiter Abend",
             .datum = {2025, 3, 5},
             .leiter = "Ohm, Eva",
             .teilnehmer = 26,
             .movement = "Mitchell",
             .runden = 7,
             .start_zeit = "19:05:10"},
            {.id = 2, .zumturnier = 1, .durchgang = 1, .gruppe = "B", .datum = {2025, 3, 5}},
            {.id = 3,
             .durchgang = 1,
             .t_form = Form::teams,
             .t_name = "Äquator-Pokal",
             .datum = {2025, 2, 1},
             .teilnehmer = 24,
             .end_zeit = "22:41:00"},
            {.id = 4,
             .durchgang = 1,
             .t_form = Form::individual,
             .t_name = "Neujahr",
             .datum = {2025, 1, 1},
             .teilnehmer = 25},
        };
        data().turnier().append_all(rows);
        restart();
    }
};

TEST_F(StartWindow, ListsEachTournamentOnceByDateAndKeepsItsLineWhenSorted)
{
    EXPECT_EQ(focused(), "start.cmbneu");
    add_three_tournaments();
    EXPECT_EQ(focused(), "start.cmbfortsetzen");
    EXPECT_THAT(grid_column(list, "Art"), ElementsAre("Individual", "Team", "Paar"));
    EXPECT_THAT(grid_column(list, "Tische"), ElementsAre("7", "6", "7"));
    screenshot("start");

    click_header(list, "Id");
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("1", "3", "4"));
    EXPECT_EQ(control<meingrid>(list).current_row(), 0);
    click_header(list, "Turnier");
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("3", "4", "1"));
}

TEST_F(StartWindow, StoresWhatIsTypedIntoTheList)
{
    add_three_tournaments();
    focus(list);
    type("9{Tab}2.1.25{Tab}{Tab}{Tab}{Tab}Umbenannt{Tab}");
    restart();
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("4", "1", "3"));
    EXPECT_EQ(cell(list, 1, "Turnier"), "Umbenannt");
}

TEST_F(StartWindow, TheFontSizeRescalesAtOnceWithinTheScreenAndIsKept)
{
    add_three_tournaments();
    const auto measures = [] {
        return std::tuple(widget("start.cmbneu").font().pointSize(), widget("start.cmbneu").size(),
                          control<meingrid>(list).columnWidth(2), control<meingrid>(list).rowHeight(0));
    };
    const auto at_nine = measures();
    fill("start.Meinspinner1", "14");
    const auto at_fourteen = measures();
    EXPECT_EQ(std::get<0>(at_fourteen), 14);
    screenshot("start", "start_large");
    fill("start.Meinspinner1", "9");
    EXPECT_EQ(measures(), at_nine);
    fill("start.Meinspinner1", "14");
    restart();
    EXPECT_EQ(measures(), at_fourteen);
}

TEST_F(StartWindow, SpeaksEnglishAfterTheNextStartAndStillEndsWithAltB)
{
    club().change_basics([](BasicsRow& basics) { basics.clang = "en"; });
    restart();
    EXPECT_EQ(text_of("start.cmbneu"), "New tournament");
    screenshot("start", "start_english");
    type("{Alt+B}");
    EXPECT_EQ(exit_code, EXIT_SUCCESS);
}

TEST_F(StartWindow, TheCloseBoxIsRefusedOnce)
{
    close_window("start");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Schaltknopf 'Beenden'")));
    EXPECT_FALSE(exit_code);
    close_window("start");
    EXPECT_EQ(exit_code, EXIT_SUCCESS);
}

TEST_F(StartWindow, BridgematesAreSwitchedOffWhenTheirDatabaseIsUnusable)
{
    club().change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
    QFile model(data().dbs() + "default.bws");
    ASSERT_TRUE(model.open(QIODevice::WriteOnly) && model.write("no database") > 0 && model.flush());
    restart();
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("keine Verbindung zum MICROSOFT ACCESS DRIVER")));
    EXPECT_FALSE(club().basics().bridgemate);
}

} // namespace
} // namespace kovelmar::test
