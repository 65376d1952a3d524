/*
 * Turns a group's entrant lines into one display entry per team, with shortened names and the
 * members' numbers. `maketeamnames` collects the lines by team number and `members_of` merges the
 * pairs of each team.
 */
#include "tournament/teams/team_names.h"

#include "tournament/group.h"

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int names_width = 60;

QString pair_names(const TeilnehmRow& line)
{
    return shortname(line.name1) + '/' + shortname(line.name2);
}

// `lines` must not be empty. Lines after the second add nothing to the result.
TeamMembers members_of(std::vector<TeilnehmRow> lines)
{
    // The North-South pair moves to the front; if neither or both are marked, the order of entry
    // stays.
    std::ranges::stable_partition(lines, &TeilnehmRow::ns);
    const TeilnehmRow& first = lines.front();
    TeamMembers team{first.p_nummer, pair_names(first), first.dbv_nr_s1, first.dbv_nr_s2};
    if (lines.size() > 1) {
        team.names += (first.ns ? "/" : " | ") + pair_names(lines[1]);
        team.dbv3 = lines[1].dbv_nr_s1;
        team.dbv4 = lines[1].dbv_nr_s2;
    }
    team.names.truncate(names_width);
    return team;
}

} // namespace

TeamNames maketeamnames(const Group& group)
{
    std::map<int, std::vector<TeilnehmRow>> lines;
    for (const TeilnehmRow& line : group.entrants()) {
        // Blank lines carry a team number too.
        if (line.p_nummer > 0 && !(line.name1.isEmpty() && line.name2.isEmpty()))
            lines[line.p_nummer].push_back(line);
    }

    TeamNames teammembers;
    for (const auto& [number, team] : lines)
        teammembers[number] = members_of(team);
    return teammembers;
}

QString names_of(const TeamNames& teammembers, int team)
{
    const auto found = teammembers.find(team);
    return found == teammembers.end() ? QString() : found->second.names;
}

QString shortname(const QString& name)
{
    QString surname = name.section(u',', 0, 0).trimmed();
    // A trailing "von" moves to the given names, where the last line finds it: "Berg von, Anna"
    // gives "von Berg".
    if (surname.endsWith(" von"))
        return shortname(surname.chopped(4) + ", von " + name.section(u',', 1));

    // Between blanks, so that a title at the very end is found and "Vonderau" is not taken for one.
    const QString given_names = ' ' + name.section(u',', 1) + ' ';
    // Each title found is put in front of the one before, so a name with both gives "Prof. Dr.
    // Berg".
    for (const QString title : {"Dr. ", "Prof. "}) {
        if (given_names.contains(title, Qt::CaseInsensitive))
            surname.prepend(title);
    }
    return given_names.contains(" von ", Qt::CaseInsensitive) ? "von " + surname : surname;
}

} // namespace kovelmar
