/*
 * Ties a ranking line to its table fields and keeps the percentage twice, short and long.
 */
#include "core/tables/ergebnis.h"

namespace kovelmar {

using namespace xbase;

const Layout<ErgebnisRow>& ErgebnisRow::layout()
{
    using R = ErgebnisRow;
    // With one decimal, 54.21 and 54.24 both become 54.2 in prozent; prozlang, with eight, still
    // tells them apart for the ranking.
    static const Layout<R> layout({
        numeric("platz", &R::platz, 3),
        integer("paarnr", &R::paarnr),
        character("paar", &R::paar, 83),
        numeric("prozent", &R::prozent, 6, 1),
        numeric("punkte", &R::punkte, 12, 5),
        integer("runden", &R::runden),
        numeric("cps", &R::cps, 3),
        integer("dbv_nr_s1", &R::dbv_nr_s1),
        integer("dbv_nr_s2", &R::dbv_nr_s2),
        integer("zahl", &R::zahl),
        character("gruppe", &R::gruppe, 1),
        numeric("prozlang", &R::prozlang, 14, 8),
    });
    return layout;
}

} // namespace kovelmar
