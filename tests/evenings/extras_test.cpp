/*
 * Works through the extras window of a running tournament, from settings shared between groups to
 * printed lists and the import and export of deals. The fixture starts the tournament for each
 * test, in_extras() runs a script inside the modal window and closes it, and printed_by() fetches
 * what a button in it prints. Results are then checked in the groups' rows, the deal store or the
 * printed text.
 */
#include "core/player_groups.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "platform/file.h"
#include "support/pairs_event.h"
#include "tournament/deals/deal_store.h"

#include <QRegularExpression>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

class Extras : public Evening {
protected:
    // Lays the script down before show_extras() opens the window. The lambda may hold references
    // to the arguments, because the modal window is closed before show_extras() returns.
    void in_extras(Group& group, const Action& script)
    {
        when_modal("turnxtras", [&] {
            script();
            close_window("turnxtras");
        });
        application().show_extras(group);
    }

    // For use inside a script of in_extras(), as the button must be on an open window; the preview
    // opens on top of it.
    QString printed_by(const QString& button)
    {
        when_modal("prpreview", print_from_preview);
        click("turnxtras." + button);
        return tray.last_text();
    }

    const PaperTray& tray = PaperTray::put_on(desk());
    // The order of these members matters: they are initialised as declared, `group_a` refers into
    // the tournament, and `deals` takes its number from `group_a`.
    const std::unique_ptr<Tournament> tournament = start_tournament(club());
    Group& group_a = tournament->first_group();
    DealStore deals{data(), group_a.turnierid()};
};

TEST_F(Extras, TheCloseBoxGivesAllGroupsWhatTheyHaveInCommon)
{
    Group& group_b = start_group(*tournament, 1, "B");
    in_extras(group_b, [&] {
        EXPECT_FALSE(is_enabled("turnxtras.Chkdbl"));
        // Group B now starts at 13 while A does not, which is why the box for shared boards
        // refuses the click in group A below.
        fill("turnxtras.txtfirstboard", "13");
    });
    in_extras(group_a, [&] {
        screenshot("turnxtras");
        click("turnxtras.Chkdbl");
        EXPECT_FALSE(is_checked("turnxtras.Chkdbl"));
        fill("turnxtras.Text5", clock.today().addDays(-15).toString("dd.MM.yyyy"));
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("gleichen Boardnummern"), HasText("Vergangenheit")));
    });

    // With the same first board in both groups the box can be ticked, and closing A's window
    // carries it and the factor 3 over to B. The date in the past was refused, so B still has
    // today's.
    group_b.change([](TurnierRow& row) { row.firstboard = 1; });
    in_extras(group_a, [&] {
        click("turnxtras.Chkdbl");
        fill("turnxtras.Text1", "3");
    });
    EXPECT_TRUE(group_b.row().dbl_boards);
    EXPECT_EQ(group_b.row().cp_faktor, 3);
    EXPECT_EQ(group_b.row().datum, clock.today());
}

TEST_F(Extras, APlayerGroupsNameCannotLeadOutOfTheDataFolder)
{
    group_a.change([](TurnierRow& row) { row.spielertab = "x/../../fort"; });
    in_extras(group_a, [&] {
        click("turnxtras.cmbsave");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("kein gültiger Name")));
        choose("turnxtras.Combo2", "Standard");
    });
    // Nothing was created under the refused name.
    EXPECT_THAT(a_spielergruppe(data()), ElementsAre("Standard"));
}

TEST_F(Extras, TitlesDoNotCountInTheListForTheNoticeBoard)
{
    const auto name = [&](int line, const QString& name1, const QString& name2) {
        group_a.session().teilnehm().change(group_a.entrants()[line], [&](TeilnehmRow& pair) {
            pair.name1 = name1;
            pair.name2 = name2;
        });
    };
    // Without the title, Zach comes before Zander, so the pair is listed as Zach and after
    // Herrmann. If "Dr." counted, the pair would stand under D, ahead of Herrmann.
    name(0, "Dr. Zander, Uwe", "Zach, Ida");
    name(1, "Herrmann, Ute", "Kurz, Udo");
    in_extras(group_a, [&] {
        choose("turnxtras.opttnsort", "Name mit niedrigerem Anfangsbuchstaben");
        const QString list = printed_by("cmbtnprev");
        EXPECT_TRUE(list.simplified().contains(QRegularExpression("Herrmann, Ute Kurz, Udo .* Zach, Ida Dr. Zander")));
    });
}

TEST_F(Extras, DealsOfOtherProgramsAreImportedShownPrintedAndExported)
{
    REQUIRE_REFERENCE();
    // The map runs in alphabetical order, so the 16 deals of "with_analysis" are the ones left for
    // the printing below.
    const std::map<QString, std::size_t> files{
        {"big_deal", 14}, {"bridge_composer", 15}, {"nothing_makes", 1}, {"with_analysis", 16}};
    // The first import finds an empty store and is asked nothing; later ones must confirm the
    // overwriting.
    const auto import = [&](const QString& path) {
        if (!deals.empty())
            dialogs.expect_question("Überschreiben?", Answer::yes);
        dialogs.expect_file(path);
        click("turnxtras.cmbpbnimrt");
    };

    in_extras(group_a, [&] {
        EXPECT_FALSE(is_enabled("turnxtras.cmbteilung"));
        for (const auto& [name, count] : files) {
            import(reference_path("pbn/" + name + ".pbn"));
            const std::vector<BoardDeal> imported = deals.deals();
            EXPECT_EQ(imported.size(), count) << name.toStdString();
            dialogs.expect_file(datapath() + "own.pbn");
            click("turnxtras.cmbpbnexport");
            import(datapath() + "own.pbn");
            // A deal must survive the way out to the program's own file and back unchanged.
            EXPECT_EQ(deals.deals(), imported) << name.toStdString();
        }

        platform::write_file_atomically(datapath() + "empty.pbn", "");
        import(datapath() + "empty.pbn");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("keine Teilungen")));

        const qsizetype voids = printed_by("cmbprintdeal").count('-');
        deals.store(17, {});
        // A deal without cards prints a dash for each of four suits in four hands, 16 more than
        // before.
        EXPECT_EQ(printed_by("cmbprintdeal").count('-'), voids + 16);
        EXPECT_THAT(printed_by("cmbboardcard"), HasText("Board 16"));

        click("turnxtras.cmbteilung");
        EXPECT_EQ(text_of("turnxtras.contteilung.lbl11"),
                  deal2array(deals.find(1)->deal, " ").a_deal.at(Seat::north, Strain::spades));
        screenshot("turnxtras", "contteilung");
        type("{Tab}{Tab}");
        EXPECT_EQ(focused(), "turnxtras.txt_leiter") << "Tab leaves the deal for the window's first field";
    });
}

} // namespace
} // namespace kovelmar::test
