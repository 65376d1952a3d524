/*
 * Answers questions about the lines of a group's entrant list, such as how many play and who still
 * lacks a number, and edits those lines. The counts are taken anew from the list at each call, so
 * they follow every change of it.
 */
#include "tournament/field.h"

#include "core/club.h"
#include "tournament/session.h"

#include <algorithm>

namespace kovelmar {

bool tableinput(const Club& club)
{
    return club.basics().bridgemate || club.basics().kvsmart;
}

// Seven pairs give `paarzahl` 7 and `tischzahl` 4, one table having a pair that sits out. Thirteen
// players of an individual give 6 pairs, 3 tables and a `library_size` of 13.
FieldSize field_size(const Group& group)
{
    const Form form = group.form();
    // A complete line counts even while its number is 0.
    const auto plays = [form](const TeilnehmRow& line) { return line.is_complete(form) && line.p_nummer < rover_pair; };

    FieldSize size{.entrants = static_cast<int>(std::ranges::count_if(group.entrants(), plays))};
    size.paarzahl = form == Form::individual ? size.entrants / 2 : size.entrants;
    size.tischzahl = (size.paarzahl + 1) / 2;
    size.library_size = form == Form::individual ? size.entrants : size.tischzahl;
    return size;
}

bool lacks_numbers(const Group& group)
{
    return std::ranges::any_of(group.entrants(), [form = group.form()](const TeilnehmRow& line) {
        return line.is_complete(form) && line.p_nummer == 0;
    });
}

std::optional<TeilnehmRow> rover_line(const Group& group)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    if (std::ranges::count(lines, rover_pair, &TeilnehmRow::p_nummer) != 1)
        return std::nullopt;
    return *std::ranges::find(lines, rover_pair, &TeilnehmRow::p_nummer);
}

void change_entrants(Group& group, const std::function<void(TeilnehmRow&)>& edit)
{
    bool changed = false;
    // The signal waits until all lines are stored, so its receivers never see a half-edited list.
    group.session().teilnehm().change_where(
        [&](const TeilnehmRow& line) { return section_of(line.gruppe) == group.section(); },
        [&](TeilnehmRow& line) {
            const TeilnehmRow before = line;
            edit(line);
            changed = changed || line != before;
        });
    if (changed)
        emit group.entrants_changed();
}

TeilnehmRow free_line(Group& group)
{
    int last_id = 0;
    for (const TeilnehmRow& line : group.entrants()) {
        if (line.name1.isEmpty() && line.name2.isEmpty())
            return line;
        last_id = line.id;
    }
    const int team = group.form() == Form::teams ? last_id / 2 + 1 : 0;
    return group.session().teilnehm().append({.id = last_id + 1, .p_nummer = team, .gruppe = group.gruppe()});
}

void unseat(TeilnehmRow& line)
{
    line.p_nummer = 0;
    line.t_nummer = 0;
    line.ns = false;
}

} // namespace kovelmar
