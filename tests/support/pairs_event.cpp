/*
 * Builds running groups straight from a GroupPlan and fills in their results. The first group and
 * added groups alike pass through start, which writes the plan into the row, generates the
 * movement, seats invented entrants and calls makepaarround. The entrants' players also go into
 * the tournament's player list, under member numbers derived from section and entrant number. Once
 * a group is started, play_all_boards can score its open rows.
 */
#include "support/pairs_event.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/tables/spieler.h"
#include "engine/scoring/contract.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/makepaarround.h"

#include <algorithm>

namespace kovelmar::test {
namespace {

void follow_plan(const GroupPlan& plan, QTime now, TurnierRow& row)
{
    row.t_form = plan.form;
    row.t_name = "Clubturnier";
    // Counts persons, not entrants: 6 pairs are 12, while 12 players of an individual stay 12.
    row.teilnehmer = plan.form == Form::pairs ? 2 * plan.entrants : plan.entrants;
    row.movement = plan.movement;
    row.runden = plan.runden;
    row.bpr = plan.bpr;
    row.scram_nach = 0;
    row.dbl_boards = plan.dbl_boards;
    row.wertung = static_cast<int>(plan.method);
    row.start_zeit = format_time_with_seconds(now);
    row.end_zeit.clear();
    row.running = true;
}

int add_player(Group& group, const QString& name, int dbv_nr)
{
    // A group of the same section in another session yields the same member numbers, so a player
    // already listed is not added twice.
    if (!group.tournament().spieler().find([&](const SpielerRow& player) { return player.dbv_nr == dbv_nr; }))
        group.tournament().spieler().append(
            {.name = name, .dbv_nr = dbv_nr, .sammler = true, .status = Membership::first_member});
    return dbv_nr;
}

TeilnehmRow entrant(Group& group, const GroupPlan& plan, int number)
{
    const QString label = group.gruppe() + QString::number(number);
    TeilnehmRow row{.name1 = "Erster" + label + ", Emil", .p_nummer = number, .gruppe = group.gruppe()};
    // Entrant 3 of section 1 gets 10030 and the partner 10031. The step of 10 between entrants
    // keeps these numbers from colliding.
    row.dbv_nr_s1 = add_player(group, row.name1, member_number(number, group.section()));
    if (plan.form == Form::pairs) {
        row.name2 = "Zweite" + label + ", Zita";
        row.dbv_nr_s2 = add_player(group, row.name2, row.dbv_nr_s1 + 1);
    }
    return row;
}

void seat_entrants(Group& group, const GroupPlan& plan)
{
    std::map<int, TeilnehmRow> by_number;
    for (const MovementRow& move : group.db_move) {
        for (const Seat seat : all_seats) {
            const int number = plan.form == Form::pairs ? move.pair(side_of(seat)) : move.player(seat);
            // A number turns up again for the partner's seat and in later rounds. The first find
            // decides the seat, so the rows of round 1 have to come first in db_move.
            if (by_number.contains(number))
                continue;
            TeilnehmRow& row = by_number[number] = entrant(group, plan, number);
            row.t_nummer = move.tischnr;
            row.ns = side_of(seat) == Side::north_south;
        }
    }
    // Taken before the loop changes the lines. If the movement has more entrants than the group
    // has lines, at throws.
    const std::vector<TeilnehmRow> blank_lines = group.entrants();
    std::size_t line = 0;
    for (auto& [number, row] : by_number) {
        // The whole line is overwritten below, its id included, so the new row must carry the id
        // first. The map is sorted, so the lowest number gets id 1.
        row.id = static_cast<int>(line) + 1;
        group.session().teilnehm().change(blank_lines.at(line++),
                                          [&seated = row](TeilnehmRow& blank) { blank = seated; });
    }
}

void start(Group& group, const GroupPlan& plan)
{
    group.change([&](TurnierRow& row) { follow_plan(plan, group.club().clock().now().time(), row); });
    // For pairs the size is the number of tables, 3 for 6 pairs; for an individual it is the
    // number of players.
    const int size = plan.form == Form::pairs ? plan.entrants / 2 : plan.entrants;
    // Reads the row, so the plan must be in it by now. The seating in turn needs db_move. A
    // movement that cannot be made ends in an exception from value.
    group.db_move = gen_move(group.club(), group.row(), size).value().db_move;
    seat_entrants(group, plan);
    makepaarround(group);
}

/// The side with the lower numbers makes three no trump.
int lower_numbers_win(const ResultRow& row)
{
    // A row without a North player is a row of pairs. In an individual the sums of the partners
    // count: 1 and 4 against 2 and 3 is a tie at 5, which goes to East.
    const bool north_wins = row.n == 0 ? row.pairns < row.pairew : row.n + row.s < row.e + row.w;
    return north_south_score({3, Strain::no_trump}, north_wins ? Seat::north : Seat::east, 0, row.board);
}

} // namespace

std::unique_ptr<Tournament> start_tournament(Club& club, const GroupPlan& plan)
{
    auto tournament = Tournament::create(club);
    start(tournament->first_group(), plan);
    return tournament;
}

Group& start_group(Tournament& tournament, int durchgang, const QString& gruppe, const GroupPlan& plan)
{
    DataFolder& data = tournament.club().data();
    // The row of the first group serves as the pattern, so fields that are not set here or by the
    // plan are carried over.
    TurnierRow row = tournament.first_group().row();
    row.id = next_turnier_id(data);
    row.durchgang = durchgang;
    row.gruppe = gruppe;
    row.maxmps = 0;
    // The entrants' table is shared by the session and named after the id of the group that begins
    // it, so further groups must not create one.
    if (!tournament.session(durchgang))
        data.create<TeilnehmRow>(data.turniere(), entrants_table_name(row.id));
    data.turnier().append(row);
    tournament.reload();
    tournament.change_all([&](TurnierRow& each) {
        // The maximum keeps a later addition to an earlier session from lowering the count: with 2
        // sessions, a group for session 1 leaves 2.
        each.dgaenge = std::max(each.dgaenge, durchgang);
        each.gruppen = std::max(each.gruppen, section_of(gruppe));
    });

    Group& group = *tournament.session(durchgang)->group(section_of(gruppe));
    // The blank lines must exist before start, because seating overwrites lines and adds none.
    group.session().teilnehm().append_all(blank_entrants(gruppe, plan.form));
    start(group, plan);
    return group;
}

void start_added_group(Group& group, const GroupPlan& plan)
{
    start(group, plan);
}

void play_all_boards(Group& group, const std::function<int(const ResultRow&)>& score)
{
    // The session's results can hold other groups too, hence the test of the section. Rows that
    // already have a result keep it, so a test may enter some boards beforehand.
    group.session().results().change_where(
        [&](const ResultRow& row) { return row.section == group.section() && row.status == ResultRow::status_open; },
        [&](ResultRow& row) {
            row.resval_ns = score ? score(row) : lower_numbers_win(row);
            row.resval_ew = -row.resval_ns;
            row.status = ResultRow::status_done;
        });
}

} // namespace kovelmar::test
