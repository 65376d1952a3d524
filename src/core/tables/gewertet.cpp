/*
 * Ties a scored result to the fields of a note, in an order whose beginning an older, shorter note
 * shares.
 */
#include "core/tables/gewertet.h"

namespace kovelmar {

using namespace xbase;

const Layout<GewertetRow>& GewertetRow::layout()
{
    using R = GewertetRow;
    // The first five fields, turnierid to resval_ns, are those that fields_before counts. Their
    // order and number must stay, so a new field belongs after them.
    static const Layout<R> layout({
        integer("turnierid", &R::turnierid),
        integer("section", &R::section),
        integer("id", &R::id),
        integer("board", &R::board),
        integer("resval_ns", &R::resval_ns),
        integer("resval_ew", &R::resval_ew),
        integer("scoregrupp", &R::scoregrupp),
        logical("falsch", &R::falsch),
        character("status", &R::status, 2),
        integer("pairns", &R::pairns),
        integer("pairew", &R::pairew),
        integer("n", &R::n),
        integer("e", &R::e),
        integer("s", &R::s),
        integer("w", &R::w),
        character("rem_ns", &R::rem_ns, 5),
        character("rem_ew", &R::rem_ew, 5),
        character("rem_s", &R::rem_s, 5),
        character("rem_w", &R::rem_w, 5),
    });
    return layout;
}

} // namespace kovelmar
