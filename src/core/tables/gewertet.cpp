#include "core/tables/gewertet.h"

namespace kovelmar {

using namespace xbase;

const Layout<GewertetRow>& GewertetRow::layout()
{
    using R = GewertetRow;
    static const Layout<R> layout({
        integer("turnierid", &R::turnierid),
        integer("section", &R::section),
        integer("id", &R::id),
        integer("board", &R::board),
        integer("resval_ns", &R::resval_ns),
    });
    return layout;
}

} // namespace kovelmar
