#pragma once

#include "ui/controls.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Takes in a pair that comes after the start and, once that is a rover pair, shows its guide card.
class RoverButton : public schaltflaeche {
public:
    /// `group` tells which group the window shows just now.
    RoverButton(uni_form& form, std::function<Group&()> group);

    void refresh();

    /// After the director has closed the rover's guide card.
    Action guide_card_closed;

private:
    void press();
    void show_guide_card(const Group& group, const QString& title);

    uni_form& form_;
    std::function<Group&()> group_;
};

} // namespace kovelmar::setup
