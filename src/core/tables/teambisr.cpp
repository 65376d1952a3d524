/*
 * Ties the members of a row to the columns of its table by name, type and width. The layout is a
 * static local, so the first call builds it and later calls return a reference to the same object.
 */
#include "core/tables/teambisr.h"

namespace kovelmar {

using namespace xbase;

const Layout<TeambisrRow>& TeambisrRow::layout()
{
    using R = TeambisrRow;
    // Widths count characters: a `numeric` of 6 holds 999999 at most, less than an int can.
    static const Layout<R> layout({
        numeric("id", &R::id, 11),
        numeric("section", &R::section, 6),
        numeric("table", &R::table, 6),
        numeric("round", &R::round, 6),
        numeric("board", &R::board, 6),
        numeric("pairns", &R::pairns, 6),
        numeric("pairew", &R::pairew, 6),
        numeric("declarer", &R::declarer, 6),
        character("ns_ew", &R::ns_ew, 2),
        character("contract", &R::contract, 10),
        character("result", &R::result, 10),
        character("leadcard", &R::leadcard, 10),
        character("remarks", &R::remarks, 254),
        datetime("datelog", &R::datelog),
        datetime("timelog", &R::timelog),
        logical("processed", &R::processed),
        logical("erased", &R::erased),
    });
    return layout;
}

} // namespace kovelmar
