/*
 * Works out what a table card tells a seat about the way its occupants go after a round. For one
 * table and seat, the movement is first reduced to a list of moves, and the list is then condensed
 * into a text that serves for the whole session. For pairs the moves are split into those that
 * stay at the table and those that leave it. For individuals they are grouped by destination, and
 * a player who misses one round is followed to the round after it.
 */
#include "movements/cards/seat_texts.h"

#include "engine/scoring/contract.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace kovelmar::movements {
namespace {

/// Where the pair or player in some seat goes after a round.
struct Move {
    // The round after which a pair moves; the moves of individual players leave it at 0.
    int runde = 0;
    int number = 0;
    int table = 0;
    Seat seat = Seat::north;
    bool sits_out = false; ///< for one round on the way there
};

using Moves = std::vector<Move>;

// Collects the values of one member without repetition. A result of size 1 is the test used below
// for "always the same".
template <typename Value>
std::set<Value> distinct(const Moves& moves, Value Move::*member)
{
    std::set<Value> values;
    for (const Move& move : moves)
        values.insert(move.*member);
    return values;
}

QString as(Seat seat)
{
    return QString(" als ") + seat_letter(seat);
}

/// The table of moves that all lead to one, with the seat if that is always the same too.
QString common_destination(const Moves& moves)
{
    // There must be at least one move, as `front()` of an empty vector is undefined; the callers
    // see to that.
    const Move& first = moves.front();
    return QString::number(first.table) + (distinct(moves, &Move::seat).size() == 1 ? as(first.seat) : QString());
}

// Pairs

/// When a pair changes its direction, North and East take each other's place, and so do South and West.
Seat seat_on(Side side, Seat before)
{
    // South, for example, becomes West when its pair turns to East-West, and West becomes South
    // when its pair turns to North-South. A pair that keeps its direction keeps its seats.
    const bool north_or_east = before == Seat::north || before == Seat::east;
    if (side == Side::north_south)
        return north_or_east ? Seat::north : Seat::south;
    return north_or_east ? Seat::east : Seat::west;
}

// Follows the pairs on the seat's side of this table into the next round, on whichever side they
// sit there. A pair without a game in that round, as after the last one, leaves no move.
Moves pair_moves(const Movement& movement, int table, Seat seat)
{
    Moves moves;
    for (const MovementRow& game : movement) {
        const int pair = game.pair(side_of(seat));
        if (game.tischnr != table || pair == 0)
            continue;
        for (const MovementRow& next : movement) {
            if (next.runde == game.runde + 1 && (next.ns == pair || next.ew == pair)) {
                const Side side = next.ns == pair ? Side::north_south : Side::east_west;
                moves.push_back({game.runde, pair, next.tischnr, seat_on(side, seat)});
            }
        }
    }
    // Puts the earliest move first, whatever the order of the rows; the stays taken from this list
    // are judged by their first one.
    std::ranges::stable_sort(moves, {}, &Move::runde);
    return moves;
}

QString stationary_sentence(const Moves& stays, Seat seat)
{
    const QString pair = QString("Paar %1").arg(stays.front().number);
    if (stays.size() > 1)
        return pair + " wechselt eventuell die Richtung.";
    if (stays.front().seat == seat)
        return pair + " bleibt sitzen.";
    return pair + ": Wechselt auf " + seat_letter(stays.front().seat);
}

/// Of equally frequent tables, the one that the skip leads to counts as the rarer.
std::vector<int> tables_rarest_first(const Moves& moves, int hamm_nach)
{
    const auto skip = std::ranges::find(moves, hamm_nach, &Move::runde);
    const std::set<int> visited = distinct(moves, &Move::table);
    std::vector<int> tables(visited.begin(), visited.end());
    // Sorts by frequency, then by whether the skip leads there: `false` comes before `true`, so
    // the skip's table goes ahead of one that is visited as often. Other ties stay in the order of
    // table numbers, since the set was ascending.
    std::ranges::stable_sort(tables, {}, [&](int table) {
        return std::pair(std::ranges::count(moves, table, &Move::table), skip == moves.end() || skip->table != table);
    });
    return tables;
}

SeatText destination_of_others(const Moves& others, int scram_nach, int hamm_nach)
{
    const std::vector<int> tables = tables_rarest_first(others, hamm_nach);
    if (tables.size() == 1)
        return {common_destination(others)};
    if (tables.size() > 2 || (scram_nach == 0 && hamm_nach == 0))
        return {QString::number(tables.front()) + as(std::ranges::min(others, {}, &Move::table).seat), true};
    // Two tables are left here. If table 3 is the usual one and the skip after round 4 leads to
    // table 2, the text is "3" with "(nach Runde 4 an Tisch 2)" below it. Without a skip only the
    // usual table is named.
    const QString skip = QString("\n(nach Runde %1 an Tisch %2)").arg(hamm_nach).arg(tables.front());
    return {QString::number(tables.back()) + (hamm_nach > 0 ? skip : QString())};
}

// Individuals

std::optional<Move> move_to(const Movement& movement, int round, int player)
{
    for (const MovementRow& game : movement) {
        for (const Seat seat : all_seats) {
            if (game.runde == round && game.player(seat) == player)
                return Move{.number = player, .table = game.tischnr, .seat = seat};
        }
    }
    return std::nullopt;
}

// Looks one round ahead, and two if the player has no game there: somebody who plays in rounds 3
// and 5 but not in 4 gets a move to the table of round 5, marked as sitting out. If neither round
// has a game, there is no move.
Moves player_moves(const Movement& movement, int table, Seat seat)
{
    Moves moves;
    for (const MovementRow& game : movement) {
        if (game.tischnr != table || game.player(seat) == 0)
            continue;
        if (const auto next = move_to(movement, game.runde + 1, game.player(seat)))
            moves.push_back(*next);
        else if (const auto later = move_to(movement, game.runde + 2, game.player(seat)))
            moves.emplace_back(*later).sits_out = true;
    }
    return moves;
}

/// One move for each destination: that of the lowest player who goes there.
Moves destinations(Moves moves)
{
    // Sitting out is part of the place, so the same seat reached directly and after a pause makes
    // two destinations.
    const auto place = [](const Move& move) { return std::tuple(move.sits_out, move.table, seat_letter(move.seat)); };
    std::ranges::stable_sort(moves, {}, [&](const Move& move) { return std::pair(move.number, place(move)); });
    Moves first;
    for (const Move& move : moves) {
        if (std::ranges::count(first, place(move), place) == 0)
            first.push_back(move);
    }
    return first;
}

/// Such as "1-3,7,8".
QString number_list(const std::set<int>& numbers)
{
    QStringList runs;
    // Only a number without a predecessor in the set starts a run. From 1, 2, 3, 7 and 8, the 1
    // runs to 3 and gives "1-3"; the 7 runs to 8, and a run of just two is written with a comma,
    // "7,8".
    for (const int first : numbers) {
        if (numbers.contains(first - 1))
            continue;
        int last = first;
        while (numbers.contains(last + 1))
            ++last;
        const QString separator = last - first > 1 ? "-" : ",";
        runs << QString::number(first) + (last > first ? separator + QString::number(last) : QString());
    }
    return runs.join(',');
}

QString destination_line(const Move& to, Moves moves)
{
    std::erase_if(moves, [&](const Move& move) { return move.table != to.table || move.seat != to.seat; });
    const std::set<int> players = distinct(moves, &Move::number);
    // Counts players, not moves: one player who goes there twice still takes the singular.
    const bool several = players.size() > 1;
    const QString who = "Spieler " + number_list(players);
    if (to.sits_out) {
        return who + (several ? " setzen" : " setzt") + QString(" naechste Runde aus. Dann Ti %1 ").arg(to.table) +
               seat_letter(to.seat);
    }
    return who + (several ? " gehen" : " geht") + " an Tisch " + common_destination({to});
}

} // namespace

SeatText makego(const Movement& movement, int table, Seat seat, int scram_nach, int hamm_nach)
{
    const Moves moves = pair_moves(movement, table, seat);
    Moves stays = moves;
    std::erase_if(stays, [&](const Move& move) { return move.table != table; });

    // Nobody stays. The text is given only if all moves lead to one table; it is empty if they
    // differ or if there are no moves at all.
    if (stays.empty())
        return {distinct(moves, &Move::table).size() == 1 ? "Geht an Tisch " + common_destination(moves) : QString()};
    if (stays.size() == moves.size() && distinct(stays, &Move::seat).size() == 1)
        return {stays.front().seat == seat ? "Bleibt sitzen" : "Bleibt an diesem Tisch" + as(stays.front().seat)};

    // Drops every move of the first pair that stays, also those that lead elsewhere, so that the
    // second sentence speaks of other pairs only.
    Moves others = moves;
    std::erase_if(others, [&](const Move& move) { return move.table == table || move.number == stays.front().number; });
    if (others.empty())
        return {stationary_sentence(stays, seat)};
    SeatText result = destination_of_others(others, scram_nach, hamm_nach);
    // The result begins with a table number, which completes the sentence put in front of it.
    // Prepending leaves the mark for several destinations as it was set.
    result.text.prepend(stationary_sentence(stays, seat) + "\n Die anderen gehen an Tisch ");
    return result;
}

QString makegoi(const Movement& movement, int table, Seat seat)
{
    const Moves moves = player_moves(movement, table, seat);
    const Moves places = destinations(moves);
    // A single destination gets a sentence without player numbers. Several get a line each, and
    // none at all gives an empty text.
    if (places.size() == 1) {
        const Move& to = places.front();
        if (to.sits_out)
            return "Setzt naechste Runde aus.\nGeht dann an Tisch " + common_destination(places);
        return to.table == table && to.seat == seat ? "Bleibt sitzen" : "Geht an Tisch " + common_destination(places);
    }
    QStringList lines;
    for (const Move& to : places)
        lines << destination_line(to, moves);
    return lines.join('\n');
}

} // namespace kovelmar::movements
