/*
 * Ties tips and the list of hidden tips to two separate tables.
 */
#include "core/tables/hints.h"

namespace kovelmar {

using namespace xbase;

const Layout<HintRow>& HintRow::layout()
{
    using R = HintRow;
    static const Layout<R> layout({
        numeric("id", &R::id, 2),
        memo("text", &R::text),
        logical("lhide", &R::lhide),
    });
    return layout;
}

const Layout<HiddenHintRow>& HiddenHintRow::layout()
{
    using R = HiddenHintRow;
    // The same two digits as id in HintRow, so up to 99; widen both together.
    static const Layout<R> layout({
        numeric("id", &R::id, 2),
    });
    return layout;
}

} // namespace kovelmar
