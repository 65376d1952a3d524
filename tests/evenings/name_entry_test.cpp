/*
 * Types names into the entrants grid with simulated keys and clicks, then checks the stored
 * entrants, the lists of players and partnerships on offer, and the player tables. The fixture
 * opens a new tournament with five players and three partnerships, some of which share their first
 * letters. An accepted name leaves the lists, so the steps within a test build on each other and
 * keep their order. The handler of a dialog is set before the keys that open it.
 */
#include "core/tables/paarung.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "setup/names/player_names.h"
#include "setup/names/player_records.h"
#include "tournament/field.h"
#include "tournament/tournament.h"
#include "ui/meingrid.h"

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString grid = "teilnehm.Gridteilnehm";
const QString players = "teilnehm.Gridname";
const QString partnerships = "teilnehm.gridpaarung";

class Names : public Evening {
protected:
    Names()
    {
        club().change_basics([](BasicsRow& basics) { basics.tige_mem = basics.tige_gue = 0; });
        click("start.cmbneu");
        // "mei" fits two of these players and "vogt" two others, while "meie" and "schn" fit one
        // each; the tests count on exactly these matches.
        tournament().spieler().append_all(std::vector<SpielerRow>{
            {.name = "Meier, Hans", .dbv_nr = 1, .anrede = "Herr", .cps = 100, .tage = 9},
            {.name = "Meister, Eva", .dbv_nr = 2, .anrede = "Frau", .cps = 50, .tage = 1},
            {.name = "Schneider, Anna", .dbv_nr = 3, .anrede = "Frau"},
            {.name = "Vogt, Christian", .dbv_nr = 4, .anrede = "Herr"},
            {.name = "Vogt, Christine", .dbv_nr = 5, .anrede = "Frau"},
        });
        add_partnership("Vogt, Christian", "Meier, Hans");
        add_partnership("Vogt, Christine", "Meier, Hans");
        add_partnership("Vogt, Christian", "Vogt, Christine");
        click_header(players, 0);
    }

    Tournament& tournament() { return *application().tournament(); }
    Group& group() { return tournament().first_group(); }
    // Entrant numbers count from 1 and grid rows from 0, so overtype(0, ...) changes what line(1)
    // returns. The row is a copy, so it has to be fetched again after each step.
    TeilnehmRow line(int id) { return group().entrants().at(id - 1); }

    void add_partnership(const QString& name1, const QString& name2)
    {
        tournament().paarung().append({.name1 = name1, .name2 = name2, .spielertab = "Standard"});
    }

    void overtype(int row, const QString& keys)
    {
        click_cell(grid, row, "Name 1");
        type(keys);
    }
};

TEST(PlayerNames, AreOnePersonOnlyWhenBothPartsSoundAlike)
{
    // In Ashcraft the s and c share code 2 with only an h between them and count once: A, 2, r 6,
    // f 1. In Pfister the f has the same code as the P before it and drops out: P, s 2, t 3, r 6.
    EXPECT_EQ(setup::soundex("Ashcraft"), "A261");
    EXPECT_EQ(setup::soundex("Pfister"), "P236");
    EXPECT_TRUE(setup::sound_alike("Meier, Hans", "Maier, Hanns"));
    EXPECT_TRUE(setup::sound_alike("Öhler, Jörg", "Oehler, Joerg"));
    EXPECT_FALSE(setup::sound_alike("Schneider, Karl", "Schneider, Anna"));
    // Two empty names are equal, yet must not pass for one person.
    EXPECT_FALSE(setup::sound_alike("", ""));
}

TEST_F(Names, EnterTakesTheOnlyMatchAndWaitsWhileThereAreSeveral)
{
    type("mei{Enter}");
    EXPECT_THAT(grid_column(players, 0), ElementsAre("Meier, Hans", "Meister, Eva"));
    EXPECT_EQ(line(1).name1, "");
    type("e");
    EXPECT_EQ(cell_colour(players, 0, 0), QColor(0, 255, 0));
    screenshot("teilnehm", "teilnehm_typing");
    type("{Enter}mei{Enter}");
    EXPECT_EQ(line(1).dbv_nr_s1, 1);
    EXPECT_EQ(line(1).name2, "Meister, Eva");

    type("Meier, Hans{Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("steht schon")));
    EXPECT_TRUE(control<meingrid>(grid).is_editing()) << "what was typed stays to be corrected";
    EXPECT_EQ(control<meingrid>(grid).typed_text(), "Meier, Hans");
    // With Meier entered, the two Vogts are the one partnership left, so a single Enter fills both
    // names although "vogt" fits two players.
    type("{Ctrl+A}vogt{Enter}");
    EXPECT_EQ(line(2).name1, "Vogt, Christine");
    EXPECT_EQ(line(2).dbv_nr_s2, 4);
    EXPECT_THAT(grid_column(players, 0), ElementsAre("Schneider, Anna"));
    EXPECT_THAT(grid_column(partnerships, 1), IsEmpty());
}

TEST_F(Names, AnUnknownNameIsRecordedOrJustKept)
{
    when_modal("newmem", [] {
        screenshot("newmem");
        EXPECT_FALSE(is_enabled("newmem.cmbdelete"));
        fill("newmem.txtdbv_nr", "77");
        choose("newmem.optstatus", "Gast");
        type("{Enter}");
    });
    type("udo lange{Enter}");
    when_modal("newmem", [] { type("{Esc}"); });
    type("kurz,ida{Enter}");

    EXPECT_EQ(line(1).dbv_nr_s1, 77);
    EXPECT_EQ(line(1).name2, "Kurz, Ida");
    // Lange is still the last row after the Escape: Kurz was kept in the entrants' line without
    // being added to the players.
    EXPECT_EQ(tournament().spieler().rows().back().name, "Lange, Udo");
    EXPECT_EQ(tournament().spieler().rows().back().status, Membership::guest);
}

TEST_F(Names, OnlyAnotherSpellingCorrectsThePlayer)
{
    type("schn{Enter}{Down}{Left}meie{Enter}");
    when_modal("newmem", [] { type("{Enter}"); });
    // Karl does not sound like Anna, so this is another person: the line loses number 3 and Anna
    // is on offer again.
    overtype(0, "Schneider, Karl{Enter}");
    EXPECT_EQ(line(1).dbv_nr_s1, 0);
    EXPECT_THAT(grid_column(players, 0), testing::Contains("Schneider, Anna"));

    when_modal("newmem", [] { type("{Enter}"); });
    // Maier sounds like Meier, so the player himself is respelled: number 1 stays, and the player
    // and partnership tables take the new name too.
    overtype(1, "Maier, Hans{Enter}");
    EXPECT_EQ(line(2).dbv_nr_s1, 1);
    EXPECT_EQ(tournament().spieler().rows().front().name, "Maier, Hans");
    EXPECT_EQ(tournament().paarung().rows().front().name2, "Maier, Hans");

    when_modal("newmem", [this] {
        fill("newmem.txtdbv_nr", "2");
        for (const char* button : {"newmem.cmbsave", "newmem.cmbdelete"}) {
            // Number 2 belongs to Meister, so saving and deleting both ask first. The No leaves
            // the dialog open for the next button and then for Escape.
            dialogs.expect_question("gehört zu Meister, Eva", Answer::no);
            click(button);
        }
        type("{Esc}");
    });
    click_cell(grid, 1, "Name 1", Qt::RightButton);
    EXPECT_EQ(setup::players_named(tournament(), "Meister, Eva").size(), 1u);
}

TEST_F(Names, ALineOfTheListKnowsItsPartnership)
{
    type("mei");
    // Cut to 24 characters both lines read alike, so the text cannot tell which partnership was
    // clicked.
    ASSERT_THAT(grid_column(partnerships, 1), ElementsAre("Meier, Hans:Vogt, Christ", "Meier, Hans:Vogt, Christ"));
    click_cell(partnerships, 0, 0);
    click_cell(partnerships, 1, 1);
    EXPECT_EQ(line(1).name1, "Vogt, Christine");
    EXPECT_EQ(line(1).avgcp, 9.091);

    type("v");
    click_cell(players, 0, 0);
    EXPECT_EQ(line(2).name1, "Vogt, Christian");

    close_window("teilnehm");
    const auto kept = data().open_dat<PaarungRow>(datapath(), "paarung")->rows();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.front().name1, "Vogt, Christine");
}

TEST_F(Names, PaidAndPlayingEntrantsAreProtected)
{
    choose("teilnehm.turnierart", "Individual");
    overtype(0, "meie{Enter}");
    group().change([](TurnierRow& turnier) { turnier.running = true; });
    overtype(0, "{Del}{Enter}");
    club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    change_entrants(group(), [](TeilnehmRow& line) { line.geld1 = 5; });
    overtype(0, "schn{Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Neustart wählen"), HasText("'€ 1' auf 0,00")));
    EXPECT_EQ(line(1).name1, "Meier, Hans");
}

TEST_F(Names, ThePlayerTablesAreRepairedOnOpening)
{
    tournament().spieler().append({.name = " Anna Maria Schulte", .dbv_nr = 2});
    add_partnership("Anna Maria Schulte", "Meier, Hans");
    add_partnership("Fort, Fritz", "Meier, Hans");
    restart();
    click("start.cmbfortsetzen");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Meister, Eva - Anna Maria Schulte")));
    // Five partnerships stood here before the restart. The one of Fort, who is in no player row,
    // is dropped, and Schulte's name is turned round in the partnership as well.
    EXPECT_EQ(tournament().paarung().rows().size(), 4u);
    EXPECT_EQ(tournament().paarung().rows().back().name1, "Maria Schulte, Anna");
}

} // namespace
} // namespace kovelmar::test
