/*
 * Tracks for each table of a group whether play can begin there. States come from two sides:
 * `mark_seated_by_phones` sets them from the entrants, and `poll` sets them from the log-on flags
 * in the database. Phone seating also writes such a flag, so that the next poll confirms the state
 * instead of undoing it.
 */
#include "devices/bridgemate/table_status.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/tables/team_all.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/options.h"
#include "devices/bridgemate/received.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/session.h"

#include <algorithm>
#include <set>

namespace kovelmar::bridgemate {
namespace {

bool has_played_result(Group& group)
{
    if (group.form() != Form::teams)
        return std::ranges::any_of(group.results(), was_played);
    // `team_all` is searched for the whole session, so rows of other sections must be skipped. A
    // contract or a value in either half is enough.
    const auto is_played = [&](const TeamScoreRow& row) {
        return row.section == group.section() && row.board > 0 &&
               (!row.contract_h.isEmpty() || !row.contract_v.isEmpty() || row.resval_h != 0 || row.resval_v != 0);
    };
    return group.session().team_all().find(is_played).has_value();
}

} // namespace

int TableStatus::table_count() const
{
    // This is the highest table number, not a tally: tables 1, 2 and 5 give 5. Rover tables enter
    // as 0 and so never raise it.
    int highest = 0;
    if (group_.form() == Form::teams) {
        for (const TeilnehmRow& line : group_.entrants())
            highest = std::max(highest, line.name1.isEmpty() ? 0 : line.p_nummer);
    }
    for (const MovementRow& row : working_movement(group_))
        highest = std::max(highest, row.tischnr < rover_table ? row.tischnr : 0);
    // Without numbered tables, four players are reckoned to a table and a part counts as a whole
    // one: 13 players give (13 + 3) / 4 = 4.
    return highest > 0 ? highest : (group_.row().teilnehmer + 3) / 4;
}

TableState TableStatus::state(int table) const
{
    // A lookup with `[]` would add an entry, which a const method cannot do; a table never marked
    // is simply absent.
    const auto found = states_.find(table);
    return found == states_.end() ? TableState::absent : found->second;
}

void TableStatus::mark_seated_by_phones()
{
    std::set<int> tables;
    for (const TeilnehmRow& line : group_.entrants()) {
        if (line.p_nummer > 0 && line.t_nummer > 0)
            tables.insert(line.t_nummer);
    }
    auto section = link_.section(group_);
    for (const int table : tables) {
        mark(table, TableState::ready);
        // A table that still waits for a pair has not begun, whatever its label says until the next poll.
        if (section && is_fully_seated(group_, table))
            section->mark_logged_on(table);
    }
}

void TableStatus::poll()
{
    const auto section = link_.section(group_);
    const auto terminals = section ? section->terminals() : std::nullopt;
    if (!terminals || terminals->empty())
        return;

    // Until all tables are uploaded and the control program runs, the flags are ignored and the
    // states and `fertig_` keep their last values.
    if (std::ranges::all_of(*terminals, &TerminalState::uploaded) && bmpro_runs()) {
        for (const TerminalState& terminal : *terminals)
            follow(terminal);
        fertig_ = std::ranges::all_of(*terminals, &TerminalState::logged_on);
    }
    if (std::ranges::any_of(*terminals, &TerminalState::uploaded))
        emit group_.table_reported();
}

void TableStatus::follow(const TerminalState& terminal)
{
    const TableState before = state(terminal.table);
    if (!terminal.logged_on) {
        // Logging off clears even a faulty state. While the terminal stays logged on, ready and
        // faulty tables are left alone, and a waiting one is judged anew at each poll.
        mark(terminal.table, TableState::absent);
    } else if (before != TableState::ready && before != TableState::faulty) {
        const bool waits =
            demands_member_numbers(group_.club().basics(), group_.form()) && !is_fully_seated(group_, terminal.table);
        mark(terminal.table, waits ? TableState::awaiting_pairs : TableState::ready);
    }
}

bool is_fully_seated(const Group& group, int table)
{
    const auto sits_there = [table](const TeilnehmRow& line) {
        return line.t_nummer == table && line.p_nummer > 0 && line.p_nummer != rover_pair;
    };
    // An individual has one line per player, the other forms one per pair. The count must match
    // exactly, and the rover pair is left out.
    return std::ranges::count_if(group.entrants(), sits_there) == (group.form() == Form::individual ? 4 : 2);
}

void stamp_start_of_play(Group& group)
{
    // A group that is started again after results have come in keeps its first starting time.
    if (has_played_result(group))
        return;
    const QString now = format_time_with_seconds(group.club().clock().now().time());
    group.change([&](TurnierRow& row) { row.start_zeit = now; });
}

} // namespace kovelmar::bridgemate
