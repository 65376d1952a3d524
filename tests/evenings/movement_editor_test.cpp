/*
 * Drives the movement editor through its dialogs as a user would, then checks the stored library,
 * the messages and the printed cards. The tests share one fixture, whose edit() opens the editor
 * on a task, runs a script of clicks in it and closes it again. Order matters: a when_modal
 * handler has to be registered before the step that opens its dialog. The last test leaves the
 * dialogs aside and plays the table card texts against the movements in the library.
 */
#include "core/movement_library.h"
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/paper_tray.h"
#include "movements/cards/table_cards.h"
#include "movements/editor/editmove.h"
#include "platform/file.h"
#include "support/pairs_event.h"
#include "support/pdf.h"
#include "ui/meingrid.h"

#include <QDir>
#include <QRegularExpression>

namespace kovelmar::test {
namespace {

class MovementEvening : public Evening {
protected:
    // Constructed anew from data() on each call, so no test keeps a library object across
    // restart() or an editor session.
    MovementLibrary library() { return MovementLibrary(data()); }

    void edit(const movements::EditorTask& task, Action script)
    {
        when_modal("editmove", [script = std::move(script)] {
            script();
            // A script may already have closed the editor, for instance by saving, and then there
            // is no Command2 left to click.
            if (is_open("editmove"))
                click("editmove.Command2");
        });
        movements::run_editor(desk(), task);
    }

    void highlight(const QString& text)
    {
        // indexOf compares whole cells, so the text must be the complete row label; a mere
        // beginning gives -1 and no valid row.
        const int row = static_cast<int>(grid_column("basics.Grid1", 0).indexOf(text));
        control<meingrid>("basics.Grid1").scrollTo(control<meingrid>("basics.Grid1").model()->index(row, 0));
        click_cell("basics.Grid1", row, 0);
    }

    // Taking the messages also empties the list, so each check sees only what was raised since the
    // previous call.
    QString message() { return dialogs.take_messages().join('|'); }

    PaperTray& tray = PaperTray::put_on(desk());
    const MovementId howell{Form::pairs, 4, 7, "A"};
};

TEST_F(MovementEvening, ANewHowellIsCheckedSavedAndDeactivated)
{
    application().show_settings();
    screenshot("basics");
    dialogs.take_messages();
    click("basics.cmbneuleer");
    EXPECT_THAT(message(), HasText("zuerst im Filter"));
    choose("basics.Combo1", "Howell");
    when_modal("editmove", [&] {
        fill("editmove.txttische", "2");
        fill("editmove.txtrunden", "3");
        // Each of these is refused: M, a type of two letters, and a digit. The lower-case z
        // further down is accepted and is stored as Z.
        for (const char* typ : {"M", "ZZ", "7"}) {
            fill("editmove.txttyp", typ);
            click("editmove.cmbgo");
            EXPECT_THAT(message(), HasText("Buchstabe")) << typ;
        }
        fill("editmove.txttyp", "z");
        click("editmove.cmbgo");
        // Testing before any numbers are entered must report the zero pair number in the first
        // cell pair.
        click("editmove.cmbtest");
        EXPECT_THAT(message(), HasText("Tisch 1 in Runde 1 ist eine Paarnummer gleich Null"));
        focus("editmove.Grid1");
        // Read in threes, the digits are two opposing pairs and a board set: 4-1 on set 1, 4-2 on
        // set 2, 4-3 on set 3, then 2-3, 3-1 and 1-2 on sets 1 to 3. That fills 2 tables times 3
        // rounds, and each pair meets each other pair once.
        for (const QChar digit : QString("411422433231312123"))
            type(digit + QString("{Enter}"));
        click("editmove.cmbtest");
        EXPECT_THAT(message(), HasText("mehrmals gegeneinander: ok"));
        click("editmove.cmbsave");
    });
    click("basics.cmbneuleer");
    // The restart shows that the new type was stored and did not live only in the running program.
    restart();
    EXPECT_TRUE(library().active_types(Form::pairs, 2, 3).contains("Z"));

    application().show_settings();
    highlight("Howell: 2 Tische; 3 Runden; Typ:Z");
    // Deactivating takes Z out of active_types but leaves it listed, so it can still be opened and
    // deleted below.
    click("basics.chkinaktiv");
    EXPECT_EQ(library().active_types(Form::pairs, 2, 3), QStringList{"A"});

    dialogs.expect_question("endgültig", Answer::yes);
    when_modal("editmove", [] { click("editmove.cmbdel"); });
    click("basics.cmbbearbeiten");
    EXPECT_FALSE(library().contains({Form::pairs, 2, 3, "Z"}));
    EXPECT_EQ(grid_column("basics.Grid1", 0).filter("Typ:Z"), QStringList());
}

TEST_F(MovementEvening, ATeamTypeIsDeactivatedByItsWholeName)
{
    // One name is the beginning of the other, so a match by prefix would deactivate both. The
    // substring filter below would find both as well, and must find only RR XY.
    for (const char* typ : {"RR X", "RR XY"})
        library().add({{Form::teams, 3, 2, typ}}, {{.runde = 1, .ns = 1, .ew = 2, .boardsatz = 1}});
    application().show_settings();
    choose("basics.Combo1", "Team");
    highlight("Team: 3 Ti.; 2 Rd.; RR X");
    click("basics.chkinaktiv");
    EXPECT_EQ(library().active_types(Form::teams, 3, 2).filter("RR X"), QStringList{"RR XY"});
    when_modal("editmove", [] {
        EXPECT_FALSE(is_enabled("editmove.Schaltflaeche1"));
        click("editmove.Command2");
    });
    click("basics.cmbbearbeiten");
}

TEST_F(MovementEvening, ACopyFollowsItsCountsAndABarometerIsNeverSaved)
{
    const Movement original = library().load(howell);
    const TurnierRow barometer{.barometer = true};
    edit({.id = howell, .turnier = barometer}, [] {
        // With a barometer the editor shows the round number as the board set. That view must not
        // reach the library, so the saved movement still equals the original.
        EXPECT_EQ(grid_column("editmove.Grid1", "Boardsatz"), grid_column("editmove.Grid1", "Runde"));
        click("editmove.cmbsave");
    });
    EXPECT_EQ(library().load(howell), original);

    edit({.id = howell, .movecopy = true, .turnier = barometer}, [] {
        // Shrinking to 2 rounds and growing to 8 must not lose the rounds in between: 8 rounds at
        // 4 tables give 32 rows, and going back to 5 leaves the original's first 5 * 4 = 20 rows,
        // with their own board sets despite the barometer.
        fill("editmove.txtrunden", "2");
        fill("editmove.txtrunden", "8");
        EXPECT_EQ(grid_column("editmove.Grid1", "Runde").size(), 32);
        fill("editmove.txtrunden", "5");
        fill("editmove.txttyp", "K");
        click("editmove.cmbsave");
    });
    EXPECT_EQ(library().load({Form::pairs, 4, 5, "K"}), Movement(original.begin(), original.begin() + 20));
}

TEST_F(MovementEvening, AMitchellGetsItsCards)
{
    edit({.id = {.typ = "M"}}, [&] {
        EXPECT_FALSE(is_enabled("editmove.Command3"));
        fill("editmove.txttische", "4");
        fill("editmove.txtrunden", "4");
        fill("editmove.txtscram", "0");
        click("editmove.cmbgo");
        EXPECT_EQ(text_of("editmove.lblrelais"), "Relaistisch: 2a");
        EXPECT_EQ(text_of("editmove.txtham"), "0");
        click("editmove.chkpreview");
        // Pair 101 sits East-West. Its lines give round, table, side, opponent and boards; at two
        // boards a round, 5-6 in round 2 is board set 3, and the four rounds use sets 1, 3, 2 and
        // 4.
        fill("editmove.txtjustpaar", "101");
        click("editmove.Command5");
        EXPECT_THAT(tray.last_text(), HasText("1 1 OW 1 1-2\n2 2 OW 2 5-6\n3 3 OW 3 3-4\n4 4 OW 4 7-8"));

        const QString device = datapath() + "receipts";
        // The variable makes an ordinary path stand for the printer. While no file exists there
        // the printer counts as not answering; the empty file created below makes the same click
        // succeed.
        qputenv("KOVELMAR_RECEIPT_PRINTER", device.toLocal8Bit());
        choose("editmove.optlaufk", "ASCII-Drucker LPT2");
        dialogs.take_messages();
        click("editmove.Command5");
        EXPECT_THAT(message(), HasText("antwortet nicht"));
        platform::write_file_atomically(device, "");
        click("editmove.Command5");
        EXPECT_EQ(message(), "Laufkarten zum Bondrucker geschickt");
        EXPECT_TRUE(platform::read_file(device).contains("\n 2   2   OW    2     5-6  \n"));
        // The environment belongs to the whole process, so the variable would otherwise carry over
        // into later tests.
        qunsetenv("KOVELMAR_RECEIPT_PRINTER");
    });
}

TEST_F(MovementEvening, EveryFormPrintsItsCards)
{
    for (const MovementId& id : {MovementId{Form::pairs, 2, 3, "A"}, MovementId{Form::individual, 4, 1, "IX"},
                                 MovementId{Form::teams, 2, 1, "RR X"}}) {
        // The sample row fills both the pair fields and the four single seats, so one row serves
        // individuals and teams alike.
        if (!library().contains(id))
            library().add(
                {id}, {{.runde = 1, .tischnr = 1, .ns = 1, .ew = 2, .boardsatz = 1, .n = 1, .s = 2, .e = 3, .w = 4}});
        edit({.id = id}, [&] {
            const QString layout = movements::table_card_layout(id.form);
            screenshot("editmove", "editmove_" + layout);
            // The tray outlives each pass of the loop, and the job count below must cover this
            // form alone.
            tray.jobs.clear();
            click("editmove.chkpreview");
            click("editmove.Command3");
            EXPECT_EQ(tray.jobs.size(), id.form == Form::pairs ? 2 : 1);
            EXPECT_THAT(pdf_text(tray.jobs.at(0)), HasText("Tisch 1"));
            keep_for_viewing(tray.jobs.at(0), layout);
            if (id.form != Form::teams) {
                click("editmove.Command5");
                keep_for_viewing(tray.jobs.back(), "guide_" + layout);
                // Leaves only this script, not the loop; edit() then closes the editor and the
                // next form follows.
                return;
            }
            click("editmove.chktkohne");
            click("editmove.Command3");
            keep_for_viewing(tray.jobs.back(), "t_karteplain");
        });
    }
}

TEST_F(MovementEvening, AGroupsCardsNumberItsBoardsFromItsFirstBoard)
{
    const auto tournament = start_tournament(club());
    Group& group = tournament->first_group();
    group.change([](TurnierRow& row) { row.firstboard = 13; });
    const MovementRow first = *std::ranges::find_if(
        group.db_move, [](const MovementRow& game) { return game.tischnr == 1 && game.runde == 1; });
    // Board sets count from 1 and hold two boards here, so with first board 13, set 1 is 13-14 and
    // set 3 is 17-18.
    const int low = 13 + (first.boardsatz - 1) * 2;
    const QString boards = QString("%1-%2").arg(low).arg(low + 1);

    edit({.id = {Form::pairs, 3, 5, "A"}, .group = &group, .turnier = group.row()}, [&] {
        click("editmove.chkpreview");
        click("editmove.Command3");
        // simplified() reduces each run of whitespace to one space, so the expected text need not
        // know the PDF's column spacing.
        EXPECT_THAT(pdf_text(tray.jobs.at(0)).simplified(),
                    HasText(QString("1 %1 %2 %3").arg(first.ns).arg(first.ew).arg(boards)));
        fill("editmove.txtjustpaar", QString::number(first.ns));
        click("editmove.Command5");
        EXPECT_THAT(tray.last_text(), HasText(QString("1 1 NS %1 %2\n").arg(first.ew).arg(boards)));
    });
}

TEST_F(MovementEvening, EscapeOrAFailedPictureEndsTheTableCards)
{
    edit({.id = howell}, [&] {
        when_modal("prpreview", [] { type("{Esc}"); });
        click("editmove.Command3");

        // A directory under the picture's name cannot be opened as a file, which forces the
        // failure. The file has to go first, as mkdir cannot create a directory over it.
        QFile::remove(datapath() + "gehtan_n.gif");
        QDir(datapath()).mkdir("gehtan_n.gif");
        click("editmove.chkpreview");
        click("editmove.Command3");
        EXPECT_THAT(message(), HasText("Karte von Tisch 1 konnten nicht erstellt werden"));
        EXPECT_EQ(tray.jobs, QStringList());
    });
}

/// Where a pair that reads `text` at North or East goes: the table, and the seat's letter if the card gives one.
std::pair<int, QString> obey(const QString& text, int pair, int table)
{
    // The word boundary keeps pair 1 from obeying a text meant for pair 12.
    if (text.startsWith("Bleibt") || text.contains(QRegularExpression(QString("^Paar %1\\b").arg(pair))))
        return {table, ""};
    // If nothing matches, the captured text is empty and toInt() gives 0, which the caller rejects
    // as a table. A missing letter stays empty and allows either side.
    const auto told = QRegularExpression("an Tisch (\\d+)(?: als (.))?").match(text);
    return {told.captured(1).toInt(), told.captured(2)};
}

TEST_F(MovementEvening, FollowingTheTableCardsOfAHowellSeatsEverybody)
{
    for (const auto& [id, inaktiv] : library().list(Form::pairs)) {
        // Skips even sizes from 10 tables up with one round more than tables, such as 10 tables
        // and 11 rounds.
        const bool needs_guide_cards = id.size >= 10 && id.runden == id.size + 1 && id.size % 2 == 0;
        if (needs_guide_cards)
            continue;
        const Movement movement = library().load(id);
        const auto cards = movements::table_cards(movement, {.id = id, .boards_per_round = 2});
        // The last round is left out because no round follows it to move to.
        for (const MovementRow& game : std::span(movement).first(movement.size() - id.size)) {
            for (const Seat seat : {Seat::north, Seat::east}) {
                const int pair = game.pair(side_of(seat));
                const auto [table, letter] = obey(cards[game.tischnr - 1].gehtan.at(seat), pair, game.tischnr);
                ASSERT_GT(table, 0) << id.size << '/' << id.runden << " table " << game.tischnr;
                // Rows lie round by round, and runde counts from 1, so runde * size is already the
                // start of the next round. With 4 tables, going to table 3 after round 2 gives
                // index 2 * 4 + 2 = 10, which is round 3, table 3.
                const MovementRow& next = movement[game.runde * id.size + table - 1];
                // A letter on the card binds the side: O rules out North-South and N rules out
                // East-West.
                ASSERT_TRUE((next.ns == pair && letter != "O") || (next.ew == pair && letter != "N"))
                    << id.size << '/' << id.runden << " pair " << pair << " after round " << game.runde;
            }
        }
    }
}

} // namespace
} // namespace kovelmar::test
