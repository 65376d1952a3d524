#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// What a player is to the club, with the numbers that `status` stores.
enum class Membership { unknown = 0, first_member = 1, second_member = 2, guest = 3 };

/// A player, in the table "spgr_<name>" of a player group.
struct SpielerRow : xbase::Row {
    QString name;          ///< "Surname, given names"
    int dbv_nr = 0;        ///< The member number; 0 for none.
    QString anrede;        ///< "Frau" or "Herr".
    bool gewaehlt = false; ///< Is among the entrants of the open tournament.
    bool sammler = false;  ///< Collects club points.
    Membership status = Membership::unknown;
    int cps = 0;
    int tage = 0; ///< The number of his club-point records.
    int turniere = 0;
    int turnierewe = 0;
    double dprozsp = 0; ///< His rating.

    bool operator==(const SpielerRow&) const = default;
    static const xbase::Layout<SpielerRow>& layout();
};

} // namespace kovelmar
