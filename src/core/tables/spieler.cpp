/*
 * Ties a player to the fields of a player group's table, with a tag on the name.
 */
#include "core/tables/spieler.h"

namespace kovelmar {

using namespace xbase;

const Layout<SpielerRow>& SpielerRow::layout()
{
    using R = SpielerRow;
    // status stores the number of a Membership value in one digit, so renumbering the enum would
    // change what existing tables say.
    static const Layout<R> layout(
        {
            character("name", &R::name, 40),
            integer("dbv_nr", &R::dbv_nr),
            character("anrede", &R::anrede, 4),
            logical("gewaehlt", &R::gewaehlt),
            logical("sammler", &R::sammler),
            numeric("status", &R::status, 1),
            numeric("cps", &R::cps, 5),
            numeric("tage", &R::tage, 5),
            numeric("turniere", &R::turniere, 5),
            numeric("turnierewe", &R::turnierewe, 5),
            numeric("dprozsp", &R::dprozsp, 5, 2),
        },
        {Tag{"name", "name"}});
    return layout;
}

} // namespace kovelmar
