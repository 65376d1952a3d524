/*
 * Connects the name cells of the entrant grid with two lists, of players and of partnerships, that
 * narrow while a name is typed. Typed names, Enter and picks from the lists each go through a
 * NameEntry from entry_for(), which returns a NextCell, and go_on() moves the cursor accordingly.
 * The lists hold pointers to records kept by lists_, so a record is copied before anything that
 * may update them. nameinput() runs after each of these steps to bring the lists in line with the
 * current cell.
 */
#include "setup/names/name_cells.h"

#include "devices/bridgemate/link.h"
#include "setup/names/newmem.h"
#include "setup/names/player_records.h"
#include "tournament/tournament.h"
#include "ui/layout.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QGuiApplication>

namespace kovelmar::setup {
namespace {

constexpr QColor unique_match{0, 255, 0};
// The column with the names in the partnership list; the one before it holds the marks for
// deletion.
constexpr int pname_column = 1;

} // namespace

NameCells::NameCells(uni_form& form, ShownGroup& group, EntrantGrid& grid)
    : QWidget(&form), form_(form), group_(group), grid_(grid)
{
    set_up_player_list();
    set_up_partnership_list();
    for (meingrid* list : std::initializer_list<meingrid*>{&gridname_, &gridpaarung_}) {
        // With focus by Tab only, a click on a list does not take the focus from the name cell, so
        // the entry there is still open when the pick is handled.
        list->setFocusPolicy(Qt::TabFocus);
        list->set_row_height(19);
        list->set_visible_rows(4);
        list->mark_current_row({});
    }
    setLayout(column({grow(gridname_), grow(gridpaarung_)}));
    layout()->setContentsMargins({});

    connect_grid();
    form.on(group, &ShownGroup::changed, [this] { reload(); });
    // Marked partnerships are deleted only when the form closes; until then a second press takes
    // the mark back.
    connect(&form, &uni_form::closing, this,
            [this] { form_.act([this] { lists_.forget_marked(group_().tournament().paarung()); }); });
}

void NameCells::set_up_player_list()
{
    gridname_.set_columns({
        {.header = "Name     (klick=refresh)",
         .width = 150,
         .text = &SpielerRow::name,
         .grows = true,
         .background = [this](const SpielerRow*) { return is_unique_ ? unique_match : QColor(); },
         .header_click = [this] { reload(); }},
        {.header = "DBV-Nr.", .width = 55, .text = number_or_blank(&SpielerRow::dbv_nr), .align = Qt::AlignRight},
    });
    gridname_.on_click = gridname_.on_enter = [this] { pick_player(); };
    gridname_.on_right_click = [this] {
        if (const auto picked = gridname_.current()) {
            // Copied because the dialog may change the player records, and the pointer in the list
            // would not survive an update.
            const SpielerRow player = **picked;
            open_newmem(player, player.name);
            reload();
        }
    };
}

void NameCells::set_up_partnership_list()
{
    gridpaarung_.set_columns({
        {.header = "X",
         .width = 24,
         .tip = "Diese Paarung beim Schließen des Fensters löschen",
         .press =
             [this](const Partnership* pair) {
                 lists_.toggle_mark(*pair);
                 gridpaarung_.viewport()->update();
             },
         .checked = [this](const Partnership* pair) { return lists_.is_marked(*pair); }},
        {.header = "Paarung           (klick=refresh)",
         .width = 180,
         .text = &Partnership::pname,
         .grows = true,
         .header_click = [this] { reload(); }},
    });
    gridpaarung_.on_click = gridpaarung_.on_enter = [this] { pick_partnership(); };
}

void NameCells::connect_grid()
{
    // The store callback runs with the text just typed and counts as Enter only if Return ended
    // the entry. The enter callback hands in the name that the cell already holds, as if it had
    // been typed again.
    grid_.names = {
        .store = [this](const TeilnehmRow& line, NameField field,
                        const QString& typed) { takeone(line, field, typed, grid_.leaving_key() == Qt::Key_Return); },
        .enter = [this](const TeilnehmRow& line,
                        NameField field) { return takeone(line, field, line.*field.name, true); },
        .typed =
            [this] {
                nameinput();
                form_.act(on_typing);
            },
        .right_click =
            [this](const TeilnehmRow& line, NameField field) {
                entry_for(line).correct_record(field);
                reload();
            },
    };
    // A plain click only selects. Together with Shift, Ctrl or Alt, a click on a name cell toggles
    // the mark for moving the entrant to another group.
    grid_.on_click = [this] {
        const auto marking = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (grid_.player_named_here() && QGuiApplication::keyboardModifiers().testAnyFlags(marking))
            entry_for(*grid_.current()).toggle_move_mark();
    };
    form_.on(*grid_.selectionModel(), &QItemSelectionModel::currentChanged, [this] { nameinput(); });
}

void NameCells::reload()
{
    Tournament& tournament = group_().tournament();
    // The tables are repaired only when the tournament uses another player table than at the last
    // reload. This comes before the update, so that the lists are read from repaired tables.
    if (std::exchange(spielertab_, tournament.spielertab()) != spielertab_)
        repair_player_tables(tournament);
    lists_.update(group_().session());
    nameinput();
}

/// Narrows both lists to the text of the current name cell.
void NameCells::nameinput()
{
    // Outside a name cell field is null, and the lists are asked for with an empty text. The
    // stored name is passed along only during an entry, when it can differ from the typed text.
    const NameField* field = grid_.player_named_here();
    const bool typing = field && grid_.is_editing();
    Offer offer =
        lists_.offer(field ? grid_.typed_text() : QString(), typing ? *grid_.current().*field->name : QString());
    // Set before the rows, whose background callback reads it. Without an open entry nothing turns
    // green, even if a single player is left.
    is_unique_ = typing && offer.is_unique;
    gridname_.set_rows(std::move(offer.players));
    gridpaarung_.set_rows(std::move(offer.partnerships));
    gridname_.go_to(0, 0);
    gridpaarung_.go_to(0, pname_column);

    // Once the group has started, the partnerships stay hidden and the player list appears only
    // while a name is being typed. An individual never shows partnerships.
    const bool before_start = group_().state() == RunState::not_running;
    gridpaarung_.setVisible(before_start && group_().form() != Form::individual);
    setVisible(before_start || typing);
}

NameEntry NameCells::entry_for(const TeilnehmRow& line)
{
    NameEntry entry(group_(), line, lists_, std::bind_front(&NameCells::open_newmem, this));
    // The callback takes the id by value, since it does not depend on the line that way. It
    // reports the player to the Bridgemate link first and then calls the form's own hook, if one
    // is set.
    entry.on_late_player = [this, id = line.id](NameField field) {
        using bridgemate::Player;
        form_.navigator().bridgemate_link().addplayer(group_(), id, field.is_first() ? Player::first : Player::second);
        if (on_late_player)
            on_late_player();
    };
    return entry;
}

std::optional<SpielerRow> NameCells::open_newmem(const SpielerRow& player, const QString& old_name)
{
    newmem dialog(form_.desk(), group_().tournament(), player, old_name);
    dialog.run_modal();
    // The form becomes the active window again after the modal dialog. The result is empty if
    // nothing was saved.
    form_.activateWindow();
    return dialog.saved();
}

/// False when the key that left the cell is still to make its usual move.
bool NameCells::takeone(const TeilnehmRow& line, NameField field, const QString& typed, bool by_enter)
{
    const NextCell next = entry_for(line).takeone(field, typed, by_enter);
    go_on(next);
    // The cursor is back on the cell by now, and the entry is opened again with the typed text so
    // that it is not lost.
    if (next == NextCell::undecided)
        grid_.start_entry(typed);
    nameinput();
    return next != NextCell::usual;
}

void NameCells::pick_player()
{
    const auto picked = gridname_.current();
    const auto line = grid_.current();
    if (!picked || !line)
        return;
    const SpielerRow player = **picked; // taking him can update the lists
    const NameField* field = grid_.player_named_here();
    // With the cursor outside the name cells, the player goes to the first empty name of an
    // incomplete line. If line->name1 is filled, that is the second name; a complete line is left
    // alone.
    if (!field && !line->is_complete(group_().form()))
        field = line->name1.isEmpty() ? &first_name_field : &second_name_field;
    // In an individual a line has only one player, so a pick for the second name is ignored.
    if (!field || (!field->is_first() && group_().form() == Form::individual))
        return;

    // The half-typed text only served to narrow the list. It is dropped before the cell is left,
    // so that it is not stored as a name in place of the picked player.
    if (grid_.player_named_here())
        grid_.cancel_entry();
    grid_.setFocus();
    go_on(entry_for(*line).take_player(*field, player));
    nameinput();
}

void NameCells::pick_partnership()
{
    const auto picked = gridpaarung_.current();
    const auto line = grid_.current();
    if (!picked || !line)
        return;
    // Copied for the same reason as a picked player. A pair needs no choice of field, because it
    // is taken for the line as a whole.
    const Partnership pair = **picked;
    if (grid_.player_named_here())
        grid_.cancel_entry();
    grid_.setFocus();
    go_on(entry_for(*line).take_pair(pair));
    nameinput();
}

void NameCells::go_on(NextCell next)
{
    // The row is that of the current line, so every target except the free line stays on it. For
    // usual the cursor is not touched, and takeone() returns false to let the key make its own
    // move.
    const int row = grid_.current_row();
    switch (next) {
    case NextCell::usual:
        return;
    case NextCell::same:
    case NextCell::undecided:
        return grid_.go_to(row);
    case NextCell::name2:
        return grid_.go_to(row, grid_.name_column(second_name_field));
    case NextCell::geld1:
        return grid_.go_to(row, grid_.money_column(first_name_field));
    case NextCell::free_line:
        return grid_.go_to_free_line();
    }
}

} // namespace kovelmar::setup
