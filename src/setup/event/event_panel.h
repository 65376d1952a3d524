#pragma once

#include "setup/event/showmovements.h"
#include "ui/textfeld.h"

namespace kovelmar::setup {

/// The controls of the entrants window that say what the shown group will play: rounds, boards and movement.
class EventPanel : public QWidget {
public:
    /// `group` tells which group the window shows just now.
    EventPanel(uni_form& form, std::function<Group&()> group);

    /// Shows what is stored for the group, locked once it has started.
    void refresh();
    /// For when the chooser's list no longer holds: the field, the form or the shown group has changed.
    void close_chooser() { omovements_.dismiss(); }

    schaltflaeche cmbextras;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Action storing(textfeld& field, void (*store)(Group&, int));
    void show_mitchell_options(bool editable);
    void showposmove(const QString& movement);

    uni_form& form_;
    std::function<Group&()> group_;

    textfeld txtrunden_;
    textfeld boardsprorunde_;
    schrift lblmovement_{form_, "lblmovement", "Movement"};
    meinecombobox commovement_;
    schaltflaeche cmbshowmove_;
    textfeld txtscramble_;
    schrift lblhammnach_{form_, "lblhammnach"};
    textfeld txthammel_;
    showmovements omovements_{form_};
};

} // namespace kovelmar::setup
