/*
 * Exercises keyboard and mouse entry in an editable grid. The sample window keeps its rows in a
 * vector; a store hook receives the typed text, writes it to the vector and hands the rows back to
 * the grid, or returns false to refuse the entry. Rows are recognised by their id, which lets an
 * open editor follow its row when the list changes. Tests type whole key sequences and then
 * compare the columns or the vector.
 */
#include "driver/evening.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/window_slot.h"

#include <QBoxLayout>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

struct Line {
    int id = 0;
    QString name;
    int score = 0;
    bool paid = false;
};

class Sheet : public uni_form {
public:
    explicit Sheet(Desk& desk) : uni_form(desk, "sheet", "Muster")
    {
        grid.set_key(&Line::id);
        grid.set_columns({
            {.header = "Nr.", .width = 30, .text = number_text(&Line::id), .align = Qt::AlignRight},
            {.header = "Name",
             .width = 160,
             .text = &Line::name,
             .grows = true,
             .store = std::bind_front(&Sheet::store_name, this)},
            {.header = "Score",
             .text = number_or_blank(&Line::score),
             .align = Qt::AlignRight,
             .input = Input::signed_number(4),
             .store = std::bind_front(&Sheet::store_score, this)},
            {.header = "Bez.",
             .width = 30,
             .press = [this](const Line& line) { change(line, &Line::paid, !line.paid); },
             .checked = &Line::paid},
        });
        grid.set_rows(lines);
        set_content(column({grid, other}));
        // Entry starts in the name of the first row, so the tests can type at once. The rows must
        // be set before there is a cell to go to.
        grid.go_to(0, 1);
    }

    std::vector<Line> lines{{1, "Adler"}, {2, "Bär"}, {3, "Dachs"}};
    Grid<Line> grid{*this, "grid"};
    schaltflaeche other{*this, "other", "Weiter", [] {}};

private:
    // Searches by id, since a refresh may have moved the row. The id must still be in the vector,
    // because the result is used without a check. The grid sees the change only through set_rows.
    template <typename Value>
    bool change(const Line& line, Value Line::*member, const Value& value)
    {
        (*std::ranges::find(lines, line.id, &Line::id)).*member = value;
        grid.set_rows(lines);
        return true;
    }

    bool store_name(const Line& line, const QString& typed)
    {
        // Moves the cell from inside the hook, to show that this target replaces the usual step
        // after Enter.
        if (typed == "Ende")
            grid.go_to(2, 1);
        return change(line, &Line::name, typed);
    }

    bool store_score(const Line& line, const QString& typed)
    {
        // Takes multiples of ten only: 425 leaves a remainder of 5, so change is not called and
        // the entry is refused.
        return typed.toInt() % 10 == 0 && change(line, &Line::score, typed.toInt());
    }
};

class GridEntry : public Evening {
protected:
    WindowSlot<Sheet> slot;
    Sheet& sheet = slot.open(desk());
};

TEST_F(GridEntry, FastTypingLosesNoKey)
{
    // Enter steps from name to score and on to the next row. The x in -5x0 is dropped, F2 appends
    // to Dachs instead of replacing it, and Escape discards "weg", so Bär stays.
    type("Ahorn{Enter}420{Enter}{Enter}-5x0{Down}110{Shift+Tab}{F2}e{Up}weg{Esc}");
    EXPECT_THAT(grid_column("sheet.grid", "Name"), ElementsAre("Ahorn", "Bär", "Dachse"));
    EXPECT_THAT(grid_column("sheet.grid", "Score"), ElementsAre("420", "-50", "110"));
    screenshot("sheet");
    // From the second row's name the stops are its score, then name and score of the third row,
    // then the button; the last column is no stop.
    type("{Tab}{Tab}{Tab}{Tab}");
    EXPECT_EQ(focused(), "sheet.other");
}

TEST_F(GridEntry, ARefusedEntryStaysOpenAndAForeignKeyEmptiesNothing)
{
    type("{Tab}425{Enter}");
    click_cell("sheet.grid", 2, "Name");
    EXPECT_EQ(sheet.grid.typed_text(), "425");
    // The corrected 430 is stored on leaving with Up. The x is no key for a score and must not
    // open an empty entry that would wipe the 430.
    type("430{Up}x{Enter}");
    EXPECT_THAT(grid_column("sheet.grid", "Score"), ElementsAre("430", "", ""));
}

TEST_F(GridEntry, AnOpenEditorFollowsItsRowThroughARefresh)
{
    click_cell("sheet.grid", 2, "Score");
    type("14");
    // Dachs moves from the third row to the first while 14 is open, and the remaining 30 must
    // still reach him as 1430.
    sheet.lines = {{3, "Dachs"}, {4, "Elch"}};
    sheet.grid.set_rows(sheet.lines);
    type("30");
    click("sheet.other");
    EXPECT_THAT(grid_column("sheet.grid", "Score"), ElementsAre("1430", ""));

    focus("sheet.grid");
    type("90");
    // Now the edited row itself is gone, so the 90 has to be dropped.
    sheet.lines = {{4, "Elch"}};
    sheet.grid.set_rows(sheet.lines);
    type("{Enter}");
    EXPECT_EQ(sheet.lines.front().score, 0) << "an entry must never land in another row";
}

TEST_F(GridEntry, HooksMayTakeOverKeysAndMoves)
{
    sheet.grid.on_key = [&](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Minus)
            return false;
        // A trailing minus turns the open 620 into -620 and finishes it at once; returning true
        // marks the key as used up.
        sheet.grid.start_entry('-' + sheet.grid.typed_text());
        return sheet.grid.finish_entry();
    };
    type("Ende{Enter}{Tab}620-");
    click_cell("sheet.grid", 2, "Bez.");
    EXPECT_EQ(sheet.lines[2].score, -620);
    EXPECT_TRUE(sheet.lines[2].paid);
}

} // namespace
} // namespace kovelmar::test
