#pragma once

#include "ui/controls.h"

namespace kovelmar::settings {

/// The controls of page 3 that talk to the hub: the search for networks, and the button that sends the Wi-Fi set-up.
class HubButtons : public QObject {
public:
    /// `take_network` gets the name that the director picks from the list.
    HubButtons(uni_form& form, std::function<void(const QString& ssid)> take_network);

    schaltflaeche cmbselectsid;
    schaltflaeche cmbtest;
    meinelistbox listsid;
    schrift status;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool hub_is_chosen();
    void scan();
    void send_login();
    void take_chosen_network();

    uni_form& form_;
    std::function<void(const QString&)> take_network_;
};

} // namespace kovelmar::settings
