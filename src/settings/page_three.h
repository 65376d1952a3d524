/*
 * Declares the page's controls together with the bindings that tie them to `basics`. The
 * initialisers run before the constructor's body, which can therefore lay out finished controls.
 * Those held by reference are owned by `SettingsPage`, the others by this class.
 */
#pragma once

#include "settings/hub_buttons.h"
#include "settings/settings_page.h"
#include "ui/layout.h"

namespace kovelmar::settings {

/// The window `basics3`: the sounds, the hub's Wi-Fi, the maker's addresses and the way to the command window.
class PageThree : public SettingsPage {
public:
    PageThree(Desk& desk, Action show_command_window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int longest_wifi_text = 30;

    QWidget* sound_frame();
    QWidget* wifi_frame();
    QWidget* maker_frame();
    QWidget* database_frame();

    std::vector<LayoutItem> sound_line(const Caption& caption, const QString& name, Field<QString> field);
    void choose_sound(const QString& name, Field<QString> field);
    void show_wifi_mode();
    void take_network(const QString& ssid);
    void reveal_passwords();

    // Options count from 1 in the order of the captions, so the access point is stored as 2.
    meineoptiongroup& wifitype_ =
        options("wifitype", &BasicsRow::wifitype,
                {"Heim WLAN benutzen (mit Router verbinden)", "Eigenes WLAN aufspannen (Access Point)"});
    // This caption gives way to "IP" or "SSID" as soon as the constructor runs `show_wifi_mode`.
    schrift lblssid_{*this, "lblssid", "Netzwerk"};
    textfeld& txtssid_ = text_box("txtssid", &BasicsRow::ssid, longest_wifi_text);
    textfeld& txtpassword_ = secret_box("txtpassword", &BasicsRow::wifipw, longest_wifi_text);
    // The length is given because the default would look up a field called like the box,
    // "txtapip", while the field is "apip".
    textfeld& txtapip_ = text_box("txtapip", &BasicsRow::apip, width_of("apip"));
    textfeld& txtappassword_ = secret_box("txtappassword", &BasicsRow::appassword, longest_wifi_text);
    meinecheckbox chkshow_{*this, "chkshow", "Show", [this] { reveal_passwords(); }};
    HubButtons hub_{*this, [this](const QString& ssid) { take_network(ssid); }};
    schaltflaeche cmbcommand_{*this, "cmbcommand", "Befehlsfenster öffnen"};
    schaltflaeche cmbfertig_{*this, "cmbfertig", "Fertig", [this] { close(); }};
};

} // namespace kovelmar::settings
