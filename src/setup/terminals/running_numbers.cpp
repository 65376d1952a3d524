/*
 * Renumbers a group's entrants along their list, by one scheme for a Mitchell and a simpler one
 * for other movements. The Mitchell scheme can refuse; the error flags then stay as they are,
 * together with the numbers.
 */
#include "setup/terminals/running_numbers.h"

#include "core/club.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"

namespace kovelmar::setup {
namespace {

// Falls back to `otherwise` when no line or several lines claim table 1 in this direction, or when
// the number there is not positive.
int number_at_first_table(const Group& group, bool ns, int otherwise)
{
    std::vector<TeilnehmRow> lines = group.entrants();
    std::erase_if(lines, [ns](const TeilnehmRow& line) { return line.t_nummer != 1 || line.ns != ns; });
    return lines.size() == 1 && lines.front().p_nummer > 0 ? lines.front().p_nummer : otherwise;
}

bool number_mitchell(Group& group)
{
    const int tables = field_size(group).tischzahl;
    // Both starts are read before any line changes, since the loop below overwrites the lines they
    // come from.
    const int first_north_south = number_at_first_table(group, true, 1);
    const int first_east_west = number_at_first_table(group, false, 1 + east_west_offset);
    // With 7 tables, starts 1 and 8 give 1 to 7 and 8 to 14; start 7 would hand out number 7
    // twice.
    if (std::abs(first_north_south - first_east_west) < tables) {
        group.club().dialogs().tell(
            QString("Die Paarnummern der Nord/Süd- und der Ost/West-Spieler müssen mindestens %1 auseinander liegen.")
                .arg(tables));
        return false;
    }

    // Counting the pairs, not their lines, keeps an empty line in the list from leaving a seat empty.
    int seated = 0;
    change_entrants(group, [&](TeilnehmRow& line) {
        if (!is_complete(line, Form::pairs) || line.p_nummer == rover_pair)
            return;
        line.ns = seated < tables;
        // With 7 tables and starts 1 and 21, the ninth pair finds `seated` at 8: East-West, table
        // 2, number 22.
        line.t_nummer = seated++ % tables + 1;
        line.p_nummer = (line.ns ? first_north_south : first_east_west) + line.t_nummer - 1;
    });
    return true;
}

void number_by_line(TeilnehmRow& line)
{
    if (line.name1.isEmpty() || line.p_nummer == rover_pair)
        return;
    unseat(line);
    line.p_nummer = line.id;
}

} // namespace

void number_by_running_numbers(Group& group)
{
    if (!is_mitchell(group.row().movement))
        change_entrants(group, number_by_line);
    else if (!number_mitchell(group))
        return;
    change_entrants(group, [](TeilnehmRow& line) { line.paar_err = line.table_err = false; });
}

} // namespace kovelmar::setup
