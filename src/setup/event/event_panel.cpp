/*
 * Shows a group's rounds, boards, movement, scramble and skip, and passes what the director enters
 * to the functions that store it. The panel keeps no values itself: `refresh` reads them from the
 * group's row, and a number field calls it again after storing, so that a corrected value appears
 * at once. The group is asked for through `group_` on each use, because the window can change to
 * another. `showposmove` either displays a named movement or opens the chooser.
 */
#include "setup/event/event_panel.h"

#include "core/dialogs.h"
#include "setup/event/event_settings.h"
#include "setup/event/library_choice.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace kovelmar::setup {
namespace {

constexpr Input two_digits = Input::number(2);

bool is_shifted_character(const QKeyEvent& key)
{
    // The keypad flag is masked out because it says where the key is, not what is held with it.
    // Shift together with Ctrl or Alt does not match, and Shift pressed by itself has no text.
    const bool shift_alone = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    return shift_alone && !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

// The callbacks refer to members that may not be constructed yet at that point; this works because
// they are not run before the director uses the control.
EventPanel::EventPanel(uni_form& form, std::function<Group&()> group)
    : QWidget(&form), cmbextras(form, "cmbextras", "Extras", [this] { form_.navigator().show_extras(group_()); }),
      form_(form), group_(std::move(group)), txtrunden_(form, "txtrunden", two_digits, storing(txtrunden_, set_rounds)),
      boardsprorunde_(form, "boardsprorunde", two_digits, storing(boardsprorunde_, set_boards_per_round)),
      commovement_(form, "commovement", {}, [this] { choose_movement(group_(), commovement_.currentText()); }),
      cmbshowmove_(form, "cmbshowmove", {}, [this] { showposmove(commovement_.currentText()); }),
      txtscramble_(form, "txtscramble", two_digits, storing(txtscramble_, set_scramble_round)),
      txthammel_(form, "txthammel", two_digits, storing(txthammel_, set_skip_round))
{
    // The label gets its click and the boards field its warning through `eventFilter`.
    boardsprorunde_.installEventFilter(this);
    lblmovement_.installEventFilter(this);
    lblmovement_.setCursor(Qt::PointingHandCursor);
    lblmovement_.setToolTip("Ein Klick zeigt alle Movements für diese Teilnehmerzahl");
    cmbshowmove_.setIcon(eye_icon());
    cmbshowmove_.setFixedWidth(form.px(32));
    cmbshowmove_.setToolTip("Movement anzeigen");

    setLayout(aligned({
        {label(form, "Anzahl Runden"),
         row({txtrunden_, label(form, "á"), boardsprorunde_, label(form, "Boards"), stretch})},
        {lblmovement_, row({grow(commovement_), cmbshowmove_})},
        {label(form, "Scramble nach"), row({txtscramble_, lblhammnach_, txthammel_, stretch})},
    }));
    layout()->setContentsMargins({});
}

// Captures the field by reference, so it must be a member that lives as long as the panel's
// callbacks.
Action EventPanel::storing(textfeld& field, void (*store)(Group&, int))
{
    return [this, &field, store] {
        store(group_(), field.whole_number());
        refresh(); // the row has not changed if the number was corrected to what it had been
    };
}

void EventPanel::refresh()
{
    const Group& group = group_();
    const TurnierRow turnier = group.row();
    const bool editable = group.state() == RunState::not_running;

    txtrunden_.set_number(turnier.runden);
    boardsprorunde_.set_number(turnier.bpr);
    // Shows the scramble round that the present field would play, which can differ from the stored
    // one. `std::max` turns a negative value into 0 for display.
    txtscramble_.set_number(std::max(scramble_round_in_force(turnier.scram_nach, field_size(group).paarzahl), 0));
    txthammel_.set_number(std::max(turnier.hamm_nach, 0));

    QStringList movements = a_movement(group);
    // The blank entry lets the director take a movement back; team events do not get one.
    if (editable && turnier.t_form != Form::teams)
        movements.prepend({});
    commovement_.set_items(movements, turnier.movement);
    set_text_colour(lblmovement_, editable && shares_board_sets(group) ? colour::red_ink : colour::ink);

    txtrunden_.setEnabled(editable);
    boardsprorunde_.setEnabled(editable);
    commovement_.setEnabled(editable);
    show_mitchell_options(editable && has_mitchell_options(group));
    // The chooser sets rounds and movement, which must not happen once the group has started.
    if (!editable)
        close_chooser();
}

void EventPanel::show_mitchell_options(bool editable)
{
    // With a relay table there is no skip to enter, so the field disappears and its label becomes
    // the notice.
    const bool relay = has_relay_table(group_());
    txtscramble_.setEnabled(editable);
    txthammel_.setEnabled(editable);
    txthammel_.setVisible(!relay);
    lblhammnach_.setText(relay ? " Relais-Tisch!" : "Sprung nach");
    set_text_colour(lblhammnach_, relay ? colour::red_ink : colour::ink);
    set_bold(lblhammnach_, relay);
}

void EventPanel::showposmove(const QString& movement)
{
    Group& group = group_();
    if (!has_entrants(group))
        return;
    // The eye button passes the movement in the box, the label an empty string. Empty leads to the
    // chooser, as does the button while nothing is chosen, but not for teams or a group that has
    // started.
    if (!movement.isEmpty()) {
        const QString typ = is_mitchell(movement) ? "M" : movement.trimmed();
        form_.navigator().show_movement(group, {group.form(), field_size(group).library_size, group.g_runden(), typ},
                                        {});
    } else if (group.form() != Form::teams && group.state() == RunState::not_running) {
        omovements_.open(group);
    }
}

bool EventPanel::eventFilter(QObject* watched, QEvent* event)
{
    // `finish_entry` comes first so that a number still being typed is stored before the chooser
    // lists movements; if it fails, the click does nothing.
    if (watched == &lblmovement_ && event->type() == QEvent::MouseButtonPress && form_.finish_entry())
        form_.act([this] { showposmove({}); });
    if (watched == &boardsprorunde_ && event->type() == QEvent::KeyPress &&
        is_shifted_character(static_cast<QKeyEvent&>(*event))) {
        form_.dialogs().tell(
            "Es sind nur Zahlen erlaubt. Haben Sie die Feststelltaste (Shift/Umschalt/CapsLock) aktiviert?");
    }
    // Events are watched, not consumed: the label and the field still receive them, even after the
    // warning.
    return false;
}

} // namespace kovelmar::setup
