/*
 * Ties a penalty to its table fields, with both its percentage and the points deducted.
 */
#include "core/tables/strafscore.h"

namespace kovelmar {

using namespace xbase;

const Layout<StrafscoreRow>& StrafscoreRow::layout()
{
    using R = StrafscoreRow;
    // grund is not far below the 254 characters that a dBASE character field can hold.
    static const Layout<R> layout({
        integer("turnierid", &R::turnierid),
        character("gruppe", &R::gruppe, 1),
        numeric("p_nummer", &R::p_nummer, 5),
        numeric("board", &R::board, 3),
        numeric("runde", &R::runde, 2),
        numeric("prozent", &R::prozent, 5, 1),
        numeric("mps", &R::mps, 8, 3),
        character("grund", &R::grund, 200),
    });
    return layout;
}

} // namespace kovelmar
