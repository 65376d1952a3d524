#pragma once

#include "setup/newcomers/rover_button.h"

namespace kovelmar {
class Group;
class TableDevice;
} // namespace kovelmar

namespace kovelmar::setup {

/// The buttons of the entrants window that start, resume and restart the shown group.
class StartPanel : public QWidget {
public:
    /// `group` tells which group the window shows just now.
    StartPanel(uni_form& form, std::function<Group&()> group);

    /// Gives the buttons the captions and the state that fit the group and its play window.
    void refresh();
    RoverButton& rover_button() { return cmbrover_; }

    /// What the start button does once play has ended.
    Action show_result;
    /// Run before each attempt to start or resume, and after one that has succeeded.
    Action before_start;
    Action after_start;

private:
    void press_start();
    void press_restart();
    TableDevice* server_to_restart() const;

    uni_form& form_;
    std::function<Group&()> group_;

    schaltflaeche cmbstart_{form_, "cmbstart", "Starten", [this] { press_start(); }};
    schaltflaeche cmbneustart_{form_, "cmbneustart", "Neustart Gruppe A", [this] { press_restart(); }};
    RoverButton cmbrover_{form_, group_};
};

} // namespace kovelmar::setup
