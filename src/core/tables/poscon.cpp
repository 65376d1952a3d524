/*
 * Ties a double-dummy result to its table fields, generating the 20 trick fields in a loop instead
 * of listing them.
 */
#include "core/tables/poscon.h"

namespace kovelmar {

using namespace xbase;

const Layout<PosconRow>& PosconRow::layout()
{
    using R = PosconRow;
    static const Layout<R> layout([] {
        std::vector<Column<R>> columns{numeric("board", &R::board, 3)};
        for (int seat = 0; seat < 4; ++seat) {
            for (int strain = 0; strain < 5; ++strain) {
                // Seat 1 and strain 2 give "ed", kept in tricks[1][2]. The letters must stay in
                // the order of Seat and Strain, by which tricks_of reads the array.
                const QString name = QString(QChar("nesw"[seat])) + "shdcn"[strain];
                // A pointer to member cannot name one array element, so a function picks it. It
                // copies seat and strain because it outlives the loop.
                columns.push_back(numeric(
                    name, [=](R& row) -> int& { return row.tricks[seat][strain]; }, 2));
            }
        }
        columns.insert(columns.end(), {
                                          character("bestplayer", &R::bestplayer, 1),
                                          character("bestcon", &R::bestcon, 4),
                                          numeric("bestscoren", &R::bestscoren, 5),
                                          character("bdefplayer", &R::bdefplayer, 1),
                                          character("bdefcon", &R::bdefcon, 8),
                                          numeric("bdefscore", &R::bdefscore, 5),
                                          numeric("turnierid", &R::turnierid, 6),
                                      });
        return columns;
    }());
    return layout;
}

} // namespace kovelmar
