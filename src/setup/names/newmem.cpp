/*
 * Fills the player dialog from a proposal and, on saving, either adds a player or corrects the
 * record found under the old name. The constructor presets the task by comparing the two names,
 * the director can change it, and corrects() settles it anew when he saves or deletes. The result
 * is left in saved_, which stays empty after a cancel or a deletion.
 */
#include "setup/names/newmem.h"

#include "core/dialogs.h"
#include "setup/names/first_names.h"
#include "setup/names/player_names.h"
#include "setup/names/player_records.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace kovelmar::setup {
namespace {

// The values follow the order of the choices in optwastun_, counted from 1.
enum Task { new_entry = 1, correction = 2 };

/// By the values of `optanrede`.
QStringList salutations()
{
    return {"", frau, herr};
}

} // namespace

newmem::newmem(Desk& desk, Tournament& tournament, const SpielerRow& player, const QString& old_name)
    : uni_form(desk, "newmem", "Kovelmar - Spieler"), tournament_(tournament), old_name_(old_name)
{
    txtname_.set_text(player.name);
    // An unknown salutation gives the index -1, which is raised to 0, the value for no choice.
    optanrede_.set_value(std::max<int>(static_cast<int>(salutations().indexOf(player.anrede)), 0));
    txtdbv_nr_.set_number(player.dbv_nr);
    chksammler_.setChecked(player.sammler);
    optstatus_.set_value(static_cast<int>(std::max(player.status, Membership::first_member)));
    const bool same_person = sound_alike(player.name, old_name);
    optwastun_.set_value(same_person ? correction : new_entry);
    // Set once from the names. If the task is switched to a new entry later, the button stays
    // available, but remove() then does nothing.
    cmbdelete_.set_available(same_person);
    cmbdelete_.installEventFilter(this);

    set_content(column({
        aligned({
            {label(*this, "Name, Vorname"), txtname_},
            {stretch, label(*this, "zum Beispiel: Berg, Dr. Anna von", schrift::Look::note)},
            {label(*this, "Anrede"), row({optanrede_, stretch})},
            {label(*this, "DBV-Nummer"), row({txtdbv_nr_, chksammler_, stretch})},
            {stretch, row({optstatus_, stretch})},
            {label(*this, "Was tun?"), row({optwastun_, stretch})},
        }),
        meinelinie(),
        row({cmbsave_, cmbcancel_, stretch, cmbdelete_}),
    }));
    set_default_button(cmbsave_);
    set_cancel_button(cmbcancel_);
    stay_on_top();
}

bool newmem::eventFilter(QObject* watched, QEvent* event)
{
    // A hurried Enter must not delete anybody.
    if (watched == &cmbdelete_ && event->type() == QEvent::KeyPress && is_enter(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return uni_form::eventFilter(watched, event);
}

// Carries just the fields shown in the dialog. Points, days and record number are not filled in,
// so a caller can rely on no more than these five.
SpielerRow newmem::entered() const
{
    return {.name = txtname_.text().trimmed(),
            .dbv_nr = txtdbv_nr_.whole_number(),
            .anrede = salutations().at(optanrede_.value()),
            .sammler = chksammler_.isChecked(),
            .status = static_cast<Membership>(optstatus_.value())};
}

// Without an old name that identifies a player there is no record to correct, so saving adds one
// even if a correction was chosen.
bool newmem::corrects() const
{
    return optwastun_.value() == correction && identifies_player(old_name_);
}

void newmem::save()
{
    const SpielerRow player = entered();
    if (player.name.isEmpty()) {
        dialogs().tell("Bitte geben Sie einen Namen ein.");
        txtname_.setFocus();
        return;
    }
    // A correction that fails leaves the dialog open with its entries, and saved_ untouched.
    if (!corrects())
        add_player(tournament_, player);
    else if (!correct_player(tournament_, old_name_, player))
        return;
    saved_ = player;
    close();
}

// The record is looked for under the old name, not under what now stands in the name field. The
// dialog closes only if the deletion went through.
void newmem::remove()
{
    if (corrects() && delete_player(tournament_, old_name_, entered()))
        close();
}

} // namespace kovelmar::setup
