#include "tournament/pairs/sit_out.h"

#include "core/club.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/session.h"

#include <set>

namespace kovelmar {
namespace {

bool plays_in(const ResultRow& row, int pair)
{
    return pair > 0 && (row.pairns == pair || row.pairew == pair);
}

QString& remark_of_opponents(ResultRow& row, int pair)
{
    return row.pairns == pair ? row.rem_ew : row.rem_ns;
}

void sit_out(ResultRow& row, int aussetzpaar)
{
    row.status = ResultRow::status_done;
    row.scoregrupp = artificial_score_group;
    remark_of_opponents(row, aussetzpaar) = own_average;
}

/// Undoes `sit_out`, but leaves a row alone that has been given other artificial scores.
void reopen(ResultRow& row, int mistaken_pair)
{
    QString& remark = remark_of_opponents(row, mistaken_pair);
    if (remark != own_average || !(row.rem_ns.isEmpty() || row.rem_ew.isEmpty()))
        return;
    remark.clear();
    row.scoregrupp = standard_score_group;
    if (row.contract.isEmpty() && row.resval_ns == 0 && row.resval_ew == 0)
        row.status = ResultRow::status_open;
}

} // namespace

std::vector<int> absent_pairs(Group& group)
{
    const std::vector<TeilnehmRow> entrants = group.entrants();
    for (const Side side : {Side::north_south, Side::east_west}) {
        std::set<int> absent;
        for (const MovementRow& game : working_movement(group))
            absent.insert(game.pair(side));
        absent.erase(0);
        for (const TeilnehmRow& line : entrants)
            absent.erase(line.p_nummer);
        if (!absent.empty())
            return {absent.begin(), absent.end()};
    }
    return {};
}

bool set_sit_out_pair(Group& group, int aussetzpaar)
{
    if (aussetzpaar <= 0)
        return true;
    // Before any row changes: a number that the row cannot take would leave rows sitting out against a pair it never
    // names.
    if (!group.club().data().turnier().fits("aussetzp", aussetzpaar))
        return false;
    const int earlier = group.aussetzpaar();
    const bool moved = earlier != aussetzpaar;
    // A number the same as before may still lack its rows: the further tournament data store it as typed.
    const auto is_due = [&](const ResultRow& row) {
        return row.section == group.section() &&
               ((moved && plays_in(row, earlier)) || (plays_in(row, aussetzpaar) && (moved || row.is_open())));
    };
    xbase::Table<ResultRow>& results = group.session().results();
    const int due = results.change_where(is_due, [&](ResultRow& row) {
        if (moved && plays_in(row, earlier))
            reopen(row, earlier);
        if (plays_in(row, aussetzpaar))
            sit_out(row, aussetzpaar);
    });
    if (moved || due > 0) {
        results.sync();
        group.change([&](TurnierRow& row) { row.aussetzp = aussetzpaar; });
        group.club().data().sync();
        emit group.leader().results_changed();
    }
    emit group.sit_out_known(aussetzpaar);
    return true;
}

} // namespace kovelmar
