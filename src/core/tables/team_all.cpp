/*
 * Ties a board of a team match, or the summary of the match, to one common set of table fields.
 * Both halves lie in the same record, so a board needs no second row for the other table.
 */
#include "core/tables/team_all.h"

namespace kovelmar {

using namespace xbase;

const Layout<TeamScoreRow>& TeamScoreRow::layout()
{
    using R = TeamScoreRow;
    // A width includes the sign: -1400 in resval_h fills all five places. The seven characters of
    // boards are enough for "101-104", and contract_h has to take the "ok" of a summary row as
    // well as a contract.
    static const Layout<R> layout({
        numeric("id", &R::id, 4),
        numeric("section", &R::section, 1),
        numeric("runde", &R::runde, 3),
        numeric("rueckru", &R::rueckru, 3),
        numeric("board", &R::board, 3),
        character("boards", &R::boards, 7),
        numeric("home_ns", &R::home_ns, 3),
        numeric("home_ew", &R::home_ew, 3),
        numeric("visit_ns", &R::visit_ns, 3),
        numeric("visit_ew", &R::visit_ew, 3),
        numeric("tisch_h", &R::tisch_h, 3),
        numeric("tisch_v", &R::tisch_v, 3),
        logical("sandkasten", &R::sandkasten),
        character("ns_ew_h", &R::ns_ew_h, 1),
        character("contract_h", &R::contract_h, 10),
        character("result_h", &R::result_h, 3),
        numeric("resval_h", &R::resval_h, 5),
        character("lc_h", &R::lc_h, 3),
        character("ns_ew_v", &R::ns_ew_v, 1),
        character("contract_v", &R::contract_v, 10),
        character("result_v", &R::result_v, 3),
        numeric("resval_v", &R::resval_v, 5),
        character("lc_v", &R::lc_v, 3),
        numeric("imps_h", &R::imps_h, 4),
        numeric("imps_v", &R::imps_v, 4),
        numeric("spielp_h", &R::spielp_h, 6, 2),
        numeric("spielp_v", &R::spielp_v, 6, 2),
        character("status", &R::status, 2),
        date("datum", &R::datum),
    });
    return layout;
}

} // namespace kovelmar
