/*
 * Ties the log of keyed numbers to its table fields, with a tag on the table number.
 */
#include "core/tables/plnum.h"

namespace kovelmar {

using namespace xbase;

const Layout<PlayerNumberRow>& PlayerNumberRow::layout()
{
    using R = PlayerNumberRow;
    // The last millisecond of a day, 86399.999, takes nine of the ten places of sekunden.
    static const Layout<R> layout(
        {
            numeric("tischnr", &R::tischnr, 2),
            character("richtung", &R::richtung, 1),
            numeric("nummer", &R::nummer, 6),
            numeric("sekunden", &R::sekunden, 10, 3),
            character("gruppe", &R::gruppe, 1),
            logical("numfound", &R::numfound),
            numeric("teilnid", &R::teilnid, 3),
            logical("founddbv", &R::founddbv),
        },
        {Tag{"tischnr", "tischnr"}});
    return layout;
}

} // namespace kovelmar
