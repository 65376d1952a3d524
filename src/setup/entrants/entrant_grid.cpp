/*
 * Shows the entrants of the shown group as an editable grid and turns keys, clicks and entries
 * into changes of the group. `columns` describes the cells by small functions that look at the
 * row, so colours and locks follow the data. Changes go to the group or to `names`, and the
 * group's `changed` signal leads back to `refresh`, which sorts and shows the rows again. The
 * columns depend on the form of the event, so `refresh` sets `form_shown_` before it builds them.
 * Much of the navigation allows for a different column order in team events.
 */
#include "setup/entrants/entrant_grid.h"

#include "core/club.h"
#include "setup/entrants/numbering.h"
#include "tournament/field.h"
#include "ui/look.h"

#include <QKeyEvent>

namespace kovelmar::setup {
namespace {

constexpr QColor odd_team{230, 230, 230};
constexpr QColor unused{220, 220, 220};
// Positions in the order that `columns` lists. For teams the number moves to column 1 and those
// before it shift right by one, so the direction is then found at 7. The second member number
// stays at 9 in either case.
constexpr int table_column = 5;
constexpr int direction_column = 6;
constexpr int second_member_number_column = 9;

QColor warning_if(bool wrong)
{
    return wrong ? colour::rgbachtung : QColor();
}

} // namespace

EntrantGrid::EntrantGrid(uni_form& form, ShownGroup& group) : Grid(form, "Gridteilnehm"), form_(form), group_(group)
{
    set_key(&TeilnehmRow::recno);
    on_key = [this](const QKeyEvent& key) { return handle_key(key); };
    on_enter = [this] { leave_by_enter(); };
    on_right_click = [this] {
        // `player_named_here` gives a player only where there is a current row, so `current()` can
        // be dereferenced.
        if (const Player* player = player_named_here())
            names.right_click(*current(), *player);
        else
            clear_error_mark();
    };
    on_typed = [this] {
        if (player_named_here())
            names.typed();
        else if (player_paying_here())
            form_.dialogs().showhint(Tip::table_money_changed);
    };
    on_double_click = [this] {
        if (const Player* player = player_paying_here())
            cycle_money(*player);
        else
            start_entry(typed_text());
    };
    form.on(group, &ShownGroup::changed, [this] { refresh(); });
}

void EntrantGrid::refresh()
{
    // A change of form resets the sort order; other changes keep the one the director chose by a
    // header. Teams start sorted by number, which brings the two lines of a team together.
    if (const Form form = group_().form(); form != form_shown_) {
        form_shown_ = form;
        order_ = form == Form::teams ? EntrantOrder::number : EntrantOrder::id;
        set_columns(columns());
    }
    set_rows(sorted_entrants(group_(), order_));
}

void EntrantGrid::go_to_free_line()
{
    // An empty first name marks a free line, whatever the rest of the row holds. The search
    // follows the order now shown.
    const auto free = std::ranges::find(rows(), QString(), &TeilnehmRow::name1);
    go_to(static_cast<int>(free - rows().begin()), name_column(first));
}

std::vector<EntrantGrid::Column> EntrantGrid::columns()
{
    std::vector<Column> list{running_number(), name(first), name(second), money(first),         money(second),
                             table(),          direction(), number(),     member_number(first), member_number(second),
                             average()};
    if (form_shown_ == Form::teams)
        std::rotate(list.begin() + 1, list.begin() + number_column, list.begin() + number_column + 1);
    return list;
}

EntrantGrid::Column EntrantGrid::running_number()
{
    return {.header = "Nr.",
            .width = 28,
            .text = number_text(&TeilnehmRow::id),
            .align = Qt::AlignRight,
            .tip = "Laufende Nummer",
            .background = [this](const TeilnehmRow& line) { return band_colour(line); },
            .header_click = sorting_by(EntrantOrder::id)};
}

EntrantGrid::Column EntrantGrid::name(const Player& player)
{
    return {.header = QString("Name %1").arg(player.number),
            .width = 110,
            .text = player.name,
            .grows = true,
            .tip = QString("Name des Spielers %1").arg(player.number),
            .background =
                [=, this](const TeilnehmRow& line) {
                    // The first condition that holds wins: an unused cell is grey even if the row
                    // would otherwise be yellow or banded.
                    return is_unused(player) ? unused : line.sitztisch1 ? colour::yellow : band_colour(line);
                },
            .input = Input::text(TeilnehmRow::layout().width_of("name1")),
            .store =
                [=, this](const TeilnehmRow& line, const QString& typed) {
                    names.store(line, player, typed);
                    return true;
                },
            .editable =
                [=, this](const TeilnehmRow& line) {
                    // The first name can be edited at all times. The second is locked where there
                    // is no second player and, with `tableinput` on, once an amount above 0 is
                    // entered for that player.
                    return player.number == 1 || !(is_unused(player) || (tableinput(form_.club()) && line.geld2 > 0));
                },
            .header_click = sorting_by(player.number == 1 ? EntrantOrder::name1 : EntrantOrder::name2)};
}

EntrantGrid::Column EntrantGrid::money(const Player& player)
{
    // With a fee of 5, an amount of 5 stays plain, 3 gets the warning colour and 7 turns yellow.
    // Without a name nothing is owed, so the cell stays plain.
    const auto background = [=, this](const TeilnehmRow& line) {
        const double fee = form_.club().basics().tige_mem;
        if (is_unused(player))
            return unused;
        if ((line.*player.name).isEmpty() || line.*player.geld == fee)
            return QColor();
        return line.*player.geld < fee ? colour::rgbachtung : colour::yellow;
    };
    return {.header = QString("€ %1").arg(player.number),
            .width = 42,
            .text = number_or_blank(player.geld, 2),
            .align = Qt::AlignRight,
            .tip = QString("Tischgeld des Spielers %1").arg(player.number),
            .background = background,
            .input = Input::number(2, 2),
            .store =
                [=, this](const TeilnehmRow& line, const QString& typed) {
                    // An emptied or unreadable entry counts as 0.
                    const double amount = parse_number(typed).value_or(0);
                    change_entrant(group_(), line, [&](TeilnehmRow& stored) { stored.*player.geld = amount; });
                    return true;
                },
            .editable = [=, this](const TeilnehmRow&) { return !is_unused(player); }};
}

EntrantGrid::Column EntrantGrid::table()
{
    return {.header = "T-Nr.",
            .width = 38,
            .text = number_or_blank(&TeilnehmRow::t_nummer),
            .align = Qt::AlignRight,
            .tip = "Tischnummer dieses Paares",
            .background = [](const TeilnehmRow& line) { return warning_if(line.table_err); },
            .input = Input::number(2),
            .store =
                [this](const TeilnehmRow& line, const QString& typed) {
                    set_table(group_(), line, typed.toInt());
                    return true;
                },
            .editable =
                [this](const TeilnehmRow& line) {
                    // Teams get no table here, and a rover's table is locked once the first name
                    // is entered.
                    return form_shown_ != Form::teams && !(line.rover && !line.name1.isEmpty());
                },
            .header_click = sorting_by(EntrantOrder::table)};
}

EntrantGrid::Column EntrantGrid::direction()
{
    return {.header = "NS",
            .width = 28,
            .align = Qt::AlignHCenter,
            .tip = "Spielt dieses Paar auf Nord/Süd ?",
            .press =
                [this](const TeilnehmRow& line) {
                    // A rover's direction cannot be changed, so the press has no effect there.
                    if (!line.rover)
                        set_direction(group_(), line, !line.ns);
                },
            .checked = &TeilnehmRow::ns};
}

EntrantGrid::Column EntrantGrid::number()
{
    // The forms count from 1, the lists below from 0: pairs, teams, individual. `form_shown_` must
    // be set by now.
    const auto index = static_cast<int>(*form_shown_) - 1;
    const auto background = [this](const TeilnehmRow& line) {
        // With `tableinput` on, a named entrant still without a number is marked as well, not just
        // a number in error.
        const bool awaited = tableinput(form_.club()) && !line.name1.isEmpty() && line.p_nummer == 0;
        return line.paar_err || awaited ? colour::rgbachtung : band_colour(line);
    };
    const auto store = [this](const TeilnehmRow& line, const QString& typed) {
        set_number(group_(), line, typed.toInt());
        // The row is looked up by its key because a new number can move it, for example when the
        // list is sorted by number. If it is no longer listed or the number is the same, nobody is
        // told.
        if (const int row = position_of(line.recno); on_renumbered && typed.toInt() != line.p_nummer && row >= 0)
            on_renumbered(TeilnehmRow(rows()[row]));
        return true;
    };
    return {.header = QStringList{"P-Nr.", "team", "S-Nr."}[index],
            .width = 40,
            .text = number_or_blank(&TeilnehmRow::p_nummer),
            .align = Qt::AlignRight,
            .tip = QStringList{"Paarnummer", "Teamnummer", "Spielernummer"}[index],
            .background = background,
            .look = [teams = form_shown_ ==
                             Form::teams](const TeilnehmRow&) { return teams ? TextLook::bold : TextLook::plain; },
            .input = Input::number(3),
            .store = store,
            .editable = [](const TeilnehmRow& line) { return !line.rover || line.name1.isEmpty(); },
            .header_click = sorting_by(EntrantOrder::number)};
}

EntrantGrid::Column EntrantGrid::member_number(const Player& player)
{
    return {.header = QString("DBV %1").arg(player.number),
            .width = 50,
            .text = number_or_blank(player.dbv_nr),
            .align = Qt::AlignRight,
            .tip = QString("DBV-Nummer des Spielers %1").arg(player.number),
            .background =
                [=, this](const TeilnehmRow& line) {
                    // A member number is missed only for a named player who has no table yet.
                    const bool lacking =
                        !(line.*player.name).isEmpty() && line.t_nummer == 0 && line.*player.dbv_nr == 0;
                    return is_unused(player) ? unused : warning_if(lacking);
                },
            .input = Input::number(6),
            .store =
                [=, this](const TeilnehmRow& line, const QString& typed) {
                    set_member_number(group_(), line, player.name, player.dbv_nr, typed.toInt());
                    return true;
                },
            .editable = [=, this](const TeilnehmRow& line) { return !is_unused(player) && line.*player.dbv_nr == 0; }};
}

EntrantGrid::Column EntrantGrid::average()
{
    return {.header = "CPØ",
            .width = 44,
            .text = number_or_blank(&TeilnehmRow::avgcp, 3),
            .align = Qt::AlignRight,
            .tip = "Durchschnitt Cluppunkte pro Spieltag",
            .header_click = [this] {
                // The averages must be worked out before sorting, or the rows would be ordered by
                // the old ones.
                work_out_averages(group_());
                sorting_by(EntrantOrder::average)();
            }};
}

/// The two lines of a team read as one band.
QColor EntrantGrid::band_colour(const TeilnehmRow& line) const
{
    // Team 3 is shaded, team 4 is not, and lines without a number (0) stay plain.
    return form_shown_ == Form::teams && line.p_nummer % 2 == 1 ? odd_team : QColor();
}

Action EntrantGrid::sorting_by(EntrantOrder order)
{
    // `refresh` keeps the order set here as long as the form of the event is the same. The cursor
    // then goes to the top, as its old row may be anywhere.
    return [this, order] {
        order_ = order;
        refresh();
        go_to(0);
    };
}

const EntrantGrid::Player* EntrantGrid::player_named_here() const
{
    for (const Player* player : {&first, &second}) {
        if (current() && current_column() == name_column(*player) && !is_unused(*player))
            return player;
    }
    return nullptr;
}

// Unlike `player_named_here` it does not ask for a current row, so callers must test `current()`
// themselves.
const EntrantGrid::Player* EntrantGrid::player_paying_here() const
{
    for (const Player* player : {&first, &second}) {
        if (current_column() == money_column(*player) && !is_unused(*player))
            return player;
    }
    return nullptr;
}

// Returns true when the key has been dealt with here. The order matters: the blank in an amount
// cell is taken before anything else can use it.
bool EntrantGrid::handle_key(const QKeyEvent& key)
{
    if (const Player* player = player_paying_here(); player && key.key() == Qt::Key_Space) {
        cycle_money(*player);
        return true;
    }
    if (key.key() == Qt::Key_Escape && is_editing() && player_named_here()) {
        cancel_entry();
        // Tells `names` that the text has changed once more, now back to what it was before the
        // entry.
        names.typed();
        return true;
    }
    // During an entry the arrows, Home and End are left to the text being typed.
    if (!is_editing() && key.modifiers() == Qt::NoModifier)
        if (const std::optional<int> column = column_for(key.key()))
            return step_to(*column);
    return key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier) && handle_tab();
}

/// Where the keys that move along a row lead, passing by the cells that take no focus: the running number is never
/// entered, nor the second player's cells of an individual event, and the average only when there is one.
std::optional<int> EntrantGrid::column_for(int key) const
{
    const int last = model()->columnCount() - 1;
    const std::optional<TeilnehmRow> line = current();
    if (!line)
        return std::nullopt;
    const auto takes_focus = [&](int column) {
        // In an individual event the Right key in column 1 therefore passes column 2 and lands on
        // the first amount, column 3.
        const bool unused = is_unused(second) && (column == name_column(second) || column == money_column(second) ||
                                                  column == second_member_number_column);
        // With 11 columns `last` is 10, the average. Where that is 0, End steps back to 9, or to 8
        // in an individual event.
        return column > 0 && !unused && (column < last || line->avgcp > 0);
    };
    const int here = current_column();
    // Left and Right look on beyond a cell that takes no focus; Home and End look back from the end of the row.
    int column = here;
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        column = here - 1;
        step = -1;
        break;
    case Qt::Key_Right:
        column = here + 1;
        step = 1;
        break;
    case Qt::Key_Home:
        column = 0;
        step = 1;
        break;
    case Qt::Key_End:
        column = last;
        step = -1;
        break;
    default:
        return std::nullopt;
    }
    // Stops at the row's ends and at the cursor's own cell. Left from column 1 tries 0, which
    // takes no focus, then runs out at -1 and so stays put.
    for (; column >= 0 && column <= last && column != here; column += step) {
        if (takes_focus(column))
            return column;
    }
    // Differs from the empty result above: the key was one of these four but leads nowhere.
    return here;
}

/// True, since the key has been dealt with even where it leads nowhere.
bool EntrantGrid::step_to(int column)
{
    if (column != current_column())
        go_to(current_row(), column);
    return true;
}

/// Tab also stops at the check box. Behind the last entrant it leaves the list, rather than walking through its blank
/// lines.
bool EntrantGrid::handle_tab()
{
    const std::optional<TeilnehmRow> line = current();
    if (!is_editing() && line && line->name1.isEmpty() && line->name2.isEmpty())
        return focusNextPrevChild(true);

    const bool teams = form_shown_ == Form::teams;
    // Other cells leave Tab to the grid. For pairs the step goes from the table, 5, to the check
    // box, 6; for teams from the second amount, 5, to 7, past the table, which cannot be edited
    // there.
    if (current_column() != (teams ? money_column(second) : table_column))
        return false;
    // If the entry cannot be finished the cursor stays, yet the key still counts as handled, so
    // the grid does not move it either.
    if (finish_entry())
        go_to(current_row(), direction_column + (teams ? 1 : 0));
    return true;
}

void EntrantGrid::cycle_money(const Player& player)
{
    // Drops a half-typed amount first, so that it cannot compete with the one set below.
    cancel_entry();
    const std::optional<TeilnehmRow> line = current();
    // A line with neither name nor amount gets no money, while an amount left without a name can
    // still be changed.
    if (!line || ((*line.*player.name).isEmpty() && *line.*player.geld == 0))
        return;
    change_entrant(group_(), *line, [&](TeilnehmRow& stored) {
        // The next amount is worked out from the stored one and the club's settings.
        stored.*player.geld = set_tg(stored.*player.geld, form_.club().basics());
    });
}

/// Enter follows the work in hand: from the last amount to the next entrant, from a number to the one below it.
void EntrantGrid::leave_by_enter()
{
    // `names` goes first; if it reports the Enter as used, the cursor is not moved here.
    if (const Player* player = player_named_here(); player && names.enter(*current(), *player))
        return;
    // An individual event has one payer in a row, so the first amount is already the last.
    const Player& last_to_pay = form_shown_ == Form::individual ? first : second;
    if (current_column() == money_column(last_to_pay))
        go_to_free_line();
    else if (current_column() == (form_shown_ == Form::teams ? 1 : number_column))
        go_to(current_row() + 1);
    else
        move_on();
}

void EntrantGrid::clear_error_mark()
{
    const std::optional<TeilnehmRow> line = current();
    if (!line)
        return;
    // `&=` can take a mark away but not set one. For pairs a right click in `number_column` makes
    // the comparison false and clears `paar_err`; from the other columns the mark comes through
    // unchanged.
    change_entrant(group_(), *line, [this](TeilnehmRow& stored) {
        stored.table_err &= current_column() != table_column;
        stored.paar_err &= current_column() != (form_shown_ == Form::teams ? 1 : number_column);
    });
}

} // namespace kovelmar::setup
