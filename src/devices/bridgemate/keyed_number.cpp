/*
 * Seats an entrant from the number keyed at a terminal and writes the names back to that table.
 * Each number is logged, matched to an entrant line and set against the first round of the
 * movement, which gives the pair or player number for the seat. Conflicts with an entrant who
 * already holds that number, or with an earlier place of the same entrant, are settled before
 * anyone is seated. The log also serves as memory: a later call reads from it how a rival was
 * identified. Results for the caller gather in the shared news, and the poll entries are updated
 * in place.
 */
#include "devices/bridgemate/keyed_number.h"

#include "core/club.h"
#include "devices/bridgemate/players.h"
#include "engine/bridge.h"
#include "engine/scoring/contract.h"
#include "tournament/field.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/session.h"

#include <algorithm>
#include <map>

namespace kovelmar::bridgemate {
namespace {

/// What the log's fields can hold.
constexpr int highest_logged_number = 999'999;
constexpr int highest_logged_table = 99;

// Zero has to be ruled out, or it would match every line that has no member number.
bool has_member(const TeilnehmRow& line, int number)
{
    return number > 0 && (line.dbv_nr_s1 == number || line.dbv_nr_s2 == number);
}

void mark_in_error(TeilnehmRow& line)
{
    line.table_err = line.paar_err = true;
}

void unseat_in_error(TeilnehmRow& line)
{
    unseat(line);
    mark_in_error(line);
}

} // namespace

void FreeSeating::take(const KeyedNumber& keyed)
{
    // The limits apply to the log alone: 1,234,567 is logged as 999,999, but the search below uses
    // the number as keyed. The time is in seconds since midnight, with fractions.
    const PlayerNumberRow entry =
        log_.append({.tischnr = std::clamp(keyed.table, 0, highest_logged_table),
                     .richtung = seat_letter(keyed.seat, Letters::english),
                     .nummer = std::clamp(keyed.number, 0, highest_logged_number),
                     .sekunden = group_.club().clock().now().time().msecsSinceStartOfDay() / 1000.0,
                     .gruppe = group_.gruppe()});

    const std::optional<Match> match = find_entrant(keyed.number);
    if (!match)
        return reject_unknown(keyed);
    const std::optional<MovementRow> table = first_round_at(working_movement(group_), keyed.table);
    // The number is known but the table is not, so no seat can be worked out. The log entry stays
    // without numfound, and the entrant list is left as it was.
    if (!table) {
        section_.mark_seat_processed(keyed.table, keyed.seat);
        news_.stopped = true;
        return group_.club().dialogs().tell("Movementfehler, Tisch fehlt. Wahrscheinlich falscher Bridgemate.");
    }

    // Only in a pairs event can the number count for another seat than the one it was keyed at.
    const Seat place = group_.form() == Form::pairs ? settle_rivalry(keyed, *match, *table) : keyed.seat;
    const int p_nummer = number_at(*table, place);
    // An entrant who already has a different number is not moved. Keying again for the same number
    // passes and simply repeats the seating.
    if (match->line.p_nummer > 0 && match->line.p_nummer != p_nummer) {
        reject_second_place(keyed, *match);
    } else {
        log_.change(entry, [&](PlayerNumberRow& row) {
            row.numfound = true;
            row.teilnid = match->line.id;
            row.founddbv = match->by_member_number;
        });
        seat(match->line, keyed.table, place, p_nummer);
        // The answer went to the place that was settled on and its partner, so the seat where the
        // number was keyed has to be marked separately.
        if (place != keyed.seat)
            section_.mark_seat_processed(keyed.table, keyed.seat);
    }
    mark_doubles();
}

std::optional<FreeSeating::Match> FreeSeating::find_entrant(int number) const
{
    std::vector<TeilnehmRow> lines = group_.entrants();
    // Lines without a first name cannot be chosen, not even by their running number.
    std::erase_if(lines, [](const TeilnehmRow& line) { return line.name1.isEmpty(); });
    // Member numbers are tried first. If 17 is one entrant's member number and another's running
    // number, the member is taken.
    const auto member = std::ranges::find_if(lines, [&](const TeilnehmRow& line) { return has_member(line, number); });
    if (member != lines.end())
        return Match{*member, true};
    const auto numbered = std::ranges::find(lines, number, &TeilnehmRow::id);
    return numbered == lines.end() ? std::nullopt : std::optional(Match{*numbered, false});
}

void FreeSeating::reject_unknown(const KeyedNumber& keyed)
{
    const QString input = QString("%1: %2").arg(seat_letter(keyed.seat, Letters::english)).arg(keyed.number);
    group_.club().dialogs().showtop("Eingabefehler",
                                    QString("Am Tisch %1 wurde eine ungültige Spielernummer eingegeben.\n"
                                            "Bitte in der Teilnehmerliste die Paarnummer nachtragen.Eingabe %2")
                                        .arg(keyed.table)
                                        .arg(input),
                                    true);
    news_.needs_director = true;
    mark_table(keyed.table, TableState::faulty);

    // In a pairs event one number stands for both partners, so the partner's seat shows the error
    // too.
    if (group_.form() == Form::pairs)
        section_.write_seat(keyed.table, partner_of(keyed.seat), {.name = "Fehler"});
    section_.write_seat(keyed.table, keyed.seat, {.number = "0", .name = "Fehler " + input, .only_if_nameless = true});
    section_.mark_seat_processed(keyed.table, keyed.seat);
}

/// Returns the seat for which the number counts.
Seat FreeSeating::settle_rivalry(const KeyedNumber& keyed, const Match& match, const MovementRow& table)
{
    const int p_nummer = number_at(table, keyed.seat);
    const std::vector<TeilnehmRow> lines = group_.entrants();
    // The rival is another entrant who already holds the number that this seat would give.
    const auto rival = std::ranges::find_if(
        lines, [&](const TeilnehmRow& line) { return line.p_nummer == p_nummer && line.id != match.line.id; });

    if (rival != lines.end()) {
        // This comes before the rival is touched: if South's number is meant for East, the pair
        // sitting North-South keeps its place.
        if (was_keyed_for_east(keyed))
            return Seat::east;
        // A running number is easily mistyped into another, a member number hardly.
        const auto rivals_entry = log_.find(
            [&](const PlayerNumberRow& row) { return row.teilnid == rival->id && row.gruppe == group_.gruppe(); });
        // The rival loses its place only if it was found by running number and the new entrant by
        // member number. Otherwise both end up with the same number, and mark_doubles flags them.
        if (match.by_member_number && rivals_entry && !rivals_entry->founddbv)
            group_.session().teilnehm().change(*rival, unseat_in_error);
    }
    // The entrant already sits elsewhere. That table is marked here, and take then rejects the new
    // place.
    if (match.line.p_nummer > 0 && match.line.p_nummer != p_nummer)
        mark_table(match.line.t_nummer, TableState::faulty);
    return keyed.seat;
}

/// Players who are to key one number for each pair tend to use the first two seats offered, North and South.
bool FreeSeating::was_keyed_for_east(const KeyedNumber& keyed) const
{
    const auto numbers_of = [&](Side side) {
        return std::ranges::count_if(poll_, [&](const KeyedNumber& other) {
            return other.section == keyed.section && other.table == keyed.table && side_of(other.seat) == side &&
                   other.number > 0;
        });
    };
    // With North 12, South 15 and nothing from East or West, the counts are 2 and 0, so South's
    // number counts for East. One number keyed at East or West is enough to rule this out.
    return keyed.seat == Seat::south && numbers_of(Side::east_west) == 0 && numbers_of(Side::north_south) == 2;
}

void FreeSeating::reject_second_place(const KeyedNumber& keyed, const Match& match)
{
    // If the entrant was found by running number, the first player's member number is used to look
    // for other lines with the same player.
    const int member_number = match.by_member_number ? keyed.number : match.line.dbv_nr_s1;
    change_entrants(group_, [&](TeilnehmRow& line) {
        // The entrant loses the earlier place as well, since it is unclear which of the two is
        // right. Other lines with that member number are flagged but keep their seats.
        if (line.id == match.line.id)
            unseat_in_error(line);
        else if (has_member(line, member_number))
            mark_in_error(line);
    });
    news_.needs_director = true;
    mark_table(keyed.table, TableState::faulty);
    for (const Seat at : seats_by_line)
        section_.write_seat(keyed.table, at, {.name = "Name N/A"});
}

void FreeSeating::seat(const TeilnehmRow& entrant, int table, Seat seat, int p_nummer)
{
    xbase::Table<TeilnehmRow>& teilnehm = group_.session().teilnehm();
    // The changed line is kept because the answers below need the member numbers as they stand
    // after give_synthetic_numbers, which the entrant passed in may lack.
    const TeilnehmRow line = teilnehm.change(entrant, [&](TeilnehmRow& row) {
        row.t_nummer = table;
        row.ns = side_of(seat) == Side::north_south;
        row.p_nummer = p_nummer;
        // This clears an old error; mark_doubles runs afterwards and sets it again if the number
        // is still held twice.
        row.paar_err = false;
        give_synthetic_numbers(row);
    });
    // The terminal's answer acknowledges the number.
    teilnehm.sync();
    if (is_fully_seated(group_, table))
        mark_table(table, TableState::ready);

    section_.write_seat(table, seat, {.number = QString::number(line.dbv_nr_s1), .name = line.name1});
    if (group_.form() != Form::pairs)
        return;
    const Seat partner = partner_of(seat);
    section_.write_seat(table, partner, {.number = QString::number(line.dbv_nr_s2), .name = line.name2});
    for (KeyedNumber& other : poll_) {
        // The partner need not key anything more. With 5021 as the second player's number, a
        // partner entry of 0 or 5021 is done, while 5022 stays open to be taken on its own.
        if (other.section == section_.id() && other.table == table && other.seat == partner)
            other.handled |= other.number == 0 || other.number == line.dbv_nr_s2;
    }
}

void FreeSeating::mark_doubles()
{
    // The counting is finished before any line is changed, so each line is judged against the
    // whole list.
    std::map<std::pair<int, bool>, int> at_place;
    std::map<int, int> with_number;
    for (const TeilnehmRow& line : group_.entrants()) {
        ++at_place[{line.t_nummer, line.ns}];
        ++with_number[line.p_nummer];
    }
    // In an individual event two lines share each side of a table, so only a third is an error.
    // Otherwise a second line already is.
    const int lines_per_side = group_.form() == Form::individual ? 2 : 1;
    change_entrants(group_, [&](TeilnehmRow& line) {
        // Errors are only added here, never cleared. Lines at table 0 or with number 0 are not
        // seated and do not count as doubles.
        line.table_err |= line.t_nummer > 0 && at_place[{line.t_nummer, line.ns}] > lines_per_side;
        line.paar_err |= line.p_nummer > 0 && with_number[line.p_nummer] > 1;
    });
}

void FreeSeating::mark_table(int table, TableState state)
{
    news_.marks.push_back({section_.id(), table, state});
}

int FreeSeating::number_at(const MovementRow& table, Seat seat) const
{
    // In a pairs event both seats of a side give the same number; in other forms each seat has its
    // own entry.
    return group_.form() == Form::pairs ? table.pair(side_of(seat)) : table.player(seat);
}

} // namespace kovelmar::bridgemate
