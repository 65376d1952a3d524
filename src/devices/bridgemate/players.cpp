/*
 * Writes the players into two places of the terminals' database: the list of names, keyed by
 * number, and the seats at the tables. A number has to be settled before a player is listed,
 * because it is both the key of his own row and the link from his partner's. Pairs are seated from
 * the table and direction in their entrant line, while for an individual the movement or the
 * results of a round say who sits where. Bulk changes run in one transaction each.
 */
#include "devices/bridgemate/players.h"

#include "tournament/pairs/group_movement.h"
#include "tournament/session.h"

#include <algorithm>
#include <set>

namespace kovelmar::bridgemate {
namespace {

struct Member {
    int number;
    QString name;
};

Member member(const TeilnehmRow& line, Player player)
{
    // The first player's name and number come from name1 and dbv_nr_s1, the second's from name2
    // and dbv_nr_s2.
    return player == Player::first ? Member{line.dbv_nr_s1, line.name1} : Member{line.dbv_nr_s2, line.name2};
}

Player partner_of(Player player)
{
    return player == Player::first ? Player::second : Player::first;
}

void give_synthetic_number(TeilnehmRow& line, Player player)
{
    int& number = player == Player::first ? line.dbv_nr_s1 : line.dbv_nr_s2;
    if (number == 0)
        number = synthetic_number(section_of(line.gruppe), line.id, player);
}

void unlist(Database& database, int number)
{
    database.execute("DELETE FROM [PlayerNames] WHERE [ID] = ?", {number});
}

void list(Database& database, const TeilnehmRow& line, Player player)
{
    const auto [number, name] = member(line, player);
    // Deleting first makes this a replacement: listing a player again renews his row instead of
    // adding a second one with the same number.
    unlist(database, number);
    database.insert("PlayerNames", {{"ID", number},
                                    {"Name", name.trimmed().left(name_width)},
                                    {"strID", QString::number(number)},
                                    {"PartnerID", member(line, partner_of(player)).number}});
}

SeatText seat_text(const Member& player, bool only_if_nameless = false)
{
    return {.number = QString::number(player.number), .name = player.name, .only_if_nameless = only_if_nameless};
}

/// The first player of a pair sits at North or East, whether seated at the start or entered later.
Seat seat_in_pair(bool north_south, Player player)
{
    if (player == Player::first)
        return north_south ? Seat::north : Seat::east;
    return north_south ? Seat::south : Seat::west;
}

void seat_pair(Section section, const TeilnehmRow& line, bool only_if_nameless)
{
    // The table and the direction come from the line itself, so both must be set before this is
    // called.
    for (const Player player : {Player::first, Player::second})
        section.write_seat(line.t_nummer, seat_in_pair(line.ns, player),
                           seat_text(member(line, player), only_if_nameless));
}

/// A seat at a table.
struct Place {
    int table;
    Seat seat;
};

/// The round whose players the terminals of an individual show: the first with a board still open.
std::optional<int> round_in_play(const Group& group)
{
    std::optional<int> lowest_open;
    for (const ResultRow& row : group.results()) {
        // Rows need not be in order of round, so the lowest is sought: with boards open in rounds
        // 4 and 3 the answer is 3. Without an open board it stays empty.
        if (row.is_open())
            lowest_open = std::min(row.round, lowest_open.value_or(row.round));
    }
    return lowest_open;
}

/// Where the player of an individual sits in that round. Each round seats him anew, and after the end nowhere.
std::optional<Place> place_in_play(Group& group, const TeilnehmRow& line)
{
    const std::optional<int> round = round_in_play(group);
    for (const MovementRow& row : working_movement(group)) {
        // An empty round equals no number, so after the end every row is skipped and no place is
        // found.
        if (row.runde != round)
            continue;
        // The search runs over the seats but compares the player whom the movement puts there, so
        // a hit yields the seat directly.
        const auto seat = std::ranges::find(seats_by_line, line.p_nummer, [&](Seat at) { return row.player(at); });
        if (seat != seats_by_line.end())
            return Place{row.tischnr, *seat};
    }
    return std::nullopt;
}

} // namespace

void give_synthetic_numbers(TeilnehmRow& line)
{
    give_synthetic_number(line, Player::first);
    give_synthetic_number(line, Player::second);
}

void list_players(Section section, Group& group)
{
    const auto is_entered = [&](const TeilnehmRow& line) {
        return section_of(line.gruppe) == group.section() && !line.name1.isEmpty();
    };
    xbase::Table<TeilnehmRow>& teilnehm = group.session().teilnehm();
    // Numbers go into the table for both players of each line before the first is listed;
    // otherwise the first player's row would name a partner numbered 0. The select below reads the
    // lines afresh and so sees the new numbers.
    teilnehm.change_where(is_entered, give_synthetic_numbers);
    section.database().transaction([&] {
        for (const TeilnehmRow& line : teilnehm.select(is_entered)) {
            list(section.database(), line, Player::first);
            // The second player has a number by now even if he has no name, but without a name he
            // gets no row.
            if (!line.name2.isEmpty())
                list(section.database(), line, Player::second);
        }
        return true;
    });
    // The lines may have gained numbers, so those who show the entrants have to hear of it.
    emit group.entrants_changed();
}

void unlist_players(Section section, const Group& group)
{
    section.database().transaction([&] {
        for (const TeilnehmRow& line : group.entrants()) {
            for (const int number : {line.dbv_nr_s1, line.dbv_nr_s2}) {
                // A 0 means that no number was given, so there is no row to look for.
                if (number != 0)
                    unlist(section.database(), number);
            }
        }
        return true;
    });
}

void addplayer(Section section, Group& group, int id, Player player)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    const auto found = std::ranges::find(lines, id, &TeilnehmRow::id);
    if (found == lines.end())
        return;
    // The changed line is used from here on, because the one in the copied list still lacks a
    // number given just now.
    const TeilnehmRow line =
        group.session().teilnehm().change(*found, [&](TeilnehmRow& row) { give_synthetic_number(row, player); });
    list(section.database(), line, player);
    // Listing comes before this test, so a player without a table or a number is known by name
    // even though he cannot be seated yet.
    if (line.t_nummer <= 0 || line.p_nummer <= 0)
        return;

    // The rover pair is seated as North-South whatever its line says. An individual may have no
    // place, namely when no board is open or the movement does not hold him in the round; he is
    // then only listed.
    const std::optional<Place> place =
        group.form() == Form::individual
            ? place_in_play(group, line)
            : Place{line.t_nummer, seat_in_pair(line.ns || line.p_nummer == rover_pair, player)};
    if (place)
        section.write_seat(place->table, place->seat, seat_text(member(line, player)));
}

void seat_entrants(Section section, Group& group)
{
    section.database().transaction([&] {
        for (const TeilnehmRow& line : group.entrants()) {
            if (line.p_nummer <= 0)
                continue;
            // The last argument leaves seats that already have a name alone, so players who keyed
            // their own numbers are not overwritten.
            if (group.form() != Form::individual)
                seat_pair(section, line, true);
            else if (const auto place = place_in_play(group, line))
                section.write_seat(place->table, place->seat, seat_text({line.id, line.name1}, true));
        }
        return section.resend_seats();
    });
}

void reseat_entrant(Section section, Group& group, const TeilnehmRow& line)
{
    // Unlike the seating of all entrants, this replaces a name that is already at the seat, since
    // the old one belongs to the former number.
    if (group.form() == Form::pairs)
        seat_pair(section, line, false);
    else if (const auto place = place_in_play(group, line))
        section.write_seat(place->table, place->seat, seat_text(member(line, Player::first)));
}

void seat_round(Section section, const Group& group, int round)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    const auto player_text = [&](int number) {
        // Seats are filled by playing number. A number that no entrant has is still written, with
        // an empty name.
        const auto line = std::ranges::find(lines, number, &TeilnehmRow::p_nummer);
        return SeatText{.number = QString::number(number), .name = line == lines.end() ? QString() : line->name1};
    };

    section.database().transaction([&] {
        std::set<int> seated_tables;
        for (const ResultRow& row : group.results()) {
            // The results hold a row per board, but one is enough to seat a table: the set refuses
            // a table it has already seen, so three boards at table 5 cause one seating.
            if (row.round != round || !seated_tables.insert(row.table).second)
                continue;
            section.write_seat(row.table, Seat::north, player_text(row.n));
            section.write_seat(row.table, Seat::south, player_text(row.s));
            section.write_seat(row.table, Seat::east, player_text(row.e));
            section.write_seat(row.table, Seat::west, player_text(row.w));
        }
        return true;
    });
}

} // namespace kovelmar::bridgemate
