#include "support/pairs_event.h"

#include "core/club.h"
#include "core/formats.h"
#include "engine/scoring/contract.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/makepaarround.h"

#include <algorithm>

namespace kovelmar::test {
namespace {

TurnierRow add_turnier_row(Club& club, const GroupPlan& plan)
{
    int id = 1;
    for (const TurnierRow& row : club.data().turnier().rows())
        id = std::max(id, row.id + 1);
    const QDateTime now = club.clock().now();
    return club.data().turnier().append({.id = id,
                                         .zumturnier = plan.zumturnier == 0 ? id : plan.zumturnier,
                                         .durchgang = plan.durchgang,
                                         .gruppe = plan.gruppe,
                                         .t_form = plan.form,
                                         .t_name = "Clubturnier",
                                         .datum = now.date(),
                                         .spielertab = "Standard",
                                         .teilnehmer = plan.form == Form::pairs ? 2 * plan.entrants : plan.entrants,
                                         .movement = plan.movement,
                                         .runden = plan.runden,
                                         .bpr = plan.bpr,
                                         .dbl_boards = plan.dbl_boards,
                                         .wertung = static_cast<int>(plan.method),
                                         .cp_faktor = 1,
                                         .start_zeit = format_time_with_seconds(now.time()),
                                         .running = true});
}

int add_player(GroupTables& group, const QString& name, int dbv_nr)
{
    if (!group.spieler().find([&](const SpielerRow& player) { return player.dbv_nr == dbv_nr; }))
        group.spieler().append({.name = name, .dbv_nr = dbv_nr, .sammler = true, .status = Membership::first_member});
    return dbv_nr;
}

TeilnehmRow entrant(GroupTables& group, const GroupPlan& plan, int number)
{
    const QString label = plan.gruppe + QString::number(number);
    TeilnehmRow row{.name1 = "Erster" + label + ", Emil", .p_nummer = number, .gruppe = plan.gruppe};
    row.dbv_nr_s1 = add_player(group, row.name1, member_number(number, group.section()));
    if (plan.form == Form::pairs) {
        row.name2 = "Zweite" + label + ", Zita";
        row.dbv_nr_s2 = add_player(group, row.name2, row.dbv_nr_s1 + 1);
    }
    return row;
}

void seat_entrants(GroupTables& group, const GroupPlan& plan, const Movement& db_move)
{
    std::map<int, TeilnehmRow> by_number;
    for (const MovementRow& move : db_move) {
        for (const Seat seat : all_seats) {
            const int number = plan.form == Form::pairs ? move.pair(side_of(seat)) : move.player(seat);
            if (by_number.contains(number))
                continue;
            TeilnehmRow& row = by_number[number] = entrant(group, plan, number);
            row.t_nummer = move.tischnr;
            row.ns = side_of(seat) == Side::north_south;
        }
    }
    int id = 0;
    for (auto& [number, row] : by_number) {
        row.id = ++id;
        group.teilnehm().append(row);
    }
}

/// The side with the lower numbers makes three no trump.
int lower_numbers_win(const ResultRow& row)
{
    const bool north_wins = row.n == 0 ? row.pairns < row.pairew : row.n + row.s < row.e + row.w;
    return north_south_score({3, Strain::no_trump}, north_wins ? Seat::north : Seat::east, 0, row.board);
}

} // namespace

GroupTables start_group(Club& club, const GroupPlan& plan)
{
    const TurnierRow row = add_turnier_row(club, plan);
    const Movement db_move =
        gen_move(club, row, plan.form == Form::pairs ? plan.entrants / 2 : plan.entrants).value().db_move;
    GroupTables group(club, row.id);
    seat_entrants(group, plan, db_move);
    makepaarround(group, db_move);
    return group;
}

void play_all_boards(GroupTables& group, const std::function<int(const ResultRow&)>& score)
{
    group.results().change_where(
        [&](const ResultRow& row) { return row.section == group.section() && row.status == ResultRow::status_open; },
        [&](ResultRow& row) {
            row.resval_ns = score ? score(row) : lower_numbers_win(row);
            row.resval_ew = -row.resval_ns;
            row.status = ResultRow::status_done;
        });
}

} // namespace kovelmar::test
