/*
 * Fills a club with invented data for measurements. add_ten_years() collects finished tournaments
 * and their club points in memory and appends them in bulk, while add_played_group() takes a
 * single tournament through movement, entrants and rounds to its results. Both draw from
 * generators with a set seed, not from a random device, so the same build repeats the same data
 * for the same input. Players are known by the numbers 1 to `members`, from which their names are
 * derived.
 */
#include "bench/club_history.h"

#include "core/club.h"
#include "core/player_groups.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "engine/scoring/club_points.h"
#include "engine/scoring/contract.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/makepaarround.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace kovelmar::bench {
namespace {

// Used for the member list as well as for the entrants, so that a number has the same name in
// both.
QString player_name(int dbv_nr)
{
    return QString("Spieler%1, Kim").arg(dbv_nr);
}

// Callers take players from the front, so nobody appears twice in a tournament. They use four per
// table, so `members` must be at least that many.
std::vector<int> shuffled_members(std::mt19937& random)
{
    std::vector<int> numbers(members);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::ranges::shuffle(numbers, random);
    return numbers;
}

TurnierRow finished_tournament(int id, QDate datum, int tables)
{
    return {.id = id,
            .zumturnier = id,
            .durchgang = 1,
            .gruppe = "A",
            .t_name = "Clubturnier",
            .datum = datum,
            .spielertab = "Standard",
            .teilnehmer = 4 * tables,
            .movement = "Mitchell",
            .runden = 13,
            .bpr = 2,
            .scram_nach = 11,
            .wertung = static_cast<int>(Method::matchpoints),
            .cp_faktor = 1,
            .start_zeit = "19:00:00",
            .end_zeit = "22:30:00"};
}

void add_players(DataFolder& data)
{
    std::vector<SpielerRow> players;
    for (int dbv_nr = 1; dbv_nr <= members; ++dbv_nr)
        players.push_back(
            {.name = player_name(dbv_nr), .dbv_nr = dbv_nr, .sammler = true, .status = Membership::first_member});
    open_player_group(data, "Standard")->append_all(players);
}

void add_records(const TurnierRow& turnier, std::mt19937& random, std::vector<ClubpunkteRow>& records)
{
    // The scale is chosen by the number of tables, which is a quarter of the players.
    const std::vector<int> list = cpsli(ClubPointScale::pairs, turnier.teilnehmer / 4);
    const std::vector<int> players = shuffled_members(random);
    for (int index = 0; index < turnier.teilnehmer; ++index) {
        // Two neighbours share a place: index 0 and 1 are first, 2 and 3 second.
        const int platz = index / 2 + 1;
        // Flipping the lowest bit of the index finds the partner, 6 for 7 and 7 for 6. With 20
        // pairs the percentages run from 63.5 down to 35.
        records.push_back({.turnier_id = turnier.id,
                           .dbv_nr = players[index],
                           .cps = points_of({platz}, list),
                           .platz = platz,
                           .prozent = 65 - 1.5 * platz,
                           .partner_nr = players[index ^ 1],
                           .datum = turnier.datum});
    }
}

std::vector<TeilnehmRow> entrants_of(const Movement& db_move, std::mt19937& random)
{
    const std::vector<int> players = shuffled_members(random);
    std::vector<TeilnehmRow> entrants;
    for (const MovementRow& move : db_move) {
        // The first round already seats every entrant. Stopping here relies on the movement being
        // sorted by round.
        if (move.runde > 1)
            break;
        for (const Side side : {Side::north_south, Side::east_west}) {
            // The number of entrants so far gives the next two unused players: after three pairs
            // these are positions 6 and 7.
            const int first = players[2 * entrants.size()];
            const int second = players[2 * entrants.size() + 1];
            entrants.push_back({.id = static_cast<int>(entrants.size()) + 1,
                                .name1 = player_name(first),
                                .name2 = player_name(second),
                                .t_nummer = move.tischnr,
                                .ns = side == Side::north_south,
                                .p_nummer = move.pair(side),
                                .dbv_nr_s1 = first,
                                .dbv_nr_s2 = second,
                                .gruppe = "A"});
        }
    }
    return entrants;
}

void enter_result(ResultRow& row, std::mt19937& random)
{
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // The braces fix the order of the two draws from left to right, which keeps the sequence
    // repeatable. The level lies between 1 and 4.
    const Contract contract{1 + below(4), bidding_order[below(5)]};
    const Seat declarer = all_seats[below(4)];
    // From two tricks short to two over.
    const int result = below(5) - 2;
    row.contract = contract_text(contract);
    row.ns_ew = seat_letter(declarer);
    row.result = result_text(result);
    row.resval_ns = north_south_score(contract, declarer, result, row.board);
    // What one side wins the other loses, so a single score is computed.
    row.resval_ew = -row.resval_ns;
    row.status = ResultRow::status_done;
}

} // namespace

void add_ten_years(Club& club)
{
    constexpr int tournaments = 1000;
    constexpr int days = 3652;
    constexpr int tables = 10;

    std::mt19937 random;
    std::vector<TurnierRow> rows;
    std::vector<ClubpunkteRow> records;
    for (int id = 1; id <= tournaments; ++id) {
        // Spreads the dates evenly: id 1 lies 3649 days back, as 3652 / 1000 is cut to 3, and id
        // 1000 falls on today.
        rows.push_back(finished_tournament(id, club.clock().today().addDays(id * days / tournaments - days), tables));
        add_records(rows.back(), random, records);
    }
    add_players(club.data());
    club.data().turnier().append_all(rows);
    club.data().clubpunkte().append_all(records);
    club.data().sync();
}

int add_played_group(Club& club, int tables, Method method)
{
    const auto tournament = Tournament::create(club);
    const int id = tournament->zumturnier();
    Group& group = tournament->first_group();
    group.change([&](TurnierRow& row) {
        // Replaces the whole row but keeps the date the tournament was created with. The method is
        // set afterwards, since finished_tournament() enters matchpoints.
        row = finished_tournament(id, row.datum, tables);
        row.wertung = static_cast<int>(method);
        // However large the field, all tables play the same 26 boards.
        row.barometer = true;
    });

    std::mt19937 random(id);
    // The movement comes first, because the entrants are seated by its first round. The entrants
    // must be stored before makepaarround() runs, and the results are entered after it.
    group.db_move = gen_move(club, group.row(), tables).value().db_move;
    group.session().teilnehm().replace_all(entrants_of(group.db_move, random));
    makepaarround(group);
    // The condition accepts every row, so no board is left without a result.
    group.session().results().change_where([](const ResultRow&) { return true; },
                                           [&](ResultRow& row) { enter_result(row, random); });
    club.data().sync();
    return id;
}

} // namespace kovelmar::bench
