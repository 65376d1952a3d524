/*
 * Lists a finished group's penalties in an editable grid, with a box below for the reason of the
 * current one. An edit ends in `store`, which writes the strafscore record and then rebuilds the
 * rows from the table. The grid holds copies, so a line with `recno` 0 is still unsaved and gets a
 * record on its first edit. `explained_` ties the reason box to one penalty, whatever the grid
 * does meanwhile.
 */
#include "setup/entrants/penalties.h"

#include "core/dialogs.h"
#include "engine/scoring/ranking.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace kovelmar::setup {
namespace {

// `show_rows` appends this many blank lines and `store` subtracts them again to find the newest
// penalty, so both must use the same number.
constexpr int empty_lines = 11;
// Index of "Prozent" in the list that `columns` builds; it must follow if a column is inserted
// before it.
constexpr int percentage_column = 3;

std::vector<StrafscoreRow> penalties_of(const Group& group)
{
    return group.tournament().strafscore().select(
        [&](const StrafscoreRow& row) { return row.turnierid == group.turnierid(); });
}

/// A spare record behind the group's other penalties, so that the list keeps the order in which they were given.
StrafscoreRow spare_record(const Group& group)
{
    const std::vector<StrafscoreRow> given = penalties_of(group);
    // Without penalties `last` is 0 and the first free record will do. If the last one sits in
    // record 7, a free record 4 is passed over and 9 is taken; with none behind 7, a new record is
    // appended.
    const int last = given.empty() ? 0 : given.back().recno;
    xbase::Table<StrafscoreRow>& strafscore = group.tournament().strafscore();
    const auto spare =
        strafscore.find([last](const StrafscoreRow& row) { return row.turnierid == 0 && row.recno > last; });
    return spare ? *spare : strafscore.append({});
}

} // namespace

PenaltyPanel::PenaltyPanel(uni_form& form, ShownGroup& group, const EntrantGrid& entrants)
    : QWidget(&form), form_(form), group_(group), entrants_(entrants)
{
    gridstrafe_.set_columns(columns());
    gridstrafe_.set_visible_rows(5);
    gridstrafe_.on_move = [this] { show_reason(); };
    gridstrafe_.on_click = [this] { take_current_entrant(); };
    gridstrafe_.on_enter = [this] {
        if (gridstrafe_.current_column() == 0 && gridstrafe_.typed_text().isEmpty())
            take_current_entrant();
        else
            gridstrafe_.move_on();
    };
    // Shift+Tab never reaches `leave_by_tab`, so going backwards is not intercepted here.
    gridstrafe_.on_key = [this](const QKeyEvent& key) {
        return key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier) && leave_by_tab();
    };
    edtgrund_.setFixedHeight(form.px(52));
    setLayout(column({lblstrafpunkte_, grow(gridstrafe_), lblgrund_, edtgrund_}));
    layout()->setContentsMargins({});
    form.on(group, &ShownGroup::changed, [this] { refresh(); });
}

void PenaltyPanel::refresh()
{
    const Form form = group_().form();
    const bool shown = group_().state() == RunState::finished && form != Form::teams;
    setVisible(shown);
    if (!shown)
        return;
    gridstrafe_.set_header(0, form == Form::individual ? "S-Nr." : "P-Nr.");
    show_rows();
}

std::vector<GridColumn<StrafscoreRow>> PenaltyPanel::columns()
{
    using Column = GridColumn<StrafscoreRow>;
    // Board, round and percentage stay locked until the line has a number, so a penalty always
    // begins with its entrant.
    const auto has_number = [](const StrafscoreRow& penalty) { return penalty.p_nummer > 0; };
    // Builds a column for an integer field. The store callback runs long after this call has
    // returned, so it keeps its own copy of `member`.
    const auto whole = [this](const QString& header, int StrafscoreRow::*member, int digits) {
        return Column{.header = header,
                      .width = 44,
                      .text = number_or_blank(member),
                      .align = Qt::AlignRight,
                      .input = Input::number(digits),
                      .store = [this, member](const StrafscoreRow& penalty, const QString& typed) {
                          store(penalty, [&](StrafscoreRow& row) { row.*member = typed.toInt(); });
                          return true;
                      }};
    };

    std::vector<Column> list{
        whole("P-Nr.", &StrafscoreRow::p_nummer, 3),
        whole("Board", &StrafscoreRow::board, 3),
        whole("Runde", &StrafscoreRow::runde, 2),
        {.header = "Prozent",
         .width = 52,
         .text = number_or_blank(&StrafscoreRow::prozent),
         .align = Qt::AlignRight,
         .input = Input::signed_number(3),
         .store =
             [this](const StrafscoreRow& penalty, const QString& typed) {
                 // Text that is no number counts as 0. The MPs column has no store of its own,
                 // because its value follows from the percentage.
                 store_percentage(penalty, parse_number(typed).value_or(0));
                 return true;
             }},
        {.header = "MPs",
         .width = 44,
         .text = number_or_blank(&StrafscoreRow::mps, 1),
         .align = Qt::AlignRight,
         .grows = true},
    };
    list[1].editable = list[2].editable = list[3].editable = has_number;
    return list;
}

void PenaltyPanel::show_rows()
{
    std::vector<StrafscoreRow> rows = penalties_of(group_());
    // The added rows are default records with `recno` 0, which is how the other methods recognise
    // an empty line.
    rows.resize(rows.size() + empty_lines);
    gridstrafe_.set_rows(std::move(rows));
    // While the director is in the reason box, its text and `explained_` stay as they are;
    // reloading them would disturb what is being written.
    if (!edtgrund_.hasFocus())
        show_reason();
}

void PenaltyPanel::show_reason()
{
    // Without a current line a blank record stands in, which empties and disables the box.
    explained_ = gridstrafe_.current().value_or(StrafscoreRow());
    edtgrund_.setPlainText(explained_.grund);
    edtgrund_.setEnabled(explained_.recno != 0);
}

void PenaltyPanel::store(const StrafscoreRow& penalty, const Edit& edit)
{
    const Group& group = group_();
    const bool is_new = penalty.recno == 0;
    // `turnierid` and `gruppe` are written with every edit. For a spare record this is what claims
    // it: its `turnierid` was 0, and `penalties_of` selects by that field.
    group.tournament().strafscore().change(is_new ? spare_record(group) : penalty, [&](StrafscoreRow& row) {
        edit(row);
        row.turnierid = group.turnierid();
        row.gruppe = group.gruppe();
    });
    show_rows();
    if (is_new) {
        // The new penalty is the last one before the blank lines: with three penalties there are
        // 14 rows, and 14 - 11 - 1 = 2 is the third. Column 1, the board, is next to be filled in.
        gridstrafe_.go_to(gridstrafe_.row_count() - empty_lines - 1, 1);
        show_reason();
    }
}

void PenaltyPanel::store_percentage(const StrafscoreRow& penalty, double prozent)
{
    // A negative entry is not refused: after the message, -10 is stored as 10.
    if (prozent < 0)
        form_.dialogs().tell("Bitte tragen Sie hier positive Werte ein.");
    // On shared boards the run of group A's window values the penalties of every group.
    const int top = scoring_top(group_().leader());
    store(penalty, [&](StrafscoreRow& row) {
        row.prozent = std::abs(prozent);
        row.mps = penalty_points(row.prozent, top);
    });
}

void PenaltyPanel::store_reason()
{
    // Writes to `explained_` instead of the grid's current line, which may have moved on by the
    // time the box is stored.
    if (explained_.recno != 0)
        store(explained_, [this](StrafscoreRow& row) { row.grund = edtgrund_.toPlainText(); });
}

/// Tab leads from a penalty's percentage to its reason, and from an empty line out of the list.
bool PenaltyPanel::leave_by_tab()
{
    // A line in which something is being typed does not count as empty, so Tab does not leave the
    // list in the middle of an entry.
    const bool on_empty_line = !gridstrafe_.is_editing() && gridstrafe_.current().value_or(StrafscoreRow()).recno == 0;
    if (!on_empty_line && gridstrafe_.current_column() != percentage_column)
        return false;
    // If the entry cannot be finished the focus stays, but the key still counts as handled.
    if (gridstrafe_.finish_entry())
        focusNextChild();
    return true;
}

void PenaltyPanel::take_current_entrant()
{
    const std::optional<StrafscoreRow> penalty = gridstrafe_.current();
    const std::optional<TeilnehmRow> entrant = entrants_.current();
    // Nothing is taken over unless the cursor is in the number column of a line without a number
    // and the entrant has one, so a number already given is never overwritten.
    if (gridstrafe_.current_column() != 0 || !penalty || penalty->p_nummer != 0 || !entrant || entrant->p_nummer == 0)
        return;
    store(*penalty, [&](StrafscoreRow& row) { row.p_nummer = entrant->p_nummer; });
    gridstrafe_.go_to(gridstrafe_.current_row(), 1);
}

} // namespace kovelmar::setup
