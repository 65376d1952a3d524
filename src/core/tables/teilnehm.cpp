/*
 * Ties the members of an entrant's row to the columns of its table, and names the two index tags
 * that go with it. The layout is built once, at the first call, and shared afterwards.
 */
#include "core/tables/teilnehm.h"

namespace kovelmar {

using namespace xbase;

const Layout<TeilnehmRow>& TeilnehmRow::layout()
{
    using R = TeilnehmRow;
    // In the tag "pn_gru", STR pads the number on the left to ten characters, so that keys sort by
    // value: 9 comes before 10, and equal numbers sort by group. Number 7 in group B gives nine
    // spaces and "7B".
    static const Layout<R> layout(
        {
            integer("id", &R::id),
            character("name1", &R::name1, 40),
            character("name2", &R::name2, 40),
            numeric("geld1", &R::geld1, 5, 2),
            numeric("geld2", &R::geld2, 5, 2),
            numeric("t_nummer", &R::t_nummer, 5),
            logical("ns", &R::ns),
            numeric("p_nummer", &R::p_nummer, 5),
            integer("dbv_nr_s1", &R::dbv_nr_s1),
            integer("dbv_nr_s2", &R::dbv_nr_s2),
            character("turnier", &R::turnier, 1),
            logical("sitztisch1", &R::sitztisch1),
            logical("table_err", &R::table_err),
            logical("paar_err", &R::paar_err),
            logical("rover", &R::rover),
            character("gruppe", &R::gruppe, 1),
            numeric("avgcp", &R::avgcp, 6, 3),
            numeric("playtime", &R::playtime, 5),
            numeric("playrounds", &R::playrounds, 2),
            numeric("idsort", &R::idsort, 3),
        },
        {Tag{"id", "id"}, Tag{"pn_gru", "STR(p_nummer,10)+gruppe"}});
    return layout;
}

} // namespace kovelmar
