/*
 * Ties a partnership to its table fields; each name has 40 characters, as many as name in
 * SpielerRow.
 */
#include "core/tables/paarung.h"

namespace kovelmar {

using namespace xbase;

const Layout<PaarungRow>& PaarungRow::layout()
{
    using R = PaarungRow;
    static const Layout<R> layout({
        character("name1", &R::name1, 40),
        character("name2", &R::name2, 40),
        character("spielertab", &R::spielertab, 40),
    });
    return layout;
}

} // namespace kovelmar
