/*
 * Lists the movements with a filter and leads into the movement editor. All lines are read once
 * into `db_allmove_`; the grid shows the part of it that the filter lets through, and changes are
 * made in that store before the grid is filled again. The text of a line is also its key: the
 * filter and the enabling of the buttons go by its first letters, so a new wording in bmovement()
 * can change both.
 */
#include "settings/movement_list.h"

#include "core/club.h"
#include "core/dialogs.h"
#include "ui/layout.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QHeaderView>

namespace kovelmar::settings {
namespace {

constexpr QColor inactive{160, 160, 160};

// Mitchell is added to the list here and not read from the library, so code that asks the library
// must treat this id apart.
MovementId mitchell_entry()
{
    return {.form = Form::pairs, .typ = "M"};
}

QString bmovement(const StoredMovement& movement)
{
    const auto& [form, size, runden, typ] = movement.id;
    if (movement.id == mitchell_entry())
        return "Mitchell";
    if (form == Form::teams)
        return QString("Team: %1 Ti.; %2 Rd.; ").arg(size).arg(runden) + QString(typ).remove("AWLM ");
    const QString pattern =
        form == Form::pairs ? "Howell: %1 Tische; %2 Runden; Typ:" : "Indiv.: %1 Spieler; %2 Runden; Typ:";
    // The type is appended after arg(), so a percent sign in it is not taken for a placeholder.
    return pattern.arg(size).arg(runden) + typ;
}

} // namespace

MovementList::MovementList(uni_form& form) : QGroupBox("Movements", &form), form_(form)
{
    for (const Form kind : {Form::pairs, Form::individual, Form::teams})
        std::ranges::copy(library().list(kind), std::back_inserter(db_allmove_));
    db_allmove_.push_back({mitchell_entry()});

    grid_.set_columns({{.width = 215, .text = bmovement, .grows = true, .foreground = [](const StoredMovement& line) {
                            return line.inaktiv ? inactive : QColor();
                        }}});
    grid_.horizontalHeader()->hide();
    grid_.setShowGrid(false);
    grid_.set_row_height(18);
    grid_.on_move = [this] { show_current(); };
    grid_.set_rows(db_allmove_);
    grid_.go_to(0, 0);
    filter_.setCurrentIndex(0);
    show_current();

    setLayout(column({row({label(form, "Filter "), grow(filter_)}), grow(grid_), row({chkinaktiv_, cmbbearbeiten_}),
                      row({cmbneuleer_, cmbneukopie_})}));
}

MovementLibrary MovementList::library() const
{
    return MovementLibrary(form_.club().data());
}

std::vector<StoredMovement> MovementList::filtered() const
{
    // Two letters are enough to match an entry to its lines: "Individual" gives "In", which fits
    // "Indiv.: ...". "Alle" gives an empty start, which fits every line.
    const QString start = filter_.currentIndex() == 0 ? QString() : filter_.currentText().left(2);
    std::vector<StoredMovement> lines = db_allmove_;
    std::erase_if(lines, [&](const StoredMovement& line) { return !bmovement(line).startsWith(start); });
    return lines;
}

void MovementList::apply_filter()
{
    kind_chosen_ = true;
    // Must be read before set_rows() replaces the lines. Under "Alle" the same movement stays
    // selected; another filter may have dropped it, so the first line is taken.
    const std::optional<StoredMovement> before = grid_.current();
    const std::vector<StoredMovement> lines = filtered();
    const bool stays = before && filter_.currentIndex() == 0;
    grid_.set_rows(lines);
    grid_.go_to(stays ? static_cast<int>(std::ranges::find(lines, *before) - lines.begin()) : 0, 0);
    show_current();
}

void MovementList::show_current()
{
    const std::optional<StoredMovement> current = grid_.current();
    // With no line to go by, the filter's own name tells the kind, so an empty "Howell" list still
    // allows a new movement. A copy also needs a line to copy from.
    const QString kind = current ? bmovement(*current) : filter_.currentText();
    const bool can_be_made = kind.startsWith("Ho") || kind.startsWith("In");
    chkinaktiv_.setChecked(current && current->inaktiv);
    chkinaktiv_.setEnabled(current.has_value());
    cmbbearbeiten_.setEnabled(current.has_value());
    cmbneuleer_.setEnabled(can_be_made);
    cmbneukopie_.setEnabled(can_be_made && current);
}

void MovementList::store_flag()
{
    // value() throws without a current line; show_current() disables the check box in that case.
    const MovementId id = grid_.current().value().id;
    if (id != mitchell_entry()) {
        library().set_inactive(id, chkinaktiv_.isChecked());
        kind_chosen_ = true;
    }
    std::ranges::find(db_allmove_, id, &StoredMovement::id)->inaktiv = chkinaktiv_.isChecked();
    grid_.set_rows(filtered());
}

void MovementList::create()
{
    if (!kind_chosen_) {
        return form_.dialogs().tell(
            "Bitte stellen Sie zuerst im Filter ein,\nwelchen Art von Movement Sie erstellen wollen");
    }
    const std::optional<StoredMovement> current = grid_.current();
    // An individual movement is asked for by its own id, anything else by a default one. The
    // filter decides only when no line is selected.
    const bool individual = current ? current->id.form == Form::individual : filter_.currentText() == "Individual";
    form_.navigator().edit_movement(individual ? MovementId{.form = Form::individual, .typ = "I"} : MovementId{},
                                    false);
}

void MovementList::open_current(bool as_copy)
{
    kind_chosen_ = true;
    const MovementId id = grid_.current().value().id;
    form_.navigator().edit_movement(id, as_copy);
    // What follows is for a movement that is no longer in the library after the editor call.
    // Mitchell is not looked up there and keeps its line.
    if (id == mitchell_entry() || library().contains(id))
        return;

    const int position = grid_.current_row();
    std::erase_if(db_allmove_, [&](const StoredMovement& line) { return line.id == id; });
    grid_.set_rows(filtered());
    // The selection stays at the same place: if the last of five lines went, position 4 becomes 3.
    grid_.go_to(std::min(position, grid_.row_count() - 1), 0);
    show_current();
}

} // namespace kovelmar::settings
