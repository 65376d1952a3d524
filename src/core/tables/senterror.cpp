/*
 * Ties the place of a reported error, a program name and a line, to its table fields.
 */
#include "core/tables/senterror.h"

namespace kovelmar {

using namespace xbase;

const Layout<SentErrorRow>& SentErrorRow::layout()
{
    using R = SentErrorRow;
    static const Layout<R> layout({
        character("programm", &R::programm, 40),
        numeric("zeile", &R::zeile, 6),
    });
    return layout;
}

} // namespace kovelmar
