/*
 * Builds the third page of the basic settings and reacts to its controls. The frame methods
 * arrange the controls, some made by the class's member initialisers and some on the spot. A
 * change goes through `store`, which writes the field of `basics` and then runs the registered
 * displays, `show_wifi_mode` among them, so choosing another Wi-Fi mode swaps the visible boxes
 * without a handler of its own. The hub buttons hand a chosen network back through `take_network`,
 * and the page filters the key presses of both password boxes.
 */
#include "settings/page_three.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace kovelmar::settings {
namespace {

constexpr int own_network = 2; ///< of `wifitype`

} // namespace

PageThree::PageThree(Desk& desk, Action show_command_window) : SettingsPage(desk, "basics3")
{
    set_page(column({
        label(*this, "Die folgenden Einstellungen sind nur beim Spielen mit Bridgemates oder Smartphones aktiv:"),
        sound_frame(),
        wifi_frame(),
        meinelinie(),
        maker_frame(),
        database_frame(),
        stretch,
        row({stretch, cmbfertig_}),
    }));
    // The button is built without an action, because the action arrives as a constructor argument.
    cmbcommand_.set_action(std::move(show_command_window));
    // Comes after `set_page`, which has thus measured the row with the boxes of both modes in it;
    // hiding one set needs no more room.
    keep_current([this] { show_wifi_mode(); });
    txtpassword_.installEventFilter(this);
    txtappassword_.installEventFilter(this);
}

QWidget* PageThree::sound_frame()
{
    return framed("Akustische Signale",
                  aligned({
                      sound_line("Scrambeln jetzt", "sc_sound", &BasicsRow::sc_sound),
                      sound_line("Hammelsprung jetzt", "ha_sound", &BasicsRow::ha_sound),
                      sound_line("Runde komplett fertig", "rok_sound", &BasicsRow::rok_sound),
                      sound_line("Spielzeit der Runde abgelaufen", "end_sound", &BasicsRow::end_sound),
                  }));
}

QWidget* PageThree::wifi_frame()
{
    // The boxes of both Wi-Fi modes share their rows; `show_wifi_mode` hides the set that does not
    // apply.
    return framed("WLAN für die Smartphones",
                  aligned({
                      {wifitype_},
                      {lblssid_, row({grow(txtssid_), txtapip_, hub_.cmbselectsid, stretch})},
                      {stretch, hub_.listsid},
                      {label(*this, "Passwort"),
                       row({grow(txtpassword_), grow(txtappassword_), chkshow_, stretch, hub_.cmbtest})},
                      {stretch, hub_.status},
                  }));
}

QWidget* PageThree::maker_frame()
{
    return framed("Adressen des Herstellers",
                  aligned({
                      {label(*this, "Server für Updates"), text_box("updatehost", &BasicsRow::updatehost)},
                      {label(*this, "Server für Fehlerberichte"), text_box("errorhost", &BasicsRow::errorhost)},
                      {label(*this, "Seite mit den Neuerungen"), text_box("changesurl", &BasicsRow::changesurl)},
                      {stretch, label(*this, "Wo keine Adresse steht, wird nichts gesendet und nichts abgerufen.",
                                      schrift::Look::note)},
                  }));
}

QWidget* PageThree::database_frame()
{
    const QString warning =
        "Hier können Sie unter ANLEITUNG direkt auf die Datenbank von Kovelmar zugreifen und diese verändern.";
    return framed("Direkte Manipulation der Datenbank",
                  row({grow(label(*this, warning, schrift::Look::wrapped)), cmbcommand_}));
}

std::vector<LayoutItem> PageThree::sound_line(const Caption& caption, const QString& name, Field<QString> field)
{
    // Both lambdas copy what they need, because they run long after `sound_line` has returned.
    const auto choose = [this, name, field] { choose_sound(name, field); };
    // Reads the field at the click, so it plays the path stored by then, not the one from when the
    // page was built.
    const auto play = [this, field] { club().signal((club().basics().*field).trimmed()); };
    return {label(*this, caption), row({text_box(name, field), new schaltflaeche(*this, "cmb" + name, "...", choose),
                                        new schaltflaeche(*this, "test" + name, "test", play)})};
}

void PageThree::choose_sound(const QString& name, Field<QString> field)
{
    // Without a chosen path the setting stays as it is.
    if (const auto path = dialogs().choose_file_to_open({"Akustische Signale", club().basics().*field, "Töne (*.wav)"}))
        store_path(name, field, *path);
}

// A `wifitype` of 2 shows the access point's address and password under the caption "IP". Other
// values, 0 included, show the SSID, its picker and the router's password.
void PageThree::show_wifi_mode()
{
    const bool own = club().basics().wifitype == own_network;
    txtssid_.setHidden(own);
    txtpassword_.setHidden(own);
    hub_.cmbselectsid.setHidden(own);
    txtapip_.setHidden(!own);
    txtappassword_.setHidden(!own);
    lblssid_.setText(own ? "IP" : "SSID");
    hub_.cmbtest.setText(own ? "Start" : "Test");
}

void PageThree::take_network(const QString& ssid)
{
    // This also refills the SSID box, whose display runs after the field is written.
    store(&BasicsRow::ssid, ssid);
    txtpassword_.setFocus();
}

void PageThree::reveal_passwords()
{
    for (textfeld* box : {&txtpassword_, &txtappassword_})
        box->setEchoMode(chkshow_.isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

/// The hub gets its passwords padded with blanks, so they cannot hold one.
bool PageThree::eventFilter(QObject*, QEvent* event)
{
    // True ends the event here, so the blank is not typed; other keys and events get false and
    // reach the box.
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
}

} // namespace kovelmar::settings
