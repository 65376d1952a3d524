/*
 * Keeps an entrant's number, table and direction in step with the movement. The setters take the
 * line as it was, work on a copy and write it back through `store`; changing one value can change
 * the others, as round 1 of the movement tells which number sits where. The functions for the
 * whole group renumber or clear all lines in one pass. A Mitchell is numbered from its table
 * count, other movements from the running numbers.
 */
#include "setup/entrants/numbering.h"

#include "core/club.h"
#include "setup/entrants/entrant_list.h"
#include "setup/event/library_choice.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/makepaarround.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

constexpr char table_missing[] = "Movementfehler, Tisch fehlt.";

/// Empty while the movement has not been worked out.
const Movement& known_movement(Group& group)
{
    return group.state() == RunState::not_running ? group.db_move : working_movement(group);
}

// Copies only the seating fields, so names, money and averages stay as the group has them.
void store(Group& group, const TeilnehmRow& changed)
{
    change_entrant(group, changed, [&](TeilnehmRow& line) {
        line.p_nummer = changed.p_nummer;
        line.t_nummer = changed.t_nummer;
        line.ns = changed.ns;
        line.paar_err = changed.paar_err;
        line.table_err = changed.table_err;
    });
}

std::vector<TeilnehmRow> others_with_number(const Group& group, const TeilnehmRow& line, int p_nummer)
{
    std::vector<TeilnehmRow> others = group.entrants();
    std::erase_if(others, [&](const TeilnehmRow& other) { return other.id == line.id || other.p_nummer != p_nummer; });
    return others;
}

/// The pair takes the seats that it asks for or, when those are taken, the other two.
void take_seats_at(const MovementRow& table, TeilnehmRow& line, const Group& group)
{
    // If table 3 seats pairs 3 and 13 and the line asks for north/south, it gets 3 when nobody
    // holds that. With one holder sitting north/south it gets 13 and turns east/west. With more
    // holders its number is left alone.
    const int wanted = line.ns ? table.ns : table.ew;
    const std::vector<TeilnehmRow> holders = others_with_number(group, line, wanted);
    if (holders.empty()) {
        line.p_nummer = wanted;
    } else if (holders.size() == 1) {
        line.p_nummer = line.ns ? table.ew : table.ns;
        line.ns = !holders.front().ns;
    } else {
        group.club().dialogs().tell("Doppelte Paarnummer");
    }
}

void take_number_from_others(Group& group, const TeilnehmRow& line)
{
    const std::vector<TeilnehmRow> others = others_with_number(group, line, line.p_nummer);
    if (others.empty())
        return;
    // `others` was gathered before the first change, so storing one line does not disturb the
    // loop. The notice names only the first of them.
    for (TeilnehmRow other : others) {
        unseat(other);
        // A player left without a number shows red; a pair's line is told of in the notice.
        other.paar_err = other.paar_err || group.form() == Form::individual;
        store(group, other);
    }
    const QString text = group.form() == Form::pairs ? "Das Paar in Zeile %1 hatte die gleiche Paarnummer."
                                                     : "Der Spieler in Zeile %1 hatte die gleiche Nummer.";
    group.club().dialogs().showtop("Eingabefehler", text.arg(others.front().id) + "\nSie wurde auf Null gesetzt.",
                                   false);
}

/// False when round 1 has no seat for the line's number.
bool seat_by_number(TeilnehmRow& line, const Movement& movement, Form form)
{
    // Only round 1 counts, since that is where an entrant starts. In a pairs event the number is
    // compared with the pair of each side, otherwise with the single player on each seat. If pair
    // 13 sits east/west at table 3, the line gets table 3 and `ns` false.
    for (const MovementRow& table : movement) {
        for (const Seat seat : all_seats) {
            const int seated = form == Form::pairs ? table.pair(side_of(seat)) : table.player(seat);
            if (table.runde == 1 && seated == line.p_nummer) {
                line.t_nummer = table.tischnr;
                line.ns = side_of(seat) == Side::north_south;
                line.paar_err = false;
                return true;
            }
        }
    }
    return false;
}

void follow_number(Group& group, TeilnehmRow& line)
{
    // A Mitchell takes its numbers from those that are typed, so none is generated to check them against.
    const Movement& movement = is_mitchell(group.row().movement) ? known_movement(group) : working_movement(group);
    // Without a movement there is nothing to check against, and the typed number stands. A number
    // not found in round 1 is refused only in a pairs event; in an individual it is kept without a
    // seat.
    if (movement.empty() || seat_by_number(line, movement, group.form()) || group.form() != Form::pairs)
        return;
    group.club().dialogs().tell("Diese Paarnummer ist nicht Bestandteil des aktuellen Movements!\n"
                                " Lassen Sie sich das Movement durch Klicken auf das Auge neben 'Movement' anzeigen.");
    line.p_nummer = 0;
    line.paar_err = true;
}

// The director can choose where a side's numbers start by numbering its pair at table 1. That
// counts only if exactly one line sits there in this direction and its number is above zero;
// otherwise `usual` applies.
int first_number(const std::vector<TeilnehmRow>& lines, bool ns, int usual)
{
    const auto at_table_one = [ns](const TeilnehmRow& line) { return line.t_nummer == 1 && line.ns == ns; };
    if (std::ranges::count_if(lines, at_table_one) != 1)
        return usual;
    const int typed = std::ranges::find_if(lines, at_table_one)->p_nummer;
    return typed > 0 ? typed : usual;
}

void number_mitchell(Group& group)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    const int tables = field_size(group).tischzahl;
    const int first_ns = first_number(lines, true, 1);
    const int first_ew = first_number(lines, false, east_west_offset + 1);
    // Each side takes as many successive numbers as there are tables, so starts closer together
    // than that would overlap. With 8 tables, 1 and 9 will do, 1 and 8 will not.
    if (std::abs(first_ew - first_ns) < tables) {
        group.club().dialogs().tell(
            QString("Die Paarnummern der Nord/Süd- und der Ost/West-Spieler müssen mindestens %1 auseinander liegen.")
                .arg(tables));
        return;
    }
    change_entrants(group, [&](TeilnehmRow& line) {
        line.paar_err = line.table_err = false;
        if (!line.is_complete(Form::pairs) || line.is_rover())
            return;
        line.ns = line.id <= tables;
        line.t_nummer = line.ns ? line.id : line.id - tables;
        line.p_nummer = (line.ns ? first_ns : first_ew) + line.t_nummer - 1;
    });
}

/// The placeholder of an individual needs the seat that never moves, whatever his place in the list. Returns his
/// running number and that seat's number, or two zeros.
std::pair<int, int> numbers_to_exchange(Group& group)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    const auto missing = std::ranges::find_if(lines, is_missing_player);
    if (group.form() != Form::individual || missing == lines.end())
        return {};
    // If no stationary seat is found, the placeholder's present number is used, or else his
    // running number, which makes the exchange change nothing.
    const int stationary = stationary_player(working_movement(group), group.g_runden()).value_or(missing->p_nummer);
    return {missing->id, stationary > 0 ? stationary : missing->id};
}

} // namespace

void set_table(Group& group, const TeilnehmRow& before, int t_nummer)
{
    if (t_nummer == before.t_nummer)
        return;
    TeilnehmRow line = before;
    line.t_nummer = t_nummer;
    line.table_err = false;

    const Movement& movement = known_movement(group);
    const std::optional<MovementRow> table = first_round_at(movement, t_nummer);
    // Table 0 also takes the number away. A table that the movement lacks is refused, but while no
    // movement is known the typed table is stored unchecked. Only a pairs event draws a number
    // from the table.
    if (t_nummer == 0) {
        line.p_nummer = 0;
    } else if (!table && !movement.empty()) {
        group.club().dialogs().tell(table_missing);
        line.t_nummer = 0;
        line.ns = false;
    } else if (table && group.form() == Form::pairs) {
        take_seats_at(*table, line, group);
    }
    store(group, line);
}

void set_direction(Group& group, const TeilnehmRow& before, bool ns)
{
    TeilnehmRow line = before;
    line.ns = ns;
    // A pair that changes sides takes the number of its new side: at a table with pairs 3 and 13,
    // north/south gives 3 and east/west 13. Without a table or a known movement only the direction
    // changes.
    if (group.form() == Form::pairs && line.t_nummer > 0 && !known_movement(group).empty()) {
        if (const auto table = first_round_at(known_movement(group), line.t_nummer))
            line.p_nummer = ns ? table->ns : table->ew;
        else
            group.club().dialogs().tell(table_missing);
    }
    store(group, line);
}

void set_number(Group& group, const TeilnehmRow& before, int p_nummer)
{
    if (p_nummer == before.p_nummer)
        return;
    const BusyGuard busy(group.club());
    TeilnehmRow line = before;
    line.p_nummer = p_nummer;
    line.table_err = false;

    // Becoming or ceasing to be a rover affects the movement, so the new number is stored in the
    // group before the movement is fetched again.
    if (line.is_rover() != before.is_rover()) {
        store(group, line);
        if (line.is_rover() && is_mitchell(group.row().movement))
            group.change([](TurnierRow& row) { row.hamm_nach = 0; });
        get_movement(group);
    }
    if (group.form() != Form::teams && !line.is_rover()) {
        if (p_nummer == 0) {
            unseat(line);
        } else {
            take_number_from_others(group, line);
            follow_number(group, line);
        }
    }
    // The steps above changed only the copy, so the seat or the refusal reaches the group here.
    // Team lines and rovers come straight to this point with the number as typed.
    store(group, line);
}

void number_in_order(Group& group)
{
    if (is_mitchell(group.row().movement))
        return number_mitchell(group);
    change_entrants(group, [exchange = numbers_to_exchange(group)](TeilnehmRow& line) {
        const auto [missing, stationary] = exchange;
        line.paar_err = line.table_err = false;
        if (!line.name1.isEmpty() && !line.is_rover()) {
            unseat(line);
            line.p_nummer = line.id == missing ? stationary : line.id == stationary ? missing : line.id;
        }
    });
}

void clear_numbers(Group& group)
{
    // Tables and directions stay as they are.
    change_entrants(group, [](TeilnehmRow& line) {
        line.p_nummer = 0;
        line.paar_err = line.table_err = false;
    });
}

void clear_tables(Group& group)
{
    // The numbers stay, so lines can be seated afresh.
    change_entrants(group, [](TeilnehmRow& line) {
        line.t_nummer = 0;
        line.ns = line.paar_err = line.table_err = false;
    });
}

} // namespace kovelmar::setup
