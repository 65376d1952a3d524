/*
 * Drives the controls of a form the way a user would, with keys and clicks, and checks what they
 * hold, where the focus goes and which hooks run. A sample window carries one of each control, and
 * its hooks append to a string list owned by the fixture, so the order of the entries shows the
 * order of events. Later tests turn to the window itself: its poll timer, its tips, its font scale
 * and its place on the screen. The scale limits are checked without a window.
 */
#include "driver/evening.h"
#include "ui/controls.h"
#include "ui/hints.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/poll_timer.h"
#include "ui/scale.h"
#include "ui/textfeld.h"
#include "ui/window_slot.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScreen>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// One of each control. Hooks write what they saw into `log`.
class Sampler : public uni_form {
public:
    Sampler(Desk& desk, QStringList& log) : uni_form(desk, "form", "Muster"), log_(log)
    {
        set_content(column({
            label(*this, "Überschrift", schrift::Look::heading),
            aligned({{label(*this, "Name"), name}, {label(*this, "Geld"), fee}, {label(*this, "Datum"), day}}),
            framed("Turnier", column({row({kind, stretch}), row({rounds, players, shared, stretch})})),
            row({bar, stretch, done}),
        }));
        close_on_escape();
        timer.start();
    }

    // The hooks refer to other members and to the log, so they may run only once the whole window
    // is built.
    schaltflaeche done{*this, "done", {"Neues Turnier", 3}, [this] { log_ << "done"; }};
    // Logs the value before the entry and the value after it, so a first entry of Otto reads
    // ">Otto".
    textfeld name{*this, "name", Input::text(6), [this] { log_ << name.startwert() + '>' + name.text(); }};
    textfeld fee{*this, "fee", Input::number(2, 2), [this] { check_fee(); }};
    textfeld day{*this, "day", Input::date()};
    meineoptiongroup kind{*this, "kind", {"Paar", "Team"}, [this] { log_ << QString::number(kind.value()); }};
    meinspinner rounds{*this, "rounds", 1, 30, [this] { log_ << rounds.text(); }};
    meinecombobox players{*this, "players", {"Standard", "Gäste"}, [this] { log_ << players.currentText(); }};
    meinecheckbox shared{*this, "shared", "Gleiche Boards", [this] { log_ << "shared"; }};
    navigation bar{*this, {}};
    hints tip_box{*this};
    PollTimer timer{*this, "timer", 1s, [this] { ++ticks; }};
    int ticks = 0;

private:
    // Three outcomes: above 50 the entry is refused, 0 sends the focus to the button, and anything
    // else leaves the usual move to the next control alone.
    void check_fee()
    {
        if (fee.number() > 50)
            fee.refuse();
        else if (fee.number() == 0)
            done.setFocus();
    }

    // Bound last, after the controls above whose hooks write to it.
    QStringList& log_;
};

class Controls : public Evening {
protected:
    // Declared before the slot so that it outlives the window writing to it.
    QStringList log;
    WindowSlot<Sampler> slot;
    Sampler& form = slot.open(desk(), log);
};

TEST_F(Controls, FieldsShapeWhatIsTypedAndEnterMovesOnInReadingOrder)
{
    // The name stops at six characters. In the fee the x is ignored, the point becomes a comma and
    // the third decimal is cut, not rounded: 3,45. The date accepts commas and is completed to
    // 01.02.2025.
    type("Müllerin{Enter}x3.456{Enter}1,2,25{Enter}");
    EXPECT_THAT(log, ElementsAre(">Müller"));
    EXPECT_EQ(text_of("form.fee"), "3,45");
    EXPECT_EQ(text_of("form.day"), "01.02.2025");
    EXPECT_EQ(focused(), "form.kind");
    screenshot("form");
}

TEST_F(Controls, BadEntriesKeepTheFocus)
{
    fill("form.name", "Wałe");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("\"ł\"")));
    EXPECT_EQ(focused(), "form.name");
    // 12 is a valid fee and stays as the value to fall back on. 31 February is reported and holds
    // the focus in the date.
    type("Wale{Tab}12{Tab}31.2.25{Tab}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("kein gültiges Datum")));
    // Deleting the bad date makes it possible to leave the field backwards. The 60 is then over
    // the limit, so the fee returns to 12,00 and keeps the focus.
    type("{Del}{Shift+Tab}60{Enter}");
    EXPECT_EQ(focused(), "form.fee");
    EXPECT_EQ(text_of("form.fee"), "12,00");
    type("0{Tab}");
    EXPECT_EQ(focused(), "form.done") << "the hook's choice replaces the usual move";
}

TEST_F(Controls, AHalfTypedEntrySurvivesARefreshAndIsHandedOverBeforeAButtonOrClosing)
{
    type("Ot");
    // Code sets the text while the user is in the middle of a word; the typed "Ot" must win, so
    // that "to" completes it to Otto.
    form.name.set_text("");
    type("to");
    // The button hands over the open entry before its own hook runs, hence ">Otto" ahead of
    // "done". The focus stays in the name, so the "!" extends it and closing hands over
    // "Otto>Otto!".
    form.done.click();
    type("!");
    close_window("form");
    EXPECT_THAT(log, ElementsAre(">Otto", "done", "Otto>Otto!"));
    EXPECT_FALSE(slot.is_open());
}

TEST_F(Controls, EscapeDropsTheEntry)
{
    // Unlike close_window, Escape closes the form without running the name's hook.
    type("Otto{Esc}");
    EXPECT_FALSE(is_open("form"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Controls, HooksRunForTheDirectorButNotForCode)
{
    // These four changes come from code and must leave the log empty; the four that follow come
    // from the user and log one entry each. The options count from 1, so Team logs "2".
    form.kind.set_value(1);
    form.rounds.set_value(7);
    form.players.set_items({"Standard", "Gäste"}, "Standard");
    form.shared.setChecked(true);
    choose("form.kind", "Team");
    fill("form.rounds", "13");
    choose("form.players", "Gäste");
    click("form.shared");
    EXPECT_THAT(log, ElementsAre("2", "13", "Gäste", "shared"));
}

TEST_F(Controls, ATimerSkipsTicksWhileBusyAndStaysArmed)
{
    // Ticks fall due at 1 s and 2 s. Those at 3, 4 and 5 s meet the busy guard and are skipped,
    // and the next one at 6 s counts again, which makes three.
    advance(2500ms);
    EXPECT_EQ(form.ticks, 2);
    {
        const BusyGuard busy(club());
        advance(3s);
    }
    advance(500ms);
    EXPECT_EQ(form.ticks, 3);
    form.release();
    EXPECT_FALSE(form.timer.is_running());
}

TEST_F(Controls, TickingTheBoxHidesTheTipThatIsShowingForGood)
{
    form.tip_box.showhint(Tip::round_changed_during_play);
    const QString first = text_of("form.hinttext");
    // A second tip does not replace the one on show, so the tick below applies to the first tip
    // alone.
    form.tip_box.showhint(Tip::board_changed_during_play);
    EXPECT_EQ(text_of("form.hinttext"), first);
    screenshot("form", "tip");
    click("form.hide");

    form.tip_box.showhint(Tip::round_changed_during_play);
    EXPECT_FALSE(is_visible("form.Hints1"));
    // Two passes are needed: closing a tip by its label must not suppress it, which shows only
    // when it appears again. The box must also come up unticked, although it was ticked for the
    // other tip.
    for (int time = 0; time < 2; ++time) {
        form.tip_box.showhint(Tip::board_changed_during_play);
        EXPECT_FALSE(is_checked("form.hide"));
        click("form.lblhide");
        EXPECT_FALSE(is_visible("form.Hints1"));
    }
}

TEST_F(Controls, ANewWindowFollowsTheScaleAndTheDriverNoticesClipping)
{
    // Taken before the second window opens, because the new scale applies to windows built after
    // the change.
    const int width = form.width();
    desk().ff = 1.5;
    Sampler& larger = slot.open(desk(), log);
    EXPECT_EQ(larger.done.font().pointSize(), 13);
    EXPECT_GT(larger.width(), width * 1.3);
    screenshot("form", "form_large");
    // Far too narrow for the caption, to prove that the driver's own clipping check reports it.
    larger.done.setFixedWidth(30);
    EXPECT_THAT(clipped_captions("form"), ElementsAre("Neues Turnier"));
}

TEST_F(Controls, AWindowPutWhereALargerOneWouldNotFitStaysOnTheScreen)
{
    const QRect screen = form.screen()->availableGeometry();
    // The first two places would push the window over an edge and must be corrected. The fitting
    // one has to come last, as the check after the loop reads the final place.
    for (const QPoint place : {screen.bottomRight(), QPoint(-50, -50), QPoint(40, 30)}) {
        form.put_at(place);
        EXPECT_TRUE(screen.contains(form.frameGeometry())) << place.x() << "," << place.y();
    }
    EXPECT_EQ(form.place(), QPoint(40, 30)) << "a place that fits is kept";
}

TEST_F(Controls, AWindowOpensInsideTheFreeAreaOfTheScreen)
{
    const QRect free = form.screen()->availableGeometry();
    // A distance of 1 allows for the rounding of centres to whole pixels.
    EXPECT_LE((form.frameGeometry().center() - free.center()).manhattanLength(), 1) << "without a place it is centred";

    // Where a system without a window manager puts a window, or how large it makes it, may not fit the screen.
    for (const QRect given : {QRect(free.right() - 300, free.bottom() - 200, 400, 300), QRect(20, 10, 4000, 3000)}) {
        Sampler window(desk(), log);
        // Stands in for the system's choice, so it must come before present(). The first rectangle
        // sticks out about 100 pixels to the right and below, so moving it is enough; the second
        // has to shrink on any screen smaller than itself.
        window.setGeometry(given);
        window.present();
        EXPECT_TRUE(free.contains(window.frameGeometry())) << given.x() << "," << given.width();
    }
}

TEST(Scale, IsLimitedByTheScreen)
{
    // A wish that fits is kept, a larger one is cut to what the screen holds, and a small screen
    // falls back to the design size.
    EXPECT_EQ(fitting_font_size(11, {1600, 1000}), 11);
    EXPECT_EQ(fitting_font_size(18, {1024, 740}), design_font_size);
    EXPECT_EQ(fitting_font_size(18, {1600, 1000}), 14);
    EXPECT_EQ(scaled_font_size(1.2), 10);

    // The choice goes no further than the screen allows: a laptop's without a taskbar and with one, an older one,
    // and a director's with a taskbar and without.
    EXPECT_EQ(largest_font_size({1366, 768}), 11);
    // Height counts: 40 pixels less than the line above cost one size. Width counts too, as the
    // taller but narrower 1152 by 864 also ends at 10.
    EXPECT_EQ(largest_font_size({1366, 728}), 10);
    EXPECT_EQ(largest_font_size({1152, 864}), 10);
    EXPECT_EQ(largest_font_size({1920, 1040}), 16);
    EXPECT_EQ(largest_font_size({1920, 1080}), 16);
    EXPECT_EQ(largest_font_size({800, 500}), design_font_size);
}

} // namespace
} // namespace kovelmar::test
