/*
 * Drives the entrant window with clicks and typed keys, and reads the outcome back from its cells,
 * colours, focus, messages and stored rows. Many tests start with begin_with(), which opens a new
 * tournament and names some pairs, and then go on with grid entries through enter(). The penalty
 * tests instead play and score a tournament without windows, let it go out of scope and open it
 * again from the main window. Answers to questions and scripts for modal windows are laid down
 * before the click that brings them up.
 */
#include "core/movement_library.h"
#include "core/tables/spieler.h"
#include "core/tables/strafscore.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "platform/waiting.h"
#include "setup/event/movement_offer.h"
#include "support/pairs_event.h"
#include "tournament/deals/deal_store.h"
#include "tournament/field.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/structure.h"
#include "ui/look.h"
#include "ui/meingrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const QString grid = "teilnehm.Gridteilnehm";

class EntrantList : public Evening {
protected:
    Group& group() { return application().tournament()->first_group(); }

    // Names the lines with id 1 to `pairs` straight in the table, without typing; 0 leaves every
    // line as the new tournament made it. get_movement() comes last, so that it works on the names
    // already written.
    void begin_with(int pairs)
    {
        click("start.cmbneu");
        change_entrants(group(), [pairs](TeilnehmRow& line) {
            if (line.id <= pairs) {
                line.name1 = QString("Erster%1, Emil").arg(line.id);
                line.name2 = QString("Zweite%1, Zita").arg(line.id);
            }
        });
        setup::get_movement(group());
    }

    // The closing Enter also moves the cursor one row down in the grid, and several tests type on
    // from there without another click.
    void enter(int row, const char* column, const QString& keys)
    {
        click_cell(grid, row, column);
        type(keys + "{Enter}");
    }
};

TEST_F(EntrantList, TableMoneyCyclesAndIsAddedUp)
{
    // The two amounts differ so that the sum can tell them apart: 12,00 is 5 + 7, which needs one
    // press of Space on row 0 and two on row 1 to end on different amounts.
    club().change_basics([](BasicsRow& basics) { std::tie(basics.tige_mem, basics.tige_gue) = std::pair(5, 7); });
    begin_with(2);
    EXPECT_EQ(cell_colour(grid, 0, "€ 1"), colour::rgbachtung);

    click_cell(grid, 0, "€ 1");
    type(" {Enter}  {Enter}");
    EXPECT_EQ(cell_colour(grid, 0, "€ 2"), colour::yellow);
    EXPECT_EQ(text_of("teilnehm.summe"), "12,00");
    // Two Enters from row 0 lead to row 2.
    EXPECT_EQ(control<meingrid>(grid).current_row(), 2);

    const PaperTray& tray = PaperTray::put_on(desk());
    // Set up before the click, because a modal preview does not let the click return until it is
    // closed.
    when_modal("prpreview", print_from_preview);
    click("teilnehm.cmb_drucken");
    EXPECT_THAT(tray.last_text(), HasText("Gesamteinnahmen: 12,00 €"));
}

TEST_F(EntrantList, TheArrowKeysPassByTheCellsThatTakeNoFocus)
{
    begin_with(2);
    change_entrants(group(), [](TeilnehmRow& line) { line.avgcp = line.id == 2 ? 1.5 : 0; });
    const auto& entrants = control<meingrid>(grid);
    // Clicks the cell first, so that each check starts from a known place whatever the one before
    // it left behind.
    const auto column_after = [&](int row, const char* column, const QString& keys) {
        click_cell(grid, row, column);
        type(keys);
        return entrants.current_column();
    };
    EXPECT_EQ(column_after(0, "Name 1", "{Left}"), 1);
    EXPECT_EQ(column_after(0, "€ 1", "{Home}"), 1);
    EXPECT_EQ(column_after(0, "DBV 2", "{Right}"), 9);
    EXPECT_EQ(column_after(0, "Name 2", "{End}"), 9);
    EXPECT_EQ(column_after(1, "DBV 2", "{Right}"), 10);

    // What is typed after them still goes into the name.
    click_cell(grid, 2, "Name 1");
    type("{Left}Neu, Nora");
    EXPECT_TRUE(entrants.is_editing());
    EXPECT_EQ(entrants.typed_text(), "Neu, Nora");

    // Gives up the half-typed name in row 2, the first row that begin_with(2) left without names,
    // before the form is changed.
    type("{Escape}");
    dialogs.expect_question("alle Paare aufgelöst", Answer::yes);
    choose("teilnehm.turnierart", "Individual");
    EXPECT_EQ(text_of("teilnehm.turnierart"), "Individual");
    // A line of an Individual holds one player, so the cells of a second one are passed by: Right
    // from "Name 1" lands on 3 and not 2, and Right from "€ 1" on 5.
    EXPECT_EQ(column_after(0, "Name 1", "{Right}"), 3);
    EXPECT_EQ(column_after(0, "€ 1", "{Right}"), 5);
    EXPECT_EQ(column_after(0, "€ 1", "{Left}"), 1);
    EXPECT_EQ(column_after(0, "DBV 1", "{End}"), 8);
}

TEST_F(EntrantList, NumbersAndSeatsFollowFromEachOther)
{
    begin_with(8);
    fill("teilnehm.txtrunden", "7");
    choose("teilnehm.commovement", "A");

    enter(0, "P-Nr.", "8");
    EXPECT_EQ(cell(grid, 0, "T-Nr."), "1");
    // Enter has moved to row 1, so the second pair now claims number 8. The first pair loses the
    // number and with it the table that followed from it. The notice counts lines from 1, the grid
    // from 0.
    type("8{Enter}");
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Das Paar in Zeile 1 hatte die gleiche Paarnummer.")));
    EXPECT_EQ(cell(grid, 0, "T-Nr."), "");

    // Goes into row 2. Eight pairs fill four tables, so neither pair 12 here nor table 9 below has
    // a place in the movement.
    type("12{Enter}");
    EXPECT_EQ(cell_colour(grid, 2, "P-Nr."), colour::rgbachtung);
    enter(3, "T-Nr.", "9");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("nicht Bestandteil"), HasText("Tisch fehlt")));

    // The click leaves the line seated East-West, so that table 1 then yields the `ew` number of
    // the movement's first row and not its North-South one.
    click_cell(grid, 3, "NS");
    enter(3, "T-Nr.", "1");
    EXPECT_EQ(group().entrants()[3].p_nummer, group().db_move.front().ew);
    EXPECT_FALSE(group().entrants()[3].ns);
    screenshot("teilnehm");
}

TEST_F(EntrantList, APlayerWhoseNumberIsTakenByAnotherShowsRed)
{
    click("start.cmbneu");
    choose("teilnehm.turnierart", "Individual");
    // Only `name1` is filled, as a line stands for a single player here; begin_with() would have
    // entered pairs.
    change_entrants(group(),
                    [](TeilnehmRow& line) { line.name1 = line.id <= 8 ? QString("Spieler%1, Sam").arg(line.id) : ""; });
    fill("teilnehm.txtrunden", "7");
    choose("teilnehm.commovement", "IA");

    enter(0, "S-Nr.", "3");
    EXPECT_NE(cell_colour(grid, 0, "S-Nr."), colour::rgbachtung);
    // This 3 is typed in row 1, where Enter has led. The later entry wins: row 1 keeps the number,
    // and row 0 is emptied and turns red.
    type("3{Enter}");
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("Der Spieler in Zeile 1 hatte die gleiche Nummer.")));
    EXPECT_EQ(cell(grid, 0, "S-Nr."), "");
    EXPECT_EQ(cell_colour(grid, 0, "S-Nr."), colour::rgbachtung);
    EXPECT_NE(cell_colour(grid, 1, "S-Nr."), colour::rgbachtung);
}

TEST_F(EntrantList, AMitchellIsNumberedLineByLine)
{
    begin_with(7);
    fill("teilnehm.txtrunden", "4");
    choose("teilnehm.commovement", "Mitchell");
    click("teilnehm.cmbsetpnr");
    // Seven pairs need four tables, so the first four lines become North-South 1 to 4 and the
    // other three East-West 101 to 103. The eighth line has no names and gets no number.
    EXPECT_THAT(grid_column(grid, "P-Nr.").first(8), ElementsAre("1", "2", "3", "4", "101", "102", "103", ""));
}

TEST_F(EntrantList, AMovementIsTakenFromItsPreview)
{
    begin_with(8);
    MovementLibrary(data()).set_inactive({Form::pairs, 4, 7, "A"}, true);
    click("teilnehm.cmbshowmove");
    const QString movements = "teilnehm.gridmovements";
    const QString runden = cell(movements, 0, "Runden");
    int deactivated = 0;
    // Looks for the row with 7 rounds and type A, the movement just set inactive. The assertion in
    // the body ends the test if the list has no such row, before the index runs past its end.
    while (cell(movements, deactivated, "Runden") + cell(movements, deactivated, "Typ") != "7A")
        ASSERT_LT(++deactivated, std::ssize(grid_column(movements, "Typ")));
    EXPECT_TRUE(cell_font(movements, 0, "Runden").bold() && cell_font(movements, 0, "Typ").bold());
    EXPECT_FALSE(cell_font(movements, deactivated, "Runden").bold() || cell_font(movements, deactivated, "Typ").bold());
    screenshot("teilnehm", "teilnehm_movements");
    when_modal("editmove", [] {
        screenshot("editmove", "editmove_preview");
        click("editmove.cmbusemovement");
    });
    // Opens the modal preview, whose script above takes the movement over; its number of rounds,
    // read from row 0 beforehand, must then stand in the entrant window.
    click_cell(movements, 0, "Vorschau");
    EXPECT_EQ(text_of("teilnehm.txtrunden"), runden);
    EXPECT_TRUE(is_enabled("teilnehm.cmbstart"));
}

TEST_F(EntrantList, AShiftClickMarksAPairForAnotherGroup)
{
    begin_with(2);
    auto& list = control<meingrid>(grid);
    // An item view receives its mouse events on the viewport, and visualRect() is given in the
    // viewport's coordinates, so the centre of the cell can be used as it is.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list.visualRect(list.model()->index(1, 1)).center());
    EXPECT_EQ(cell_colour(grid, 1, "Name 2"), colour::yellow);
    EXPECT_FALSE(group().entrants()[0].sitztisch1);
}

TEST_F(EntrantList, ExtrasSwitchThePlayerGroupAndKeepGuestsOutOfIt)
{
    // The table has to exist before the extras window opens, where it is chosen by the part of its
    // name after "spgr_".
    const auto montag = data().create<SpielerRow>(datapath(), "spgr_Montag");
    montag->append({.name = "Meier, Hans"});
    begin_with(0);
    when_modal("turnxtras", [] {
        choose("turnxtras.Combo2", "Montag");
        click("turnxtras.Check2");
        click("turnxtras.cmbsave");
    });
    click("teilnehm.cmbextras");
    EXPECT_THAT(grid_column("teilnehm.Gridname", 0), ElementsAre("Meier, Hans"));

    enter(0, "Name 1", "Gast, Gerd");
    EXPECT_EQ(cell(grid, 0, "Name 1"), "Gast, Gerd");
    // The guest is in the grid, but the player group still has its one row.
    EXPECT_EQ(montag->rows().size(), 1U);
}

TEST_F(EntrantList, TheFormChangesUntilThereAreResults)
{
    begin_with(2);
    choose("teilnehm.turnierart", "Teamturnier");
    // Two lines make a team, so the numbers go up on every second line.
    EXPECT_THAT(grid_column(grid, "team").first(4), ElementsAre("1", "1", "2", "2"));
    EXPECT_TRUE(cell_font(grid, 0, "team").bold());
    screenshot("teilnehm", "teilnehm_teams");

    dialogs.expect_question("alle Paare aufgelöst", Answer::yes);
    choose("teilnehm.turnierart", "Individual");
    // Dissolving the pairs lists the first players of both, then their partners, each on a line of
    // their own.
    EXPECT_THAT(grid_column(grid, "Name 1").first(4),
                ElementsAre("Erster1, Emil", "Erster2, Emil", "Zweite1, Zita", "Zweite2, Zita"));
    EXPECT_FALSE(cell_font(grid, 0, "S-Nr.").bold());

    // A single stored result is enough to fix the form; the refused choice falls back to
    // "Individual".
    group().session().results().append({.section = 1});
    choose("teilnehm.turnierart", "Paarturnier");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("nicht mehr wechseln")));
    EXPECT_EQ(text_of("teilnehm.turnierart"), "Individual");
}

TEST_F(EntrantList, APenaltyIsAShareOfTheTop)
{
    {
        // Held only inside this block, so that the tournament is closed again before the main
        // window continues it.
        const auto tournament = start_tournament(club());
        play_all_boards(tournament->first_group());
        tournament->first_group().end_play();
        startscoren(tournament->first_group());
    }
    click("start.cmbfortsetzen");
    click_cell(grid, 2, "Nr.");
    // The click is on row 4, yet the entry lands in row 0, beside the number of the pair picked in
    // row 2 of the entrants. The minus sign brings a message, and 25 is stored.
    click_cell("teilnehm.gridstrafe", 4, "P-Nr.");
    type("7{Enter}2{Enter}-25{Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("positive Werte")));
    // 1,0 is 25 percent of a top of 4.
    EXPECT_THAT(grid_row("teilnehm.gridstrafe", 0), ElementsAre(cell(grid, 2, "P-Nr."), "7", "2", "25", "1,0"));

    click_cell("teilnehm.gridstrafe", 0, "Board");
    type("{Tab}{Tab}{Tab}Zu spät");
    screenshot("teilnehm", "teilnehm_finished");
    // The reason was typed without Enter, so closing the window has to store the open edit too.
    close_window("teilnehm");
    EXPECT_EQ(application().tournament(), nullptr);
    EXPECT_EQ(data().open_dat<StrafscoreRow>(datapath(), "strafscore")->rows().front().grund, "Zu spät");
}

TEST_F(EntrantList, APenaltyCostsItsShareOfTheTopOfTheFieldThatItsGroupIsScoredIn)
{
    // Group B is made from the row of group A after A was scored on a top of 6, whose top it takes along. Apart, B's
    // three tables are scored on 4, and on shared boards the eight tables of both groups on 14. Every table makes the
    // same score, so that a pair without a penalty has half the top on each of its boards.
    struct Case {
        bool dbl_boards;
        GroupPlan plan_of_b;
        QString mps;
        double punkte;
    };
    // Apart, 5 rounds of 2 boards at half of 4 give 10 * 2 = 20, less 50 percent of one top, 2,
    // makes 18. Shared, 14 boards at half of 14 give 98, less 7, makes 91.
    const Case cases[] = {{false, {.entrants = 6, .runden = 5}, "2,0", 10 * 2 - 2},
                          {true, {.entrants = 8, .runden = 7, .dbl_boards = true}, "7,0", 14 * 7 - 7}};
    const auto drawn = [](const ResultRow&) { return 110; };
    for (const auto& [dbl_boards, plan_of_b, mps, punkte] : cases) {
        SCOPED_TRACE(dbl_boards ? "shared boards" : "apart");
        {
            const auto tournament = start_tournament(club(), {.entrants = 8, .runden = 7});
            Group& a = tournament->first_group();
            play_all_boards(a, drawn);
            a.end_play();
            // Fourteen boards at 3, half of the top of 6.
            ASSERT_EQ(startscoren(a).value().front().punkte, 14 * 3);
            Group& b = add_group(a);
            if (dbl_boards)
                a.change([](TurnierRow& row) { row.dbl_boards = true; });
            start_added_group(b, plan_of_b);
            play_all_boards(b, drawn);
            b.end_play();
        }
        click("start.cmbfortsetzen");
        choose("teilnehm.Optgruppe", "B");
        click_cell(grid, 0, "Nr.");
        click_cell("teilnehm.gridstrafe", 0, "P-Nr.");
        type("3{Enter}2{Enter}50{Enter}");
        EXPECT_THAT(grid_row("teilnehm.gridstrafe", 0), ElementsAre("1", "3", "2", "50", mps));

        // On shared boards group A's play window scores the whole field.
        if (dbl_boards) {
            click("teilnehm.cmb_spiel");
            click("spiel_p.cmb_ergebnis");
        } else {
            click("teilnehm.cmb_ergebnis");
        }
        Group& b = *application().tournament()->first_session().group(2);
        const std::vector<ErgebnisRow> ranking = stored_ranking(b).value();
        // The group is compared as well as the number, as a ranking of the whole field also holds
        // pairs of group A.
        const auto penalised = std::ranges::find_if(
            ranking, [](const ErgebnisRow& line) { return line.gruppe == "B" && line.paarnr == 1; });
        ASSERT_NE(penalised, ranking.end());
        EXPECT_EQ(penalised->punkte, punkte);
        // The others all tie on half the top, so the pair with the deduction comes last and its
        // place equals the length of the ranking.
        EXPECT_EQ(penalised->platz, static_cast<int>(ranking.size()));
        close_window("teilnehm");
    }
}

TEST_F(EntrantList, OpensWhereItWasLeftButNeverWithItsTitleAboveTheScreen)
{
    // Pairs of the place where the window was left and where it must open. A top edge at 0 is
    // moved down to 20 while x stays at 300; from -5,-5 both coordinates become 20.
    const std::pair<QPoint, QPoint> places[] = {{{150, 90}, {150, 90}}, {{300, 0}, {300, 20}}, {{-5, -5}, {20, 20}}};
    for (const auto& [left, opened] : places) {
        click("start.cmbneu");
        widget("teilnehm").move(left);
        close_window("teilnehm");
        click("start.cmbfortsetzen");
        EXPECT_EQ(widget("teilnehm").pos(), opened) << left.x() << "," << left.y();
        close_window("teilnehm");
    }
}

TEST_F(EntrantList, AKeyThatArrivesAfterTheTournamentWasClosedDoesNothing)
{
    begin_with(2);
    QWidget& extras = widget("teilnehm.cmbextras");
    application().t_init();

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() hands the key straight to the button, whatever has the focus, and does not take
    // ownership, so the event may live on the stack.
    QCoreApplication::sendEvent(&extras, &enter);
    EXPECT_FALSE(is_open("turnxtras"));
}

TEST_F(EntrantList, WaitingDealsAreSolvedWhileTheKeyboardRests)
{
    begin_with(0);
    DealStore deals(data(), group().turnierid());
    deals.store(1, "AKDBT98765432...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432");
    type("{Down}");
    // Passes ten seconds of the test's time without a key after {Down}; the solving itself then
    // gets up to 60 s. Each hand of the deal is one complete suit.
    advance(10s);
    EXPECT_TRUE(platform::wait_until([&] { return deals.analysis(1).has_value(); }, 60s));
}

} // namespace
} // namespace kovelmar::test
