/*
 * Ties the rows of pairs, individual and team movements to the fields of their tables. In each of
 * them several rows together form one movement, told from the others by its size, its rounds and
 * typ.
 */
#include "core/tables/movement_rows.h"

namespace kovelmar {

using namespace xbase;

const Layout<HowellRow>& HowellRow::layout()
{
    using R = HowellRow;
    static const Layout<R> layout({
        numeric("tische", &R::tische, 2),
        numeric("runden", &R::runden, 2),
        character("typ", &R::typ, 1),
        numeric("runde", &R::runde, 2),
        numeric("tischnr", &R::tischnr, 2),
        numeric("ns", &R::ns, 3),
        numeric("ew", &R::ew, 3),
        numeric("boardsatz", &R::boardsatz, 2),
        logical("inaktiv", &R::inaktiv),
    });
    return layout;
}

const Layout<IndimoveRow>& IndimoveRow::layout()
{
    using R = IndimoveRow;
    // The size is spieler, not tische, since players are seated singly in n, s, e and w. typ has
    // two characters where HowellRow has one.
    static const Layout<R> layout({
        numeric("spieler", &R::spieler, 3),
        numeric("runden", &R::runden, 2),
        character("typ", &R::typ, 2),
        numeric("runde", &R::runde, 2),
        numeric("tischnr", &R::tischnr, 2),
        numeric("n", &R::n, 3),
        numeric("s", &R::s, 3),
        numeric("e", &R::e, 3),
        numeric("w", &R::w, 3),
        numeric("boardsatz", &R::boardsatz, 2),
        logical("inaktiv", &R::inaktiv),
    });
    return layout;
}

const Layout<TeamMoveRow>& TeamMoveRow::layout()
{
    using R = TeamMoveRow;
    // There is no tischnr, because the home team ns also tells the table.
    static const Layout<R> layout({
        numeric("tische", &R::tische, 2),
        numeric("runden", &R::runden, 2),
        character("typ", &R::typ, 20),
        numeric("runde", &R::runde, 2),
        numeric("ns", &R::ns, 2),
        numeric("ew", &R::ew, 2),
        numeric("boardsatz", &R::boardsatz, 2),
        logical("inaktiv", &R::inaktiv),
    });
    return layout;
}

} // namespace kovelmar
