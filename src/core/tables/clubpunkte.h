#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// What one player earned in one `turnier` row.
struct ClubpunkteRow : xbase::Row {
    int turnier_id = 0;
    int dbv_nr = 0;
    int cps = 0;
    int platz = 0;
    double prozent = 0;
    int partner_nr = 0; ///< -1 for a team player.
    QDate datum;
    double dprozsp = 0; ///< The player's rating after this tournament.
    double dprozpa = 0; ///< The rating of the pair or team.
    double dprozfe = 0; ///< The rating of the field.
    double korrproz = 0;

    bool operator==(const ClubpunkteRow&) const = default;
    static const xbase::Layout<ClubpunkteRow>& layout();
};

} // namespace kovelmar
