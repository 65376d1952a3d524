/*
 * Generates the columns of the standings table, because their number depends on the rounds played.
 * One builder serves both uses: `layout` with the full 80 rounds for access to rows, and `schema`
 * with just the rounds that a file is to have.
 */
#include "core/tables/teammove.h"

namespace kovelmar {

using namespace xbase;

namespace {

Layout<TeamStandingRow> layout_for(int runden)
{
    using R = TeamStandingRow;
    std::vector<Column<R>> columns{
        numeric("section", &R::section, 1),  numeric("platz", &R::platz, 3),
        numeric("punkte", &R::punkte, 6, 2), numeric("gleichdiff", &R::gleichdiff, 5, 1),
        character("v_flag", &R::v_flag, 1),  numeric("team_nr", &R::team_nr, 5),
    };
    // Two rounds give 6 + 2 * 3 + 2 = 14 columns, with "gegner1", "punkte1", "sk1", "gegner2" and
    // so on in the middle. The accessors capture `i` by value, since they outlive the loop.
    for (int i = 1; i <= runden; ++i) {
        const auto gegner = [i](R& row) -> int& { return row.round(i).gegner; };
        const auto punkte = [i](R& row) -> double& { return row.round(i).punkte; };
        const auto sk = [i](R& row) -> bool& { return row.round(i).sk; };
        const QString number = QString::number(i);
        columns.insert(columns.end(), {numeric("gegner" + number, gegner, 3), numeric("punkte" + number, punkte, 5, 2),
                                       logical("sk" + number, sk)});
    }
    columns.insert(columns.end(), {numeric("cps", &R::cps, 4), character("gruppe", &R::gruppe, 1)});
    return Layout<R>(columns);
}

} // namespace

const Layout<TeamStandingRow>& TeamStandingRow::layout()
{
    static const Layout<TeamStandingRow> layout = layout_for(max_rounds);
    return layout;
}

Schema TeamStandingRow::schema(int runden)
{
    return layout_for(runden).schema();
}

} // namespace kovelmar
