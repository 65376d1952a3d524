#pragma once

#include "setup/shown_group.h"
#include "ui/controls.h"

namespace kovelmar {
class Session;
}

namespace kovelmar::setup {

/// Chooses the group and the session that the entrants window shows, and adds further ones. A right click on the
/// groups removes the last of them while it is empty.
///
/// A choice may close play windows, so the arrow keys only move the focus; Space or Enter chooses.
class Selectors : public QWidget {
public:
    Selectors(uni_form& form, ShownGroup& group, std::function<void(Group&)> show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    void offer(meineoptiongroup& selector, std::vector<Caption> existing, bool may_add, int chosen);
    /// Runs a selector's handler, after which the selectors show what has come of it.
    Action choosing(void (Selectors::*handler)());

    void choose_group();
    void switch_to(Group& target);
    void add_and_show_group();
    void remove_last_group();

    void choose_session();
    void leave_session();

    uni_form& form_;
    ShownGroup& group_;
    std::function<void(Group&)> show_;
    meineoptiongroup optgruppe_{form_, "Optgruppe", {}, choosing(&Selectors::choose_group)};
    meineoptiongroup optdurchgang_{form_, "Optdurchgang", {}, choosing(&Selectors::choose_session)};
};

} // namespace kovelmar::setup
