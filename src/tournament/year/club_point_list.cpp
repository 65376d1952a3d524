#include "tournament/year/club_point_list.h"

#include "core/club.h"
#include "core/tables/teilnehm.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/sections.h"
#include "tournament/session.h"

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

constexpr std::size_t most_tournaments = 250;

std::vector<TurnierRow> finished_in(const DataFolder& data, const Period& period)
{
    auto rows = data.turnier().select([&](const TurnierRow& row) {
        return row.id > 0 && !row.end_zeit.isEmpty() && row.datum >= period.mindatum && row.datum <= period.maxdatum;
    });
    std::ranges::stable_sort(rows, {}, &TurnierRow::datum);
    return rows;
}

std::vector<ClubpunkteRow> records_of(const DataFolder& data, const std::vector<TurnierRow>& tournaments)
{
    std::set<int> ids;
    for (const TurnierRow& row : tournaments)
        ids.insert(row.id);
    return data.clubpunkte().select(
        [&](const ClubpunkteRow& record) { return record.dbv_nr > 0 && ids.contains(record.turnier_id); });
}

std::vector<ClubPointLine> lines_of(const std::vector<SpielerRow>& players, const std::vector<ClubpunkteRow>& records)
{
    std::map<int, ClubPointLine> by_member;
    for (const ClubpunkteRow& record : records) {
        ClubPointLine& line = by_member[record.dbv_nr];
        line.dbv_nr = record.dbv_nr;
        line.summe += record.cps;
        ++line.zahl;
        line.cps_in[record.turnier_id] = record.cps;
    }

    std::vector<ClubPointLine> lines;
    for (const SpielerRow& player : players) {
        // Taking the line out lists a number once, even where two players carry it.
        if (auto member = by_member.extract(player.dbv_nr)) {
            member.mapped().name = player.name;
            lines.push_back(std::move(member.mapped()));
        }
    }
    return lines;
}

/// The id of the row of group A of the session, which names the session's tables.
int session_key(const DataFolder& data, const TurnierRow& group)
{
    const std::vector<TurnierRow> first = data.turnier().select([&](const TurnierRow& row) {
        return row.zumturnier == group.zumturnier && row.durchgang == group.durchgang && section_of(row.gruppe) == 1;
    });
    return first.empty() ? group.id : first.front().id;
}

constexpr int whole_field = 0;

int line_of(const TeilnehmRow& entrant)
{
    return entrant.ns ? 1 : 2;
}

/// The entrants of the session of `group`; nothing where that session is gone.
std::optional<std::vector<TeilnehmRow>> entrants_of(DataFolder& data, const TurnierRow& group)
{
    const QString entrants = entrants_table_name(session_key(data, group));
    if (!DataFolder::has_table(data.turniere(), entrants))
        return std::nullopt;
    return data.open_dat<TeilnehmRow>(data.turniere(), entrants)->rows().to_vector();
}

/// Whether an entrant's award stands under the row of `group`: that of its own group, or on shared boards group A's.
bool booked_under(const TurnierRow& group, const TeilnehmRow& entrant)
{
    return group.t_form == Form::teams || group.dbl_boards || entrant.gruppe == group.gruppe;
}

/// Each group of the field booked under `group` whose window made the overall result that a group of the session
/// holds, with the groups that hold it. Only these rest on the records: the list's file may be older, or damaged.
std::map<QString, std::set<QString>> overall_lists_booked_under(const DataFolder& data, const TurnierRow& group)
{
    std::map<QString, std::set<QString>> lists;
    for (const TurnierRow& row : data.turnier().rows())
        if (row.zumturnier == group.zumturnier && row.durchgang == group.durchgang && !row.overall_by.isEmpty() &&
            (group.dbl_boards || row.overall_by == group.gruppe))
            lists[row.overall_by].insert(row.gruppe);
    return lists;
}

/// The members of the tournament of `group` who played in each group letter in any session.
std::map<QString, std::set<int>> members_by_group(DataFolder& data, const TurnierRow& group)
{
    std::map<QString, std::set<int>> members;
    std::set<int> sessions;
    for (const TurnierRow& row : data.turnier().rows())
        if (row.zumturnier == group.zumturnier && sessions.insert(row.durchgang).second)
            for (const TeilnehmRow& entrant : entrants_of(data, row).value_or(std::vector<TeilnehmRow>()))
                if (entrant.p_nummer > 0)
                    members[entrant.gruppe].insert(
                        {entrant.dbv_nr_s1, group.t_form == Form::individual ? 0 : entrant.dbv_nr_s2});
    return members;
}

/// A member who is not an entrant of the field holds a place under its row only by an overall list that covers a
/// group he played in.
void place_by_overall_lists(DataFolder& data, const TurnierRow& group, PlaceHolders& holders)
{
    const std::map<QString, std::set<QString>> lists = overall_lists_booked_under(data, group);
    if (lists.empty())
        return;
    const std::map<QString, std::set<int>> members = members_by_group(data, group);
    for (const auto& [window, covered] : lists)
        for (const QString& gruppe : covered)
            if (const auto played = members.find(gruppe); played != members.end())
                for (const int member : played->second)
                    if (member > 0 && !holders.entrants.contains(member))
                        holders.overall_lists.emplace(member, first_overall_list + section_of(window));
}

} // namespace

PlaceHolders place_holders(DataFolder& data, const TurnierRow& group)
{
    PlaceHolders holders;
    const std::optional<std::vector<TeilnehmRow>> entered = entrants_of(data, group);
    if (!entered)
        return holders;
    const bool two_lists = ranks_lines_apart(group);
    for (const TeilnehmRow& entrant : *entered) {
        if (entrant.p_nummer <= 0 || !booked_under(group, entrant))
            continue;
        const PlaceHolder holder{.list = two_lists ? line_of(entrant) : whole_field,
                                 .section = section_of(entrant.gruppe),
                                 .p_nummer = entrant.p_nummer};
        // A team is the rows of its number, and the second name of a player's row in an individual is nobody's.
        for (const int member : {entrant.dbv_nr_s1, group.t_form == Form::individual ? 0 : entrant.dbv_nr_s2})
            if (member > 0)
                holders.entrants.emplace(member, holder);
    }
    if (group.t_form != Form::teams)
        place_by_overall_lists(data, group, holders);
    return holders;
}

QString ClubPointLine::column_text(int turnier_id) const
{
    const auto played = cps_in.find(turnier_id);
    return played == cps_in.end() ? " - " : QString::number(played->second).leftJustified(3);
}

std::optional<ClubPointList> makeliste(Club& club, const Period& period, const PlayerChoice& players)
{
    ClubPointList list{.period = period, .cu_ids = finished_in(club.data(), period)};
    if (list.cu_ids.size() > most_tournaments) {
        club.dialogs().tell(
            "Der gewählte Zeitraum ist zu groß. Es können maximal 250 Turniere in einer Tabelle angezeigt werden");
        return std::nullopt;
    }
    if (list.cu_ids.empty()) {
        club.dialogs().tell("Es gibt keine Turniere in diesem Zeitraum");
        return std::nullopt;
    }

    const std::optional<std::vector<SpielerRow>> allspieler = makeallsp(club.data(), players);
    if (!allspieler) {
        club.dialogs().notice(invalid_player_table);
        return std::nullopt;
    }
    const ProgressNotice progress(club.dialogs(), "Die Clubpunkt-Liste wird erstellt …");
    list.records = records_of(club.data(), list.cu_ids);
    list.db_cps = lines_of(*allspieler, list.records);
    return list;
}

} // namespace kovelmar
