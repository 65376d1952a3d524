#pragma once

#include "setup/groups/movetn.h"
#include "ui/controls.h"
#include "ui/textfeld.h"

#include <optional>

namespace kovelmar::setup {

/// Asks whether a new group is to take over a part of the field, chosen by club-point rating.
class newgroup : public uni_form {
public:
    struct Order {
        int movepaar = 0; ///< Pairs, teams or single players.
        RatingEnd moveoption = RatingEnd::lowest;
    };

    newgroup(Desk& desk, const Group& shown, const QString& new_letter);

    /// Nothing when no group is to be made.
    std::optional<Order> ask();

private:
    void answer(int movepaar);

    std::optional<Order> order_;
    textfeld txttransfer_{*this, "txttransfer", Input::number(3)};
    meineoptiongroup optmove_{*this, "optmove", {"Niedrigsten CP-Wertung", "Höchsten CP-Wertung"}, {}, Qt::Vertical};
    schaltflaeche cmbmove_{*this, "cmbmove", "Gruppe erstellen und Spieler verschieben",
                           [this] { answer(txttransfer_.whole_number()); }};
    schaltflaeche cmbcreate_{*this, "cmbcreate", "Gruppe nur erstellen", [this] { answer(0); }};
    schaltflaeche cmbcancel_{*this, "cmbcancel", "Abbruch", [this] { close(); }};
};

} // namespace kovelmar::setup
