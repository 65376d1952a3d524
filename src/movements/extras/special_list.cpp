/*
 * Builds the report that tells entrants where they sit first. Lines start as copies of the named
 * entrants, get their seats according to the form of the tournament, are sorted, and become the
 * rows of the report. Each reason for not printing is told to the director, and the caller then
 * receives nothing. The steps depend on their order: names are swapped before sorting, and seats
 * are settled before the table numbers are tested.
 */
#include "movements/extras/special_list.h"

#include "core/club.h"
#include "core/formats.h"
#include "engine/comparison.h"
#include "platform/file.h"
#include "tournament/group.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/teams/team_group.h"
#include "ui/printing.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace kovelmar::movements {
namespace {

// Names the layout in the report, and is also the file name, without its ending, that is_installed
// looks for.
constexpr char list_layout[] = "teilnehmsp";

// Holds a copy of the entrant, so swapped names and cleared table numbers stay within the list.
struct Line {
    TeilnehmRow entrant;
    QString richtung;
};

using Lines = std::vector<Line>;

// Makes the sort key of a name without its titles: 'Frau Dr. Anna Weber' is sorted as 'Anna
// Weber'. The name is taken by value, so the printed one keeps its titles.
QString key_without_title(QString name)
{
    // A title must stand alone: 'Herrmann' is left whole, and so is 'Herr, Max', where the comma
    // marks a surname. The Unicode option makes \w match umlauts as well, so a name that goes on
    // with one is not cut either.
    static const QRegularExpression title(R"((?<![\w-])(Herr|Frau)(?![\w,-])|(?<![\w-])Dr\.)",
                                          QRegularExpression::UseUnicodePropertiesOption);
    return collation_key(name.remove(title).simplified());
}

Lines named_entrants(const Group& group)
{
    Lines lines;
    for (const TeilnehmRow& entrant : group.entrants()) {
        // An entrant without a first name field is an empty place and gets no line.
        if (!entrant.name1.isEmpty())
            lines.push_back({entrant, entrant.ns ? "Nord/Süd" : "Ost/West"});
    }
    return lines;
}

/// A team begins at its own table and at that of its first opponent.
void name_team_tables(Lines& lines, Group& group)
{
    const std::vector<TeamStandingRow> standings = team_group(group).standings();
    // A team without a standing is dropped, as its first opponent cannot be looked up.
    std::erase_if(lines, [&](Line& line) {
        const auto team = std::ranges::find(standings, line.entrant.p_nummer, &TeamStandingRow::team_nr);
        if (team == standings.end())
            return true;
        // Zero makes report_of leave the table column blank, because the two possible tables go
        // into richtung. Team 3 with first opponent 7 gets '3 oder 7'.
        line.entrant.t_nummer = 0;
        line.richtung = QString("%1 oder %2").arg(team->team_nr).arg(team->round(1).gegner);
        return false;
    });
}

void name_single_seats(Lines& lines, const Movement& db_move)
{
    // Indexed by the value of Seat, so the names must keep the order of that enumeration.
    const QStringList seat_names{"Nord", "Ost", "Süd", "West"};
    std::map<int, QString> first_seats;
    for (const MovementRow& table : db_move) {
        for (const Seat seat : all_seats) {
            if (table.runde == 1)
                first_seats[table.player(seat)] = seat_names[static_cast<int>(seat)];
        }
    }
    // A player who does not sit in round 1 gets an empty text here, and the next step removes that
    // line.
    for (Line& line : lines)
        line.richtung = first_seats[line.entrant.p_nummer];
    std::erase_if(lines, [](const Line& line) { return line.richtung.isEmpty(); });
}

void put_lower_name_first(Lines& lines)
{
    for (Line& line : lines) {
        TeilnehmRow& pair = line.entrant;
        // The keys are compared, not the names as written, so 'Dr. Jan Adler' moves ahead of 'Frau
        // Ute Weber'. A single name stays where it is.
        if (!pair.name2.isEmpty() && key_without_title(pair.name2) < key_without_title(pair.name1))
            std::swap(pair.name1, pair.name2);
    }
}

void sort_lines(Lines& lines, ListSort sort)
{
    // Each order fills one half of the pair and leaves the other constant, so numbers and texts
    // share one comparison. The sort is stable: lines with equal keys keep the order of the
    // entrants, as teams do when sorted by table, their table numbers all being 0.
    std::ranges::stable_sort(lines, {}, [sort](const Line& line) -> std::pair<int, QString> {
        switch (sort) {
        case ListSort::first_name:
            return {0, collation_key(line.entrant.name1)};
        case ListSort::lower_name:
            return {0, key_without_title(line.entrant.name1)};
        case ListSort::table:
            return {line.entrant.t_nummer, {}};
        case ListSort::number:
            return {line.entrant.p_nummer, {}};
        case ListSort::running_number:
            break;
        }
        return {line.entrant.id, {}};
    });
}

print::Report report_of(const TurnierRow& turnier, const Lines& lines, ListSort sort)
{
    print::Rows rows;
    for (const auto& [entrant, richtung] : lines) {
        rows << print::Values{{"id", entrant.id},
                              {"name1", entrant.name1},
                              {"name2", entrant.name2},
                              {"p_nummer", entrant.p_nummer},
                              {"t_nummer", entrant.t_nummer > 0 ? QString::number(entrant.t_nummer) : QString()},
                              {"richtung", richtung}};
    }
    const Form form = turnier.t_form;
    // An individual has one name to a line, so the note about reading from left to right is left
    // out.
    const bool by_lower_name = sort == ListSort::lower_name && form != Form::individual;
    return {
        list_layout,
        {{"e_titel", turnier.t_name.trimmed() + " am " + format_date(turnier.datum)},
         {"pt_nr", form == Form::pairs   ? "Paar-Nr."
                   : form == Form::teams ? "Team-Nr."
                                         : "Spieler-Nr."},
         {"e_sort", by_lower_name ? "Sortierung: Alphabetisch von links nach rechts und dann von oben nach unten" : ""},
         {"rows", rows}}};
}

// Returns the empty result itself, so that a caller can tell the reason and leave in one
// statement.
std::nullopt_t refuse(const Group& group, const QString& why)
{
    group.club().dialogs().tell(why);
    return std::nullopt;
}

bool is_installed(Club& club, const QString& layout)
{
    // One folder with the layout is enough, and upper and lower case in its file name do not
    // matter.
    return std::ranges::any_of(layout_folders(club), [&](const QString& folder) {
        return QFileInfo::exists(platform::path_ignoring_case(QDir(folder).filePath(layout + ".frx")));
    });
}

} // namespace

std::optional<print::Report> special_entrant_list(Group& group, ListSort sort)
{
    const TurnierRow turnier = group.row();
    Lines lines = named_entrants(group);
    if (turnier.t_form == Form::teams) {
        if (!has_matches(group))
            return refuse(group, "Sie müssen zuerst das Turnier starten.");
        // Sorted by lower name, teams keep the table number and direction from their entrant rows.
        if (sort != ListSort::lower_name)
            name_team_tables(lines, group);
    } else if (turnier.t_form == Form::individual) {
        if (turnier.movement.isEmpty())
            return refuse(group, "Legen Sie bitte zuerst auf der Seite 'Teilnehmer' ein Movement fest.");
        name_single_seats(lines, working_movement(group));
    }

    // Has to come before the sort, which looks at name1 alone.
    if (sort == ListSort::lower_name)
        put_lower_name_first(lines);
    sort_lines(lines, sort);
    // Teams are exempt, because their table numbers may just have been cleared. The test for an
    // empty list comes first, as front() needs a line.
    if (turnier.t_form != Form::teams && (lines.empty() || lines.front().entrant.t_nummer == 0))
        return refuse(group, "Sie müssen zuerst das Turnier starten oder alle Tischnummern von Hand eingeben.");
    if (!is_installed(group.club(), list_layout)) {
        return refuse(group, QString("Das Formular %1 fehlt auf Ihrem Computer.\n"
                                     "Bitte machen Sie unter Grundeinstellungen ein Update von Kovelmar")
                                 .arg(list_layout));
    }
    return report_of(turnier, lines, sort);
}

} // namespace kovelmar::movements
