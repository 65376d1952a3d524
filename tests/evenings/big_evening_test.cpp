/*
 * Plays whole pairs evenings through the windows of the program: entering pairs, splitting them
 * into groups, starting movements, playing boards and reading the rankings. The fixture BigEvening
 * wraps the steps these tests share, and each test then looks at both the data and what the grids
 * show. Answers to dialogs are set up before the action that opens them, because a modal dialog
 * holds up that action until it is closed.
 */
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "setup/entrants/numbering.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/pairs_event.h"
#include "tournament/field.h"
#include "tournament/pairs/newcomers.h"
#include "tournament/pairs/startscoren.h"
#include "ui/controls.h"
#include "ui/meingrid.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <set>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

const QString grid = "teilnehm.Gridteilnehm";

class BigEvening : public Evening {
protected:
    Tournament& tournament() { return *application().tournament(); }
    Group& group(int section, int durchgang = 1) { return *tournament().session(durchgang)->group(section); }

    /// The higher a pair's running number, the higher its rating.
    void enter_pairs(int pairs)
    {
        click("start.cmbneu");
        change_entrants(group(1), [pairs](TeilnehmRow& line) {
            if (line.id <= pairs) {
                line.name1 = QString("Erster%1, Emil").arg(line.id);
                line.name2 = QString("Zweite%1, Zita").arg(line.id);
                line.avgcp = line.id;
            }
        });
    }

    void add_group(const QString& button)
    {
        // The handler has to be in place first, since choosing neu opens the dialog and returns
        // after it has closed.
        when_modal("newgroup", [button] {
            screenshot("newgroup");
            click("newgroup." + button);
        });
        choose("teilnehm.Optgruppe", "neu");
    }

    void start(Group& group, const QString& movement, int runden)
    {
        // The group's entrants must be on screen before its settings are changed and the buttons
        // clicked, as these act on the window teilnehm. The pairs are numbered before the start.
        application().show_entrants(group);
        setup::set_boards_per_round(group, 7);
        setup::set_rounds(group, runden);
        setup::choose_movement(group, movement);
        click("teilnehm.cmbsetpnr");
        dialogs.expect_question("mit folgenden Werten starten?", Answer::yes);
        click("teilnehm.cmbstart");
    }

    static void right_click_groups()
    {
        QWidget& selector = widget("teilnehm.Optgruppe");
        QContextMenuEvent event(QContextMenuEvent::Mouse, {2, 2}, selector.mapToGlobal(QPoint(2, 2)));
        // The event goes straight to the selector, without depending on where the real mouse
        // pointer is.
        QCoreApplication::sendEvent(&selector, &event);
    }
};

TEST_F(BigEvening, TheLowestRatedPairsMoveToTheNewGroup)
{
    enter_pairs(19);
    // Cancelling the dialog must leave the tournament with its one group.
    add_group("cmbcancel");
    EXPECT_EQ(tournament().groups().size(), 1U);

    add_group("cmbmove");
    // Of 19 pairs the eight with the lowest ratings, 1 to 8, move. Group 1 keeps 9 to 19, eleven
    // pairs.
    EXPECT_EQ(field_size(group(2)).paarzahl, 8);
    EXPECT_EQ(cell(grid, 7, "Name 1"), "Erster8, Emil");
    EXPECT_EQ(group(1).entrants().front().name1, "Erster9, Emil");
    EXPECT_EQ(group(1).row().gruppen, 2);
    EXPECT_FALSE(is_visible("teilnehm.turnierart"));
    screenshot("teilnehm", "teilnehm_groups");

    // The mark takes effect on the switch to group A, where the question is asked. Group A has
    // rows 0 to 10 filled, so the moved pair appears in row 11.
    change_entrants(group(2), [](TeilnehmRow& line) { line.sitztisch1 = line.id == 2; });
    dialogs.expect_question("Soll das gelb markierte Paar/Team in die Gruppe A", Answer::yes);
    choose("teilnehm.Optgruppe", "A");
    EXPECT_EQ(cell(grid, 11, "Name 1"), "Erster2, Emil");

    // A right click leaves the two filled groups as they are. After cmbcreate has added another
    // group, it brings the number back to two, and group B is shown again.
    right_click_groups();
    EXPECT_EQ(tournament().groups().size(), 2U);
    add_group("cmbcreate");
    right_click_groups();
    EXPECT_EQ(tournament().groups().size(), 2U);
    EXPECT_EQ(text_of("teilnehm.cmbneustart"), "Neustart Gruppe B");
}

TEST_F(BigEvening, ArrowKeysInTheSelectorsChooseNothing)
{
    enter_pairs(16);
    add_group("cmbmove");
    control<meineoptiongroup>("teilnehm.Optdurchgang").option(1).setFocus();
    // Arrow keys may move the focus between the options but must not switch the session or group;
    // that takes Enter, after which the focus goes to the grid.
    type("{Right}{Down}{Left}");
    control<meineoptiongroup>("teilnehm.Optgruppe").option(2).setFocus();
    type("{Right}{Left}{Left}{Up}");
    EXPECT_EQ(text_of("teilnehm.cmbneustart"), "Neustart Gruppe B");
    type("{Enter}");
    EXPECT_EQ(text_of("teilnehm.cmbneustart"), "Neustart Gruppe A");
    EXPECT_EQ(focused(), grid);
}

TEST_F(BigEvening, TeamsAreNumberedFromOneInBothGroups)
{
    enter_pairs(8);
    choose("teilnehm.turnierart", "Teamturnier");
    add_group("cmbcreate");
    choose("teilnehm.Optgruppe", "A");
    // Marking team 2 moves both its pairs. In group B they count as team 1, and group A closes the
    // gap, so Erster5 follows in row 2 as the start of its new team 2.
    change_entrants(group(1), [](TeilnehmRow& line) { line.sitztisch1 = line.p_nummer == 2; });
    dialogs.expect_question("Sollen die gelb markierten", Answer::yes);
    choose("teilnehm.Optgruppe", "B");
    EXPECT_THAT(grid_row(grid, 1).first(3), ElementsAre("2", "1", "Erster4, Emil"));

    choose("teilnehm.Optgruppe", "A");
    EXPECT_THAT(grid_column(grid, "team").first(8), ElementsAre("1", "1", "2", "2", "3", "3", "4", "4"));
    EXPECT_EQ(cell(grid, 2, "Name 1"), "Erster5, Emil");
}

TEST_F(BigEvening, TwoGroupsShareTheirBoardsOverTwoSessions)
{
    enter_pairs(16);
    add_group("cmbmove");
    tournament().change_all([](TurnierRow& row) { row.dbl_boards = true; });

    for (const int durchgang : {1, 2}) {
        if (durchgang == 2) {
            // Adding a session asks for confirmation, so the answer has to be waiting before neu
            // is chosen.
            dialogs.expect_question("Durchgang 2 zu diesem Turnier hinzufügen?", Answer::yes);
            focus("teilnehm");
            choose("teilnehm.Optdurchgang", "neu");
            EXPECT_FALSE(is_open("spiel_p"));
        }
        for (const int section : {1, 2}) {
            start(group(section, durchgang), "A", 7);
            play_all_boards(group(section, durchgang));
        }
        // Both groups are played in the same window, so starting the second must not open another.
        EXPECT_EQ(std::ranges::count(open_windows(), "spiel_p", &QObject::objectName), 1);
        click("spiel_p.cmb_ergebnis");
    }
    click("ergebnis_p.cmbgesamt");

    const QStringList pairs = grid_column("ergebnis_p.gesres", "Paar");
    // The overall result joins both groups and both sessions: 16 different pairs with 7 + 7 = 14
    // rounds each, none listed twice.
    EXPECT_EQ(pairs.size(), 16);
    EXPECT_EQ(std::set(pairs.begin(), pairs.end()).size(), 16U);
    EXPECT_EQ(grid_column("ergebnis_p.gesres", "Runden"), QStringList(16, "14"));
}

TEST_F(BigEvening, ARoverPairMeetsNobodyAndNoBoardTwice)
{
    enter_pairs(15);
    // Row 14 is the fifteenth pair. The number 999 makes it the rover, and the other 14 pairs fill
    // seven tables.
    click_cell(grid, 14, "P-Nr.");
    type("999{Enter}");
    start(group(1), "Mitchell", 7);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Roverpaar ab Runde 2 eingetragen.")));

    std::set<int> opponents;
    std::set<int> board_sets;
    for (const MovementRow& game : rover_games(group(1))) {
        // The rover may sit on either side, so taking its number from the sum of both leaves the
        // opponent.
        opponents.insert(game.ns + game.ew - rover_pair);
        board_sets.insert(game.boardsatz);
    }
    // Joining in round 2 of 7 gives six games, which need six opponents and six board sets.
    EXPECT_EQ(opponents.size(), 6U);
    EXPECT_EQ(board_sets.size(), 6U);

    std::set<int> ids;
    // Entering the rover must not leave two results with the same id.
    for (const ResultRow& row : group(1).results())
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;

    // The card lists the rounds from 2 on; Esc closes it so that the click below can return.
    when_modal("laufkarte", [] {
        EXPECT_THAT(grid_column("laufkarte.grid", "runde"), ElementsAre("2", "3", "4", "5", "6", "7"));
        screenshot("laufkarte");
        type("{Esc}");
    });
    click("teilnehm.cmbrover");

    play_all_boards(group(1));
    const auto ranking = startscoren(group(1)).value();
    EXPECT_EQ(ranking.size(), 15U);
    // Seven rounds of seven boards make 49 for each pair, although the rover sat at a table in
    // just six rounds.
    for (const ErgebnisRow& line : ranking)
        EXPECT_EQ(line.zahl, 49) << line.paarnr;
    const auto missed =
        group(1).session().results().find([](const ResultRow& row) { return row.table == rover_table; });
    // A missed board still has to bring points, or the pair that could not play it would lose by
    // the rover.
    EXPECT_GT(missed->mps_ns, 0);
}

TEST_F(BigEvening, WithoutAPathTheRoverPairChangesNothing)
{
    const auto small = start_tournament(club(), {.entrants = 4, .runden = 3});
    Group& field = small->first_group();
    // Rounds 2 to 6 would need five different opponents, but the field has only four pairs.
    field.change([](TurnierRow& row) { row.runden = 6; });
    const std::vector<ResultRow> before = field.results();

    EXPECT_FALSE(add_rover(field, earliest_joining_round));
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("keinen Weg")));
    // A failed attempt must leave nothing behind, neither changed results nor a pair added to the
    // field.
    EXPECT_EQ(field.results(), before);
    EXPECT_EQ(field_size(field).paarzahl, 4);
}

} // namespace
} // namespace kovelmar::test
