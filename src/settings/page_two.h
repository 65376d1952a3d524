#pragma once

#include "settings/settings_page.h"

namespace kovelmar::settings {

/// The window `basics2`: round times, the defaults of a new tournament, the Bridgemates' options and the layouts.
class PageTwo : public SettingsPage {
public:
    PageTwo(Desk& desk, Action show_page_three);

private:
    QWidget* time_frame();
    QWidget* defaults_frame();
    QWidget* bridgemate_frame();
    QWidget* entry_frame();

    void refuse_extra_board_set();

    meinecheckbox extrabs_{*this, "extrabs", "Sandkasten mit Extraboardsatz", [this] { refuse_extra_board_set(); }};
    schaltflaeche cmbformular_;
    schaltflaeche cmbseite3_;
    schaltflaeche cmbfertig_{*this, "cmbfertig", "Fertig", [this] { close(); }};
};

} // namespace kovelmar::settings
