/*
 * Ties the members of ClubpunkteRow to named, typed table fields and declares two index tags, so
 * that records can be ordered by player number or by tournament.
 */
#include "core/tables/clubpunkte.h"

namespace kovelmar {

using namespace xbase;

const Layout<ClubpunkteRow>& ClubpunkteRow::layout()
{
    using R = ClubpunkteRow;
    // A width counts the decimal point as well: 54.25 fills the 5, 2 of a rating.
    static const Layout<R> layout(
        {
            integer("turnier_id", &R::turnier_id),
            integer("dbv_nr", &R::dbv_nr),
            numeric("cps", &R::cps, 4),
            numeric("platz", &R::platz, 3),
            numeric("prozent", &R::prozent, 4, 1),
            numeric("partner_nr", &R::partner_nr, 6),
            date("datum", &R::datum),
            numeric("dprozsp", &R::dprozsp, 5, 2),
            numeric("dprozpa", &R::dprozpa, 5, 2),
            numeric("dprozfe", &R::dprozfe, 5, 2),
            numeric("korrproz", &R::korrproz, 5, 2),
        },
        {Tag{"dbv_nr", "dbv_nr"}, Tag{"turnier_id", "turnier_id"}});
    return layout;
}

} // namespace kovelmar
