/*
 * Drives the start window through its controls and checks what it shows, stores and opens. Tests
 * on `StartWindow` begin without tournaments; those that need some write rows straight into the
 * table and `restart`, so that the window reads them. The first tests cover the list, the next the
 * font size and its limits on the screen, the others language, messages and closing.
 * `OpeningALine` adds a tournament in play, and `ControlProgramLookAlike` supplies a process that
 * is taken for the Bridgemate control program. Messages are taken from `dialogs` after the step
 * that raises them, while questions are announced before it.
 */
#include "core/startup.h"
#include "core/tables/turnier.h"
#include "driver/evening.h"
#include "driver/other_screen.h"
#include "driver/play_evening.h"
#include "platform/folders.h"
#include "platform/foreign_windows.h"
#include "platform/processes.h"
#include "platform/waiting.h"
#include "tournament/tournament.h"
#include "ui/meingrid.h"
#include "ui/scale.h"

#include <QFile>
#include <QScreen>

namespace kovelmar::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;

// Controls are addressed by window and name with a dot between them.
const QString list = "start.grid_turnier";

class StartWindow : public Evening {
protected:
    // Four rows make three tournaments: row 2 points to row 1 through `zumturnier` and is its
    // group B, so it must not get a line. Ids and dates run in opposite directions, so that an
    // order by one cannot pass for an order by the other.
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
    // The focus shows what the window proposes: a new tournament while there is none, continuing
    // as soon as there is one.
    EXPECT_EQ(focused(), "start.cmbneu");
    add_three_tournaments();
    EXPECT_EQ(focused(), "start.cmbfortsetzen");
    EXPECT_THAT(grid_column(list, "Art"), ElementsAre("Individual", "Team", "Paar"));
    // Four players make a table and a part of one counts as a whole: 25 give 7, 24 give 6, and 26
    // give 7.
    EXPECT_THAT(grid_column(list, "Tische"), ElementsAre("7", "6", "7"));
    screenshot("start");

    click_header(list, "Id");
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("1", "3", "4"));
    // Tournament 1 was the last line by date and is now the first, so the current line has moved
    // with it.
    EXPECT_EQ(control<meingrid>(list).current_row(), 0);
    click_header(list, "Turnier");
    // Ä sorts with A. By character codes it would come after Z, and the order would be 4, 1, 3.
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("3", "4", "1"));
}

TEST_F(StartWindow, StoresWhatIsTypedIntoTheList)
{
    add_three_tournaments();
    focus(list);
    // The typing lands on tournament 1. The 9 in the first cell changes no id, and the new date, 2
    // January 2025, puts the tournament between those of 1 January and 1 February.
    type("9{Tab}2.1.25{Tab}{Tab}{Tab}{Tab}Umbenannt{Tab}");
    // After the restart the list shows what is in the table, not what was left in the cells.
    restart();
    EXPECT_THAT(grid_column(list, "Id"), ElementsAre("4", "1", "3"));
    EXPECT_EQ(cell(list, 1, "Turnier"), "Umbenannt");
}

TEST_F(StartWindow, TheFontSizeRescalesAtOnceWithinTheScreenAndIsKept)
{
    add_three_tournaments();
    // Taken together and compared exactly, so that a rounding error which remains after scaling up
    // and down again shows in one of them.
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
    // The scale reached by changing the size in the open window must equal the one that the next
    // start computes.
    EXPECT_EQ(measures(), at_fourteen);
}

TEST_F(StartWindow, ASizeBeyondTheScreenIsKeptForALargerOneAndTheArrowsStopAtTheLimit)
{
    const int limit = largest_font_size(usable_screen());
    ASSERT_LT(limit, 18) << "the test screen is a director's";
    const QString beyond = QString::number(limit + 1);
    const auto font = [] { return widget("start.cmbneu").font().pointSize(); };

    fill("start.Meinspinner1", beyond);
    EXPECT_EQ(text_of("start.Meinspinner1"), beyond);
    // With a limit of 15, a typed 16 stays in the box and is stored, so that a larger screen can
    // use it.
    EXPECT_EQ(club().basics().myfontsize, limit + 1);
    // A size that does not fit gives the design size at first; after the next start the largest
    // that fits is used.
    EXPECT_EQ(font(), design_font_size);
    restart();
    EXPECT_EQ(text_of("start.Meinspinner1"), beyond);
    EXPECT_EQ(font(), limit);

    fill("start.Meinspinner1", QString::number(limit - 1));
    EXPECT_EQ(font(), limit - 1);
    // The first step reaches the limit and the other two must change nothing, neither in the box
    // nor in the stored setting.
    type("{Up}{Up}{Up}");
    EXPECT_EQ(text_of("start.Meinspinner1"), QString::number(limit));
    EXPECT_EQ(font(), limit);
    EXPECT_EQ(club().basics().myfontsize, limit);
}

TEST_F(StartWindow, WhereTheScreenAllowsLessThanSizeNineTypingItGivesTheScaleOfTheStart)
{
    // The test needs a particular screen. Run anywhere else, it starts itself again on that screen
    // and leaves the checks to that run.
    if (!on_screen(older_screen_bar_left))
        return run_on_screen(older_screen_bar_left);
    const auto measures = [this] {
        return std::tuple(desk().ff, widget("start.cmbneu").font().pointSize(), widget("start").size());
    };
    // Size 12 is more than this screen allows, so the scale of the start comes from the screen and
    // not from the setting.
    club().change_basics([](BasicsRow& basics) { basics.myfontsize = 12; });
    restart();
    const auto at_start = measures();
    // The scale is the font size divided by the design size; below 1, not even the design size
    // fits.
    ASSERT_LT(std::get<0>(at_start), 1) << "the screen is too small for size 9";
    fill("start.Meinspinner1", "9");
    // Taking the typed 9 literally would give a scale of 1 and a window larger than the one at the
    // start.
    EXPECT_EQ(measures(), at_start);
    restart();
    EXPECT_EQ(measures(), at_start);
}

TEST_F(StartWindow, GrownOrShrunkByTheFontSizeTheWindowStaysInsideTheFreeArea)
{
    const QRect free = widget("start").screen()->availableGeometry();
    const auto where = [] { return widget("start").frameGeometry(); };
    const auto report = [&] {
        return QString("%1x%2 at %3,%4 at font size %5")
            .arg(where().width())
            .arg(where().height())
            .arg(where().x())
            .arg(where().y())
            .arg(text_of("start.Meinspinner1"))
            .toStdString();
    };
    // A distance of 1 is allowed because centres are whole pixels, and an odd difference in size
    // cannot be halved evenly.
    EXPECT_LE((where().center() - free.center()).manhattanLength(), 1) << report();

    const QPoint centred = where().topLeft();
    focus("start.Meinspinner1");
    type("{Up}");
    EXPECT_EQ(where().topLeft(), centred) << "where it fits, it grows in place: " << report();
    // Starts two above the design size because the step before this loop has already gone one up.
    // Each further size must keep the whole frame inside, even if the window has to move for it.
    for (int size = design_font_size + 2; size <= largest_font_size(usable_screen()); ++size) {
        type("{Up}");
        EXPECT_TRUE(free.contains(where())) << report();
    }
    // Checks the way back from the largest size in one jump, then the jump up again, and last the
    // position chosen by a new start.
    fill("start.Meinspinner1", "10");
    EXPECT_TRUE(free.contains(where())) << report();
    fill("start.Meinspinner1", QString::number(largest_font_size(usable_screen())));
    restart();
    EXPECT_TRUE(free.contains(where())) << report();
}

TEST_F(StartWindow, TheLimitCountsEachLargestWindowAsItOpensAtEveryFontSize)
{
    // The window with the extras needs a tournament whose group it can show.
    const auto tournament = start_tournament(club());
    // Checks an open window against the computed limit: `fitting_font_size` must know at least the
    // size that the window really has.
    const auto counted = [this](const QString& window) {
        const int size = scaled_font_size(desk().ff);
        const QSize needed = widget(window).size() + window_frame;
        const std::string what = QString("%1 at font size %2 in %3x%4")
                                     .arg(window)
                                     .arg(size)
                                     .arg(needed.width())
                                     .arg(needed.height())
                                     .toStdString();
        // A window with a smaller scale than the desk has been reduced to fit, and its size would
        // prove nothing about this font size.
        EXPECT_EQ(control<uni_form>(window).ff(), desk().ff) << what << " shrank its type";
        // However large it is otherwise, a screen a pixel narrower or lower than the window in its frame must not
        // allow its size.
        constexpr int ample = 10'000;
        // A window of 1000 by 700 with its frame is tried on 999 by 10000 and on 10000 by 699.
        // Each time one dimension alone must rule the size out.
        EXPECT_LT(fitting_font_size(size, {needed.width() - 1, ample}), size) << what;
        EXPECT_LT(fitting_font_size(size, {ample, needed.height() - 1}), size) << what;
    };
    for (int size = design_font_size + 1; size <= largest_font_size(usable_screen()); ++size) {
        // Sets the scale directly; the windows opened below take it over, which the check in
        // `counted` confirms.
        desk().ff = size / double{design_font_size};
        // The window is modal, so `show_extras` does not return while it is open. What is to
        // happen in it must be registered beforehand, and it must close the window.
        when_modal("turnxtras", [&] {
            counted("turnxtras");
            close_window("turnxtras");
        });
        application().show_extras(tournament->first_group());
        click("start.cmbbasics");
        counted("basics");
        click("basics.cmbseite2");
        counted("basics2");
        click("basics2.cmbseite3");
        counted("basics3");
        // Closed from the last page back to the first, so that the next size opens all of them
        // anew. A page may already be closed, hence the question.
        for (const QString page : {"basics3", "basics2", "basics"}) {
            if (is_open(page))
                close_window(page);
        }
    }
}

TEST_F(StartWindow, SpeaksEnglishAfterTheNextStartAndStillEndsWithAltB)
{
    club().change_basics([](BasicsRow& basics) { basics.clang = "en"; });
    restart();
    EXPECT_EQ(text_of("start.cmbneu"), "New tournament");
    screenshot("start", "start_english");
    // The key comes from the German caption 'Beenden' and must work under the English one too.
    type("{Alt+B}");
    EXPECT_EQ(exit_code, EXIT_SUCCESS);
}

TEST_F(StartWindow, ContinuingTakesTheHighestIdWhateverItsDate)
{
    click("start.cmbfortsetzen");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Es gibt kein Turnier, das fortgesetzt werden könnte"));
    add_three_tournaments();
    click("start.cmbfortsetzen");
    // Id 4 has the earliest date, so a choice by date would not name `tn_4.dbf`. The rows were
    // added without such files, and the message about the missing one tells which tournament was
    // chosen.
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre(AllOf(HasText("tn_4.dbf"), HasText(" fehlt. Das Turnier kann nicht geöffnet werden."))));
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
    // The file exists but is no database. It is flushed because `model` stays open during the
    // restart and could otherwise still hold the text in its buffer.
    ASSERT_TRUE(model.open(QIODevice::WriteOnly) && model.write("no database") > 0 && model.flush());
    restart();
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("keine Verbindung zum MICROSOFT ACCESS DRIVER")));
    // The stored setting itself is switched off, not just the use in this session.
    EXPECT_FALSE(club().basics().bridgemate);
}

/// A program that the system takes for the running Bridgemate control program, with its window.
class ControlProgramLookAlike {
public:
    // Copies a helper program under the name by which the control program is looked up. `folder`
    // must end in a separator, as the name is appended directly.
    explicit ControlProgramLookAlike(const QString& folder) : folder_(folder)
    {
        const auto peer = platform::find_program(platform::program_folder(), "platform_peer.exe");
        EXPECT_TRUE(peer && QFile::copy(*peer, folder_ + "BMPro.exe"));
    }
    // Runs when a check has failed halfway too, so that the process does not live on into the next
    // test.
    ~ControlProgramLookAlike() { platform::end_process(platform::progruns("BMPro.exe")); }

    void start() const
    {
        EXPECT_TRUE(platform::launch({.program = folder_ + "BMPro.exe",
                                      .arguments = {"window", "Bridgemate Control Software", "ThunderRT6FormDC"},
                                      .folder = folder_}));
        // The process exists before its window does. The search goes by parts of title and class:
        // "Bridgemate" and "Thunder" find what was passed to the program above.
        EXPECT_TRUE(platform::wait_until([] { return platform::getwinhandleapi("Bridgemate", "Thunder").has_value(); },
                                         std::chrono::seconds(30)));
    }

    static bool runs() { return platform::progruns("BMPro.exe") != 0; }

private:
    QString folder_;
};

class OpeningALine : public PlayEvening {
protected:
    /// An older tournament in the first line, and a running one in the second whose play window is open.
    void open_older_and_play()
    {
        Tournament::create(club());
        play(four_table_mitchell);
        // A failed `ASSERT_THAT` leaves this helper but not the test that called it.
        ASSERT_THAT(grid_column(list, "Id"), ElementsAre("1", "2"));
    }

    // The key of the open tournament, or 0 if none is open.
    int open_key() { return application().tournament() ? application().tournament()->zumturnier() : 0; }
};

TEST_F(OpeningALine, WaitsUntilNoPlayWindowIsOpen)
{
    open_older_and_play();
    click_cell(list, 0, "Turnier");
    // The click is ignored while tournament 2 has its play window open; the same click works once
    // that is closed.
    EXPECT_EQ(open_key(), 2);
    EXPECT_TRUE(is_open("spiel_p"));

    close_window("spiel_p");
    click_cell(list, 0, "Turnier");
    EXPECT_EQ(open_key(), 1);
    EXPECT_TRUE(is_open("teilnehm"));
}

TEST_F(OpeningALine, OfAnOlderUnfinishedTournamentEndsTheRunningControlProgramFirst)
{
    open_older_and_play();
    // With the play window open the clicks below would be ignored.
    close_window("spiel_p");
    club().change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
    const ControlProgramLookAlike bmpro(datapath());
    bmpro.start();

    // Announced before the click, because the question comes up during it.
    dialogs.expect_question("Achtung: BMPro läuft.", Answer::no);
    click_cell(list, 0, "Turnier");
    EXPECT_EQ(open_key(), 2) << "No leaves everything as it was";
    EXPECT_TRUE(bmpro.runs());

    click_cell(list, 1, "Turnier"); // the newest cannot be the wrong one
    EXPECT_TRUE(bmpro.runs());
    dialogs.expect_question("BMPro jetzt beenden?", Answer::yes);
    click_cell(list, 0, "Turnier");
    EXPECT_EQ(open_key(), 1);
    EXPECT_FALSE(bmpro.runs());

    // Where the control program is known, it is ended without a question.
    click_cell(list, 1, "Turnier");
    // Tournament 2 is open again, so the click on the first line is once more a change to an older
    // one while the program runs.
    bmpro.start();
    club().change_basics([](BasicsRow& basics) { basics.bmpropath = "C:\\BMPro"; });
    click_cell(list, 0, "Turnier");
    EXPECT_EQ(open_key(), 1);
    EXPECT_FALSE(bmpro.runs());
}

} // namespace
} // namespace kovelmar::test
