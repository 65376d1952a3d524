#pragma once

#include "ui/controls.h"

namespace kovelmar::settings {

/// The button "Update". While the update runs it is its own progress bar, and Esc cancels the download.
class UpdateButton : public schaltflaeche {
public:
    /// `on_ready` runs when new files wait for the updater.
    UpdateButton(uni_form& form, Action on_ready);

private:
    void run_update();
    void show_running(bool running);
    bool GiveFeedback(double fraction);

    uni_form& form_;
    Action on_ready_;
    QWidget shpthermo_{this};
    schrift lblthermo_;
    bool cancelled_ = false;
};

} // namespace kovelmar::settings
