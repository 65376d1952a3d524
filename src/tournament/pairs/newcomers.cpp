/*
 * Brings a pair into a running movement by rewriting the entrant list and the result rows.
 * `joining_round` finds the round from which that is still possible, and its answer is the
 * `from_round` of the other two calls. `add_latecomer` reopens the rows of the number that sat
 * out, whereas `add_rover` puts the rover pair in place of seated pairs and credits these with
 * rows of their own. Both end in `announce`, which renews the movement and syncs the data before
 * any signal goes out.
 */
#include "tournament/pairs/newcomers.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "engine/movements/rover.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/session.h"

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int latest_joining_round = 5;

void enter_pair(Group& group, const QString& name, const std::function<void(TeilnehmRow&)>& seat)
{
    group.session().teilnehm().change(free_line(group), [&](TeilnehmRow& line) {
        line.name1 = line.name2 = name;
        seat(line);
    });
}

void announce(Group& group, bool latecomer)
{
    restore_movement(group);
    group.club().data().sync();
    emit group.entrants_changed();
    emit group.leader().results_changed();
    emit group.movement_changed(latecomer);
}

// Handles one row of the sit-out number. Rounds before `from_round` stay closed, with an own
// average for both sides where the row was a sit-out. From then on the opponents' remark is
// cleared and a sit-out row is opened for a regular score. With `from_round` 3 and number 8
// North-South, the round 2 row keeps its status, and the round 3 row loses `rem_ew`.
void reopen_for_latecomer(ResultRow& row, int p_nummer, int from_round)
{
    const bool sat_out = !row.is_open() && row.scoregrupp == artificial_score_group;
    if (row.round < from_round) {
        if (sat_out)
            row.rem_ns = row.rem_ew = own_average;
        return;
    }
    (row.pairns == p_nummer ? row.rem_ew : row.rem_ns).clear();
    if (sat_out) {
        row.status = ResultRow::status_open;
        row.scoregrupp = standard_score_group;
    }
}

std::vector<RoverSeat> seats_at_fixed_table(const Movement& movement, int table)
{
    std::vector<RoverSeat> seats;
    for (const MovementRow& game : movement) {
        if (game.tischnr == table)
            seats.push_back({.runde = game.runde, .tischnr = table, .side = Side::north_south});
    }
    return seats;
}

// The movement is restored first, as both searches read `db_move`. Outside a Mitchell a fixed
// table is tried before a moving path; a Mitchell goes straight to `makerover`. The path is sought
// from the earliest joining round even if play is further on, and the caller skips the seats that
// come too early.
std::vector<RoverSeat> rover_path(Group& group)
{
    restore_movement(group);
    const int rounds = group.g_runden();
    if (!is_mitchell(group.row().movement)) {
        if (const auto table = fixed_rover_table(group.db_move, field_size(group).tischzahl, rounds)) {
            group.club().dialogs().tell(
                QString("Das Roverpaar wird am Tisch %1 auf NS platziert.\n"
                        "Es verurteilt alle Paare, die dort spielen wollen, zu einer Sitzrunde.")
                    .arg(*table));
            return seats_at_fixed_table(group.db_move, *table);
        }
    }
    return makerover(group.db_move, earliest_joining_round, rounds);
}

/// The rows by which a pair gets its own average for a board that it misses because of the rover pair.
class MissedBoards {
public:
    explicit MissedBoards(Group& group) : group_(group)
    {
        // New ids go on from the group's highest: after 24 comes 25. It is read just once, so all
        // rows for one change must go through the same object.
        for (const ResultRow& row : group.results())
            last_id_ = std::max(last_id_, row.id);
    }

    void add(int p_nummer, int round)
    {
        rows_.push_back({.id = ++last_id_,
                         .section = group_.section(),
                         .table = rover_table,
                         .round = round,
                         .pairns = p_nummer,
                         .rem_ns = own_average,
                         .status = ResultRow::status_done,
                         .scoregrupp = artificial_score_group});
    }

    // `add` is called while the result table is being changed, so the rows wait in memory and are
    // appended here in one go.
    void store() { group_.session().results().append_all(rows_); }

private:
    Group& group_;
    int last_id_ = 0;
    std::vector<ResultRow> rows_;
};

/// Returns a line for each board that had been played already.
QString take_seat(Group& group, const RoverSeat& seat, MissedBoards& missed)
{
    QString refusals;
    const auto at_seat = [&](const ResultRow& row) {
        return row.section == group.section() && row.round == seat.runde && row.table == seat.tischnr;
    };
    group.session().results().change_where(at_seat, [&](ResultRow& row) {
        // The exchange seats the rover pair and hands back the displaced number, which gets its
        // own average. If pair 5 sat there with 3 open boards, three rows are added for it. A
        // board already played keeps its pairs.
        if (row.is_open())
            missed.add(std::exchange(seat.side == Side::north_south ? row.pairns : row.pairew, rover_pair), row.round);
        else
            refusals += QString("\nKein Rovern in Runde %1! Es gibt schon Ergebnisse.").arg(row.round);
    });
    return refusals;
}

void enter_rover(Group& group)
{
    if (std::ranges::any_of(group.entrants(), &TeilnehmRow::is_rover))
        return;
    group.club().dialogs().showhint(Tip::rover_with_terminals);
    enter_pair(group, rover_name, [](TeilnehmRow& line) {
        line.t_nummer = rover_table;
        line.p_nummer = rover_pair;
        line.rover = true;
    });
}

} // namespace

std::optional<int> joining_round(const Group& group)
{
    int round = earliest_joining_round;
    for (const ResultRow& row : group.results()) {
        // Adjusted scores do not count, so sit-outs do not delay the entry. A regular score in
        // round 3 gives round 4, which is refused if the group plays just 4 rounds, since the last
        // round is too late to join.
        if (!row.is_open() && row.scoregrupp == standard_score_group)
            round = std::max(round, row.round + 1);
    }

    Dialogs& dialogs = group.club().dialogs();
    if (round >= group.g_runden() || round > latest_joining_round) {
        dialogs.tell("Das Turnier ist zu weit fortgeschritten bzw. gescored, um diese Änderung durchzuführen.");
        return std::nullopt;
    }
    if (round > earliest_joining_round)
        dialogs.tell(QString("Das Movement wird ab Runde %1 erneuert.").arg(round));
    return round;
}

void add_latecomer(Group& group, int from_round)
{
    // Has to be read before `aussetzp` is set to 0 below, as the list entry and the rows are all
    // found by this number.
    const int p_nummer = group.aussetzpaar();
    const auto own = [&](const ResultRow& row) { return row.section == group.section() && row.seats(p_nummer); };
    xbase::Table<ResultRow>& results = group.session().results();
    const auto first = results.find([&](const ResultRow& row) { return own(row) && row.round == 1; });
    const auto seat = [&](TeilnehmRow& line) {
        line.p_nummer = p_nummer;
        line.t_nummer = first ? first->table : 0;
        line.ns = first && first->pairns == p_nummer;
        line.rover = false;
    };

    // A pair entered as the rover pair keeps its names; only the placeholder gives way to the latecomer's.
    if (const auto rover = rover_line(group)) {
        group.session().teilnehm().change(*rover, [&](TeilnehmRow& line) {
            if (begins_with(line.name1, rover_name))
                line.name1 = line.name2 = latecomer_name;
            seat(line);
        });
    } else {
        enter_pair(group, latecomer_name, seat);
    }
    results.change_where(own, [&](ResultRow& row) { reopen_for_latecomer(row, p_nummer, from_round); });
    // Taken after the latecomer's line has been written. Each pair counts as two players, so 14
    // pairs give 28.
    const int paarzahl = field_size(group).paarzahl;
    group.change([=](TurnierRow& row) {
        row.aussetzp = 0;
        row.teilnehmer = 2 * paarzahl;
    });
    announce(group, true);
}

bool add_rover(Group& group, int from_round)
{
    Dialogs& dialogs = group.club().dialogs();
    const std::vector<RoverSeat> path = rover_path(group);
    if (path.empty()) {
        dialogs.tell("In diesem Movement gibt es keinen Weg für ein Roverpaar. Es wurde nichts geändert.");
        return false;
    }

    // Nothing is entered until a path is known, so that the refusal above leaves the list and the
    // results as they were.
    enter_rover(group);
    MissedBoards missed(group);
    QString refusals;
    for (const RoverSeat& seat : path) {
        if (seat.runde >= from_round)
            refusals += take_seat(group, seat, missed);
    }
    // The rover pair gets its own average for each board of the rounds it missed: joining in round
    // 3 with 4 boards a round makes 8 rows.
    for (int round = 1; round < from_round; ++round) {
        for (int board = group.boardsprorunde(); board > 0; --board)
            missed.add(rover_pair, round);
    }
    missed.store();
    announce(group, false);

    // Boards that could not be taken over do not undo the rest; the director hears of them once
    // everything is stored.
    if (!refusals.isEmpty())
        dialogs.tell(refusals);
    return true;
}

Movement rover_games(const Group& group)
{
    Movement games = played_movement(group);
    std::erase_if(games, [](const MovementRow& game) { return game.ns != rover_pair && game.ew != rover_pair; });
    return games;
}

} // namespace kovelmar
