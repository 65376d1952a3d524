#pragma once

#include "core/movement_library.h"
#include "ui/controls.h"
#include "ui/grid.h"

#include <QGroupBox>

namespace kovelmar::settings {

/// The frame "Movements" of page 1: the library as it was when the page opened, and the ways into the editor.
class MovementList : public QGroupBox {
public:
    explicit MovementList(uni_form& form);

private:
    MovementLibrary library() const;
    std::vector<StoredMovement> filtered() const;
    void apply_filter();
    void show_current();
    void store_flag();
    void create();
    void open_current(bool as_copy);

    uni_form& form_;
    std::vector<StoredMovement> db_allmove_;
    bool kind_chosen_ = false; ///< The director has shown which kind of movement he has in mind.

    meinecombobox filter_{
        form_, "Combo1", {"Alle", "Howell", "Individual", "Mitchell", "Team"}, [this] { apply_filter(); }};
    Grid<StoredMovement> grid_{form_, "Grid1"};
    meinecheckbox chkinaktiv_{form_, "chkinaktiv", "inaktiv", [this] { store_flag(); }};
    schaltflaeche cmbneuleer_{form_, "cmbneuleer", "neu leer", [this] { create(); }};
    schaltflaeche cmbbearbeiten_{form_, "cmbbearbeiten", "bearbeiten", [this] { open_current(false); }};
    schaltflaeche cmbneukopie_{form_, "cmbneukopie", "neu aus Kopie", [this] { open_current(true); }};
};

} // namespace kovelmar::settings
