/*
 * Ties a numbered text to its German and English memo fields, with a tag on the number.
 */
#include "core/tables/kvlang.h"

namespace kovelmar {

using namespace xbase;

const Layout<KvlangRow>& KvlangRow::layout()
{
    using R = KvlangRow;
    // Columns for further languages have no member here.
    static const Layout<R> layout(
        {
            numeric("nid", &R::nid, 5),
            memo("cstring_de", &R::cstring_de),
            memo("cstring_en", &R::cstring_en),
        },
        {Tag{"nid", "nid"}});
    return layout;
}

} // namespace kovelmar
