/*
 * Shows the library's movements for a group's field in a panel over the form and passes the chosen
 * one to selectmovement. open() has to come first: it sets group_ and size_, which the column
 * callbacks and select() read later. A click, Enter and the callback of the preview all end in
 * select(), which closes the panel only when selectmovement returns true.
 */
#include "setup/event/showmovements.h"

#include "setup/event/library_choice.h"
#include "tournament/field.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace kovelmar::setup {
namespace {

constexpr QPoint design_position{300, 150};
constexpr QColor deactivated_ink{160, 160, 160};

QColor ink_of(const StoredMovement& movement)
{
    return movement.inaktiv ? deactivated_ink : QColor(Qt::black);
}

TextLook look_of(const StoredMovement& movement)
{
    return movement.inaktiv ? TextLook::plain : TextLook::bold;
}

} // namespace

showmovements::showmovements(uni_form& form) : QFrame(&form), form_(form)
{
    setObjectName("omovements");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    cmbclose_.setFixedWidth(form.px(26));
    gridmovements_.set_columns(columns());
    gridmovements_.set_visible_rows(8);
    gridmovements_.on_click = gridmovements_.on_enter = [this] { select_current(); };
    gridmovements_.on_key = [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Escape)
            return false;
        dismiss();
        return true;
    };
    setLayout(column({row({column({lbltische_, lblart_}), stretch, cmbclose_}), grow(gridmovements_)}));
    hide();
}

std::vector<GridColumn<StoredMovement>> showmovements::columns()
{
    // The columns are built once, in the constructor, before a group is known. Their callbacks
    // therefore capture this and read size_ and group_ when they run, so a later open() for
    // another field colours the "Runden" cells by its own size.
    return {
        {.header = "Runden",
         .text = number_text([](const StoredMovement& line) { return line.id.runden; }),
         .align = Qt::AlignHCenter,
         .background = [this](const StoredMovement& line) { return line.id.size > size_ ? colour::yellow : QColor(); },
         .foreground = ink_of,
         .look = look_of},
        {.header = "Typ",
         .text = [](const StoredMovement& line) { return line.id.typ; },
         .align = Qt::AlignHCenter,
         .grows = true,
         .foreground = ink_of,
         .look = look_of},
        {.header = "Vorschau",
         .width = 70,
         .press =
             [this](const StoredMovement& line) {
                 // The preview can outlive the panel, hence the QPointer, and the rows may have
                 // been replaced by then, hence the copy of the line.
                 form_.navigator().show_movement(*group_, line.id, [chooser = QPointer(this), line] {
                     if (chooser)
                         chooser->select(line);
                 });
             },
         .icon = eye_icon()},
    };
}

void showmovements::open(Group& group)
{
    // A panel that is still open gives its focus back first. Otherwise earlier_focus_ would be set
    // to a widget inside the panel itself.
    dismiss();
    std::vector<StoredMovement> movements = cu_movtemp(group);
    if (movements.empty())
        return;

    const FieldSize size = field_size(group);
    const bool individual = group.form() == Form::individual;
    group_ = &group;
    size_ = size.library_size;
    // In an individual each entrant is one player, four to a table: 24 entrants make 6 tables.
    lbltische_.setText(QString("Für %1 Tische gibt es folgende").arg(individual ? size.entrants / 4 : size.tischzahl));
    lblart_.setText(individual ? "Individual-Movements:" : "Howell-Movements im Programm:");
    gridmovements_.set_rows(std::move(movements));
    gridmovements_.go_to(0, 0);

    earlier_focus_ = form_.focusWidget();
    adjustSize();
    move(design_position * form_.ff());
    show();
    raise();
    gridmovements_.setFocus();
}

void showmovements::dismiss()
{
    // The focus goes back only if it is still inside the panel, so a widget that the user has
    // moved to since keeps it. This has to come before hide(), which takes the focus away from the
    // panel.
    if (earlier_focus_ && isAncestorOf(form_.focusWidget()))
        earlier_focus_->setFocus();
    hide();
}

void showmovements::select(const StoredMovement& movement)
{
    // The preview's callback can arrive after the panel was closed; it then has no effect.
    if (!isHidden() && selectmovement(*group_, movement))
        dismiss();
}

void showmovements::select_current()
{
    if (const auto movement = gridmovements_.current())
        select(*movement);
}

} // namespace kovelmar::setup
