/*
 * Ties the members of DealRow to their table fields, with a tag on the tournament number.
 */
#include "core/tables/deals.h"

namespace kovelmar {

using namespace xbase;

const Layout<DealRow>& DealRow::layout()
{
    using R = DealRow;
    // The tag covers turnierid alone, so the boards of one tournament share a key and board has to
    // be compared separately.
    static const Layout<R> layout(
        {
            integer("turnierid", &R::turnierid),
            numeric("board", &R::board, 3),
            character("deal", &R::deal, 67),
            numeric("inround", &R::inround, 2),
            numeric("ready", &R::ready, 1),
            numeric("pn", &R::pn, 2),
            numeric("ps", &R::ps, 2),
            numeric("pe", &R::pe, 2),
            numeric("pw", &R::pw, 2),
            logical("dda_ready", &R::dda_ready),
        },
        {Tag{"turnierid", "turnierid"}});
    return layout;
}

} // namespace kovelmar
