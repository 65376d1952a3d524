/*
 * Checks that the entrants' table and pair numbers fit together, and settles the sit-out pair
 * where the number of pairs is odd. The checks run from doubled numbers over table seating to the
 * sit-out pair, and the first to fail tells the director and ends the run with false. Both number
 * checks rest on one tally of the entrant lines.
 */
#include "tournament/pairs/testpnummern.h"

#include "core/club.h"
#include "tournament/field.h"
#include "tournament/pairs/sit_out.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace kovelmar {
namespace {

/// How many lines carry each table or number above 0.
std::map<int, int> tally(const Group& group, int TeilnehmRow::*number)
{
    // Ordered by number, which lets `clear_double_numbers` take the first key as the lowest.
    std::map<int, int> lines;
    for (const TeilnehmRow& line : group.entrants()) {
        // Lines still at 0 have no number yet and must not count as doubles of each other.
        if (line.*number > 0)
            ++lines[line.*number];
    }
    return lines;
}

QString table_fault(const Group& group)
{
    if (const int crowded = crowded_tables(group); crowded > 0)
        return QString("Es gibt %1 Tisch(e) mit mehr als 2 Paaren.").arg(crowded);
    // One table with a single pair is accepted, as an odd field leaves one: counts of 2, 2, 1
    // pass, 2, 1, 1 do not.
    if (std::ranges::count(tally(group, &TeilnehmRow::t_nummer) | std::views::values, 1) > 1)
        return "An mehreren Tischen sitzt nur ein Paar.";
    return {};
}

bool find_sit_out_pair(Group& group)
{
    Dialogs& dialogs = group.club().dialogs();
    const std::vector<int> absent = absent_pairs(group);
    if (absent.empty()) {
        dialogs.tell("Fehler in den Paarnummern oder im Movement. Aussetztisch prüfen!");
        return false;
    }

    const int earlier = group.aussetzpaar();
    // Several absent numbers do not tell which one sits out, so the number stored before stays. If
    // that is 0, `set_sit_out_pair` changes nothing and the check still passes.
    const int aussetzpaar = absent.size() == 1 ? absent.front() : earlier;
    if (tableinput(group.club()) && earlier > 0 && earlier != aussetzpaar) {
        dialogs.tell("Achtung: Es wurde ein anderes Aussetzpaar ermittelt, als am Anfang eingegeben.\n"
                     "Bitte überprüfen Sie das Movement und die Paarnummern-Zuordnung in der Teilnehmerliste.",
                     Icon::warning);
    }
    set_sit_out_pair(group, aussetzpaar);
    return true;
}

} // namespace

bool testpnummern(Group& group)
{
    // Numbers from the tables can clash in an individual too; a start without devices has checked them already.
    if (group.form() != Form::teams && tableinput(group.club()) && !clear_double_numbers(group))
        return false;
    if (group.form() != Form::pairs)
        return true;
    if (const QString fault = table_fault(group); !fault.isEmpty()) {
        group.club().dialogs().tell(fault + " Bitte in der Teilnehmerliste korrigieren.");
        return false;
    }
    // `teilnehmer` counts players: 14 make 7 pairs, so one has no opponents.
    const int paarzahl = group.row().teilnehmer / 2;
    return paarzahl % 2 == 0 || find_sit_out_pair(group);
}

bool clear_double_numbers(Group& group, const QString& where)
{
    std::map<int, int> doubles = tally(group, &TeilnehmRow::p_nummer);
    std::erase_if(doubles, [](const auto& number) { return number.second == 1; });
    if (doubles.empty())
        return true;

    // One number is cleared per call: with 3 and 5 both doubled, the message counts 2, but only
    // the lines with 3 are unseated, and the next call finds 5.
    const int lowest = doubles.begin()->first;
    change_entrants(group, [lowest](TeilnehmRow& line) {
        if (line.p_nummer == lowest)
            unseat(line);
    });
    group.club().dialogs().tell(QString("Es gibt %1 doppelte Paarnummer(n)%2. Beide wurden auf 0 gesetzt.\n"
                                        "Bitte in der Teilnehmerliste korrigieren. %3")
                                    .arg(doubles.size())
                                    .arg(where)
                                    .arg(lowest));
    return false;
}

int crowded_tables(const Group& group)
{
    const auto is_crowded = [](const auto& table) { return table.second > 2; };
    return static_cast<int>(std::ranges::count_if(tally(group, &TeilnehmRow::t_nummer), is_crowded));
}

} // namespace kovelmar
