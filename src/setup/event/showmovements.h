#pragma once

#include "core/movement_library.h"
#include "ui/controls.h"
#include "ui/grid.h"

#include <QFrame>
#include <QPointer>

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// The movement chooser, a panel that lies over the entrants window. A click on a line or Enter takes that movement.
class showmovements : public QFrame {
public:
    explicit showmovements(uni_form& form);

    /// Lists what the library has for the group's field. Stays hidden, after a message, when that is nothing.
    void open(Group& group);
    /// Hides the chooser and gives the focus back to where it came from.
    void dismiss();

private:
    std::vector<GridColumn<StoredMovement>> columns();
    void select(const StoredMovement& movement);
    void select_current();

    uni_form& form_;
    Group* group_ = nullptr;
    int size_ = 0; ///< of the field that the list was made for
    QPointer<QWidget> earlier_focus_;

    schrift lbltische_{form_, "lbltische", {}, schrift::Look::strong};
    schrift lblart_{form_, "lblart", {}, schrift::Look::strong};
    schaltflaeche cmbclose_{form_, "cmbclose", "X", [this] { dismiss(); }};
    Grid<StoredMovement> gridmovements_{form_, "gridmovements"};
};

} // namespace kovelmar::setup
