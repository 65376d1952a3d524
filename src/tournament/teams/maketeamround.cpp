/*
 * Makes the matches of a team event and writes them to the session's two tables. Control runs from
 * the check for existing matches through the Swiss or the round-robin branch to `store_matches`,
 * where both meet. A Swiss event comes back here for each round, since its pairing needs the
 * victory points won so far; any other movement gets its whole schedule in one call. The group's
 * rows in `teammove` must exist beforehand, because they supply the list of teams and take the
 * opponents.
 */
#include "tournament/teams/maketeamround.h"

#include "core/club.h"
#include "core/movement_library.h"
#include "core/tables/movement_rows.h"
#include "engine/comparison.h"
#include "engine/teams/round_robin.h"
#include "tournament/teams/team_group.h"

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

using Matches = std::vector<TeamMatch>;

void report_error(const TeamGroup& group, const QString& details)
{
    group.club.dialogs().tell("Es ist ein Fehler aufgetreten.\n" + details, Icon::warning);
}

TeamBoards boards_of(const TurnierRow& turnier)
{
    // A first board of 0 or less counts as board 1.
    return {.per_round = turnier.bpr, .first = std::max(turnier.firstboard, 1)};
}

/// The board rows of a match, then its summary.
void add_rows(std::vector<TeamScoreRow>& rows, const TeamMatch& match, int section)
{
    TeamScoreRow summary;
    summary.section = section;
    summary.runde = match.runde;
    summary.rueckru = match.rueckru;
    summary.boards = match.boards.text();
    summary.home_ns = summary.home_ew = summary.tisch_h = match.home;
    summary.visit_ns = summary.visit_ew = summary.tisch_v = match.visitors;
    summary.sandkasten = match.is_split();
    // Both ends are included: boards 5 to 8 give four copies of the summary that differ in `board`
    // alone, and then the summary itself.
    for (int board = match.boards.low; board <= match.boards.high; ++board)
        rows.emplace_back(summary).board = board;
    rows.push_back(summary);
}

/// Only a start takes up free rows, so that a group's rows always lie in the order of its rounds.
void store_rows(xbase::Table<TeamScoreRow>& team_all, std::span<const TeamScoreRow> rows, bool is_start)
{
    // Rows of section 0 are those that `free_rows` has given up. When this is no start the
    // selection is empty and everything is appended.
    for (const TeamScoreRow& free : team_all.select([&](const auto& row) { return is_start && row.section == 0; })) {
        if (rows.empty())
            break;
        team_all.change(free, [&](TeamScoreRow& row) {
            row = rows.front();
            // The assignment has overwritten the whole record, so its own record number must be
            // put back.
            row.recno = free.recno;
        });
        rows = rows.subspan(1);
    }
    // What found no free row goes to the end: ten new rows and six free ones make six changes and
    // four appended rows. Rows still without an id then take their record number, by which
    // `complete_team_row` can find them.
    team_all.append_all(rows);
    team_all.change_where([](const TeamScoreRow& row) { return row.id == 0; },
                          [](TeamScoreRow& row) { row.id = row.recno; });
}

/// A team's table can take only one match a round.
Matches without_double_bookings(const TeamGroup& group, const Matches& matches)
{
    Matches sound;
    std::set<std::pair<int, int>> booked;
    for (const TeamMatch& match : matches) {
        // The key is the round and the home team, and the first match with a key wins. A second
        // match of team 5 at home in round 3 is left out of both tables.
        if (booked.emplace(match.runde, match.home).second) {
            sound.push_back(match);
        } else {
            group.club.dialogs().notice("Datenfehler:");
            group.club.data().turnier().change(group.turnier, [](TurnierRow& row) { row.running = true; });
        }
    }
    return sound;
}

/// The opponents go first: until the rows are there, the round can still be made again.
void store_matches(const TeamGroup& group, const Matches& matches, int round)
{
    std::vector<TeamScoreRow> rows;
    for (const TeamMatch& match : without_double_bookings(group, matches)) {
        // A split match of any other movement is not marked as a sandbox match.
        const bool in_sandbox = match.is_split() && is_swiss(group.turnier.movement);
        const auto book = [&](int team, int in_round, int opponent) {
            group.change_team(team, [&](TeamStandingRow& row) {
                row.round(in_round).gegner = opponent;
                row.round(in_round).sk = in_sandbox;
            });
        };
        // Each side is booked in the round of its own half: with `runde` 1 and `rueckru` 2 the
        // home team gets its opponent in round 1, the visitors get theirs in round 2.
        book(match.home, match.runde, match.visitors);
        book(match.visitors, match.rueckru, match.home);
        add_rows(rows, match, group.section);
    }
    store_rows(group.team_all, rows, round == 1);
    group.teammove.sync();
    group.team_all.sync();
}

SwissRound pair_swiss_round(const TeamGroup& group, int round, const TeamStrengths& seeding)
{
    const SwissBoards boards{boards_of(group.turnier), group.club.basics().extrabs};
    TeamStrengths strengths;
    // Every team must enter the map, even with 0, for the map is all that tells the pairing who
    // takes part. Seeding counts in round 1 alone; later rounds start from 0 and add up victory
    // points, so 15 and 12 make 27.
    for (const TeamStandingRow& team : group.standings())
        strengths[team.team_nr] = round == 1 && seeding.contains(team.team_nr) ? seeding.at(team.team_nr) : 0;
    if (round == 1)
        return first_swiss_round(strengths, boards);

    Matches earlier;
    for (const TeamScoreRow& summary : group.summaries()) {
        earlier.push_back(match_of(summary));
        strengths[summary.home_ns] += summary.spielp_h;
        strengths[summary.visit_ns] += summary.spielp_v;
    }
    return next_swiss_round(round, strengths, earlier, boards);
}

bool make_swiss_round(const TeamGroup& group, int round, const TeamStrengths& seeding)
{
    const SwissRound paired = pair_swiss_round(group, round, seeding);
    // The sandbox matches go first and so get their rows before the others.
    Matches matches = paired.sandbox;
    matches.insert(matches.end(), paired.matches.begin(), paired.matches.end());
    if (paired.is_paired)
        store_matches(group, matches, round);

    // A conflict in the sandbox is worth a warning each time but does not stop the round, which
    // may already be stored by now.
    for (int conflict = 0; conflict < paired.sandbox_conflicts; ++conflict)
        group.club.dialogs().tell("Sandkasten nicht konfliktfrei möglich", Icon::warning);
    if (!paired.is_paired)
        report_error(group, "Kovelmar findet keine mögliche Paarung mehr.\n"
                            "Bitte setzen Sie sich mit dem Hersteller der Software in Verbindung.");
    return paired.is_paired;
}

/// Empty, after telling the director, when the movement gives no schedule for this field.
Matches round_robin_schedule(const TeamGroup& group)
{
    const TurnierRow& turnier = group.turnier;
    const int teams = static_cast<int>(group.standings().size());
    const Movement halves =
        MovementLibrary(group.club.data()).load({Form::teams, teams, turnier.runden, turnier.movement.trimmed()});
    // "RR para" also begins with "RR" and has to be told apart first. A movement of any name is
    // taken from the library when it has one entry per team and round, 30 for 6 teams and 5
    // rounds, and this holds for "RR para" too.
    const bool is_parallel = begins_with(turnier.movement, "RR para");
    const bool is_from_library = (begins_with(turnier.movement, "RR") && !is_parallel) ||
                                 begins_with(turnier.movement, "Thurner") ||
                                 std::ssize(halves) == turnier.runden * teams;
    Matches matches;
    if (is_from_library) {
        matches = round_robin_matches(halves, boards_of(turnier)).value_or(Matches{});
    } else if (is_parallel && teams % 2 == 0) {
        const std::optional<Movement> parallel = make_rr_par(group.club, teams, turnier.runden);
        // `make_rr_par` has already told the director, so this return skips the general message
        // below. An odd number of teams does get that message, because its matches stay empty.
        if (!parallel)
            return {};
        matches = parallel_matches(*parallel, turnier.movement, boards_of(turnier));
    }
    if (matches.empty())
        group.club.dialogs().tell("Fehler im Movement!", Icon::warning);
    return matches;
}

bool make_round_robin(const TeamGroup& group, int round)
{
    const Matches matches = round_robin_schedule(group);
    // An empty schedule adds no rows here and is reported as a failure by the return value.
    store_matches(group, matches, round);
    return !matches.empty();
}

} // namespace

TeamRoundOutcome maketeamround(const TeamGroup& group, int round, const TeamStrengths& seeding)
{
    const bool swiss = is_swiss(group.turnier.movement);
    // In a Swiss event only a match that begins in this round stands in the way: a sandbox match
    // begun in round 2 does not block round 3, even if its second half is played there. In other
    // movements any match does, since the first call has written them all.
    if (std::ranges::any_of(group.summaries(), [&](const TeamScoreRow& row) { return !swiss || row.runde == round; })) {
        report_error(group, "Entweder ist Ihr Movement trotzdem korrekt oder Sie müssen die Turnierabrechnung neu "
                            "starten.");
        return TeamRoundOutcome::existed;
    }
    const bool made = swiss ? make_swiss_round(group, round, seeding) : make_round_robin(group, round);
    return made ? TeamRoundOutcome::made : TeamRoundOutcome::failed;
}

std::optional<Movement> make_rr_par(Club& club, int teams, int runden)
{
    // Two teams need no Howell: team 1 meets team 2, and `runden` is not looked at.
    if (teams == 2)
        return parallel_round_robin({{.runde = 1, .ns = 1, .ew = 2}});

    // The pairs of the Howell stand for teams, so 8 teams need one for 4 tables. `teams` should be
    // even, as the division would drop the odd one.
    const int tables = teams / 2;
    const auto first =
        club.data().howell().find([&](const HowellRow& row) { return row.tische == tables && row.runden == runden; });
    if (!first) {
        club.dialogs().tell(
            QString("Fehler: Ein Howell-Movement für %1 Tisch(e) und %2 Runde(n) fehlt.").arg(tables).arg(runden),
            Icon::warning);
        return std::nullopt;
    }
    return parallel_round_robin(MovementLibrary(club.data()).load({Form::pairs, tables, runden, first->typ.trimmed()}));
}

} // namespace kovelmar
