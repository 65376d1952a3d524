#pragma once

#include "ui/controls.h"

namespace kovelmar {

class Group;

/// The bar `contnavi`, which leads between the entrants, the scores and the result of a group.
///
/// Its window disables the button that leads to itself and gives "Drucken" an action. A window with steps of its own
/// replaces the action of "Ergebnis" and calls `show_result` among them.
class navigation : public QWidget {
public:
    /// `group` tells which group the window shows just now.
    navigation(uni_form& form, std::function<Group&()> group);

    /// The bar's step for "Ergebnis". True when a result is showing; "Drucken" is enabled then.
    bool show_result();

    schaltflaeche cmb_teilnehmer;
    schaltflaeche cmb_spiel;
    schaltflaeche cmb_ergebnis;
    schaltflaeche cmb_drucken;

private:
    uni_form& form_;
    std::function<Group&()> group_;
};

} // namespace kovelmar
