/*
 * Runs the settings page's two exchanges with the hub. A button press first checks that the hub is
 * switched on in the basics, then sends a request and turns on the busy cursor. The answer arrives
 * later as a signal of the link, which fills the list or the status text and takes the cursor
 * back. A network picked by click or Enter goes out through the callback.
 */
#include "settings/hub_buttons.h"

#include "core/club.h"
#include "devices/hub/link.h"
#include "ui/navigator.h"

#include <QKeyEvent>

namespace kovelmar::settings {

HubButtons::HubButtons(uni_form& form, std::function<void(const QString&)> take_network)
    : cmbselectsid(form, "cmbselectsid", "...", [this] { scan(); }),
      cmbtest(form, "cmbtest", "Test", [this] { send_login(); }), listsid(form, "listsid"),
      status(form, "Edit1", {}, schrift::Look::wrapped), form_(form), take_network_(std::move(take_network))
{
    listsid.setFixedHeight(form.px(80));
    listsid.hide();
    status.hide();
    listsid.installEventFilter(this);
    status.installEventFilter(this);
    form.on(listsid, &QListWidget::itemClicked, [this] { take_chosen_network(); });

    const hub::Link& link = form.navigator().hub_link();
    // With `this` as context Qt drops the connection when this object goes, so a late answer meets
    // no dead object.
    connect(&link, &hub::Link::networks_found, this, [this](const QStringList& wifisids) {
        listsid.set_items(wifisids, form_.club().basics().ssid);
        listsid.show();
        listsid.setFocus();
        form_.unsetCursor();
    });
    connect(&link, &hub::Link::wifi_status, this, [this](const QString& text) {
        status.setText(text);
        form_.unsetCursor();
    });
}

bool HubButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &status && event->type() == QEvent::MouseButtonPress)
        status.hide();
    // Only Enter in the list is swallowed; arrow keys still reach the list, and a click on the
    // status text goes on after hiding it.
    const bool chosen =
        watched == &listsid && event->type() == QEvent::KeyPress && is_enter(static_cast<QKeyEvent*>(event)->key());
    if (chosen)
        form_.act([this] { take_chosen_network(); });
    return chosen;
}

bool HubButtons::hub_is_chosen()
{
    if (!form_.club().basics().useraspi)
        form_.dialogs().tell("Bitte aktivieren Sie unter 'Grundeinstellungen' die Option 'Externer DOZudade'");
    return form_.club().basics().useraspi;
}

void HubButtons::scan()
{
    // The cursor turns busy only when the request went out, since otherwise no answer would come
    // to reset it.
    if (hub_is_chosen() && form_.navigator().hub_link().scan_networks())
        form_.setCursor(Qt::BusyCursor);
}

void HubButtons::send_login()
{
    if (!hub_is_chosen())
        return;
    if (!form_.navigator().hub_link().send_wifi_login())
        return form_.dialogs().tell("Kovelmar-Server nicht gefunden");
    status.clear();
    status.show();
    form_.setCursor(Qt::BusyCursor);
}

void HubButtons::take_chosen_network()
{
    // With no current line, as in an empty list, the callback is skipped and the list just closes.
    if (listsid.currentItem())
        take_network_(listsid.chosen());
    listsid.hide();
}

} // namespace kovelmar::settings
