/*
 * Ties a played board to its table fields and picks those that a table has in a given form of
 * event. One layout describes the row for every form; the schema is what differs.
 */
#include "core/tables/results.h"

namespace kovelmar {

using namespace xbase;

const Layout<ResultRow>& ResultRow::layout()
{
    using R = ResultRow;
    // The fields that belong to an individual alone stand last, so the 24 before them keep their
    // order when the rest is left out.
    static const Layout<R> layout({
        integer("id", &R::id),
        integer("section", &R::section),
        integer("table", &R::table),
        integer("round", &R::round),
        integer("board", &R::board),
        integer("pairns", &R::pairns),
        integer("pairew", &R::pairew),
        character("ns_ew", &R::ns_ew, 1),
        character("contract", &R::contract, 8),
        character("result", &R::result, 3),
        integer("resval_ns", &R::resval_ns),
        integer("resval_ew", &R::resval_ew),
        numeric("mps_ns", &R::mps_ns, 12, 7),
        numeric("mps_ew", &R::mps_ew, 12, 7),
        character("rem_ns", &R::rem_ns, 5),
        character("rem_ew", &R::rem_ew, 5),
        character("status", &R::status, 2),
        integer("scoregrupp", &R::scoregrupp),
        logical("falsch", &R::falsch),
        logical("man_error", &R::man_error),
        character("remarks", &R::remarks, 20),
        character("leadcard", &R::leadcard, 3),
        logical("processed", &R::processed),
        logical("dealready", &R::dealready),
        numeric("n", &R::n, 3),
        numeric("s", &R::s, 3),
        numeric("e", &R::e, 3),
        numeric("w", &R::w, 3),
        character("rem_s", &R::rem_s, 5),
        character("rem_w", &R::rem_w, 5),
        numeric("mps_s", &R::mps_s, 12, 7),
        numeric("mps_w", &R::mps_w, 12, 7),
    });
    return layout;
}

// Takes the full schema of 32 fields and, unless the event is an individual, leaves out eight.
Schema ResultRow::schema_for(Form form)
{
    const Schema& all = layout().schema();
    // These names are plain text that the compiler does not compare with the layout: a field for
    // individuals that is added or renamed there has to be changed here too.
    return form == Form::individual ? all : all.without({"n", "s", "e", "w", "rem_s", "rem_w", "mps_s", "mps_w"});
}

} // namespace kovelmar
