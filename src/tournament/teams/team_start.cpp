/*
 * Checks whether the entered teams fit the movement, works out their playing strength from the
 * club's player list and starts the event. `teams_of` is the common source: the checks, the
 * averages and the new standings all group the entrant lines through it. `make_first_team_round`
 * does not repeat the checks of `team_field_fault`, so ask that one first. Rows of an earlier
 * start are not deleted but set to section 0, from where a later start can take match rows up
 * again.
 */
#include "tournament/teams/team_start.h"

#include "core/tables/spieler.h"
#include "tournament/field.h"
#include "tournament/teams/maketeamround.h"
#include "tournament/teams/team_group.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

constexpr int pairs_per_team = 2;

using Teams = std::map<int, std::vector<TeilnehmRow>>;

// Lines without a team number gather under 0, where `numbering_fault` looks for them. Incomplete
// lines and rovers are left out.
Teams teams_of(const Group& group)
{
    Teams teams;
    for (const TeilnehmRow& line : group.entrants()) {
        if (line.is_complete(Form::teams) && !line.is_rover())
            teams[line.p_nummer].push_back(line);
    }
    return teams;
}

/// What the players of a team have won in the club so far.
struct TeamRecord {
    int cps = 0;
    int tage = 0;
};

/// Only of teams that have a player with a member number in the player list.
std::map<int, TeamRecord> records_of(const Group& group)
{
    const xbase::Rows<SpielerRow> players = group.tournament().spieler().rows();
    std::map<int, TeamRecord> records;
    for (const auto& [number, lines] : teams_of(group)) {
        // A set counts a player who stands in two lines of the team only once.
        std::set<int> members;
        for (const TeilnehmRow& line : lines)
            members.insert({line.dbv_nr_s1, line.dbv_nr_s2});
        for (const SpielerRow& player : players) {
            // The number 0 means no membership. Without this test, a stranger in the team would
            // collect the points of every listed player without a number. The record comes into
            // being with the first match, so a team of strangers gets none.
            if (number > 0 && player.dbv_nr != 0 && members.contains(player.dbv_nr)) {
                records[number].cps += player.cps;
                records[number].tage += player.tage;
            }
        }
    }
    return records;
}

std::optional<QString> numbering_fault(const Teams& teams, int count)
{
    if (teams.contains(0))
        return "Es gibt Teams ohne Teamnummer. Bitte ergänzen Sie die fehlenden Nummern.";

    const auto is_too_large = [](const auto& team) { return team.second.size() > pairs_per_team; };
    if (const auto first = std::ranges::find_if(teams, is_too_large); first != teams.end()) {
        return QString("Es gibt %1 Teams mit mehr als zwei Paaren. Kovelmar unterstützt dies nicht.\n"
                       "Bitte in der Teilnehmerliste korrigieren. %2")
            .arg(std::ranges::count_if(teams, is_too_large))
            .arg(first->first);
    }

    // Gaps come last, after missing numbers and oversized teams have had their own messages. With
    // a count of 6, a team 4 that is absent or has one pair is the one named.
    for (int number = 1; number <= count; ++number) {
        if (!teams.contains(number) || teams.at(number).size() != pairs_per_team) {
            return QString("Die Teams müssen die Nummern 1 bis %1 tragen und aus je zwei Paaren bestehen.\n"
                           "Bitte korrigieren Sie das Team %2 in der Teilnehmerliste.")
                .arg(count)
                .arg(number);
        }
    }
    return std::nullopt;
}

std::optional<QString> rounds_fault(int teams, int runden, bool swiss)
{
    // No two teams meet twice, so 6 teams can play 5 rounds at most.
    if (teams - 1 < runden) {
        return QString("%1 Teams können mit diesem Programm leider nur %2 Runde(n) gegeneinander spielen.\n"
                       "Bitte korrigieren Sie die Rundenzahl")
            .arg(teams)
            .arg(teams - 1);
    }
    if (runden > TeamStandingRow::max_rounds)
        return QString("Mehr als %1 Runden sind nicht möglich.").arg(TeamStandingRow::max_rounds);

    const bool has_sandbox = swiss && teams % 2 == 1;
    // For 7 teams, 6 rounds need 5 + 3 = 8 and are refused, while 4 rounds need 3 + 2 = 5 and
    // pass. Dividing by 2.0 keeps the half of an odd number of rounds.
    if (has_sandbox && teams < runden - 1 + runden / 2.0) {
        return "Die Zahl Ihrer Runden ergibt einen Konflikt bei der Bildung des Sandkastens.\n"
               "Bitte verrringern Sie die Rundenzahl.";
    }
    if (has_sandbox && runden % 2 == 1) {
        return "Ein Movement nach dem Schweizer System mit einer ungeraden Anzahl von Runden und Teams wird von "
               "diesem Programm nicht unterstützt.";
    }
    return std::nullopt;
}

template <class Row>
void free_rows(xbase::Table<Row>& table, int section)
{
    // Section 0 belongs to no group and is what `store_rows` looks for when it needs free rows.
    table.change_where([&](const Row& row) { return row.section == section; }, [](Row& row) { row.section = 0; });
    table.sync();
}

} // namespace

std::optional<QString> team_field_fault(const Group& group)
{
    const TurnierRow turnier = group.row();
    const bool swiss = is_swiss(turnier.movement);
    if (swiss && turnier.bpr < 2) {
        return "Ein Movement nach dem Schweizer System mit nur einem Board pro Runde wird von diesem Programm nicht "
               "unterstützt.";
    }
    const int teams = field_size(group).tischzahl;
    // The numbering is judged first, so that the limits on rounds are reported for a field whose
    // teams are in order.
    if (const auto fault = numbering_fault(teams_of(group), teams))
        return fault;
    return rounds_fault(teams, turnier.runden, swiss);
}

TeamStrengths team_seeding(const Group& group)
{
    TeamStrengths seeding;
    for (const auto& [number, record] : records_of(group))
        seeding[number] = seeding_value(record.cps, record.tage);
    return seeding;
}

void store_team_averages(Group& group)
{
    constexpr double highest_average = 99.999;
    const std::map<int, TeamRecord> records = records_of(group);
    change_entrants(group, [&](TeilnehmRow& line) {
        // The 0.01 keeps a team without playing days from dividing by zero: 3 points on 0 days
        // would give 300 and are cut to 99.999. It hardly moves the others, as 50 points on 4 days
        // give 12.47 instead of 12.5.
        if (const auto found = records.find(line.p_nummer); found != records.end() && line.is_complete(Form::teams))
            line.avgcp = std::min(found->second.cps / (found->second.tage + 0.01), highest_average);
    });
}

bool make_first_team_round(Group& group)
{
    const TeamGroup tables = team_group(group);
    // Matches left from an earlier start would make `maketeamround` answer `existed`, and old
    // standings would list teams twice.
    detach_team_rows(group);
    // The layout must have room for all rounds before the lines go in, since pairing writes
    // opponents into the fields of each round.
    tables.teammove.upgrade(TeamStandingRow::schema(tables.turnier.runden));
    // The lines must be there before the pairing, which takes its teams from them and changes
    // existing lines without adding any.
    for (const auto& [number, lines] : teams_of(group))
        tables.teammove.append({.section = tables.section, .team_nr = number, .gruppe = group.gruppe()});

    if (maketeamround(tables, 1, team_seeding(group)) == TeamRoundOutcome::made)
        return true;
    // Takes back the lines just appended, so that the group does not look started.
    detach_team_rows(group);
    return false;
}

void detach_team_rows(Group& group)
{
    // Asked first, because fetching the tables would create them where they are missing.
    if (!group.session().has_score_table())
        return;
    free_rows(group.session().team_all(), group.section());
    free_rows(group.session().teammove(), group.section());
}

} // namespace kovelmar
