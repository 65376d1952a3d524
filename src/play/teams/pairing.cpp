/*
 * Derives the announcement for one team round from the group's match summaries: who meets whom,
 * how boards are shuffled and, in some round robins, where East-West and the board sets go.
 * fill_paarnames() builds the sorted lines first, then lets a helper for the movement replace the
 * default shuffling text. The round-robin helper needs those lines to name the board exchange.
 * Nothing is kept between calls.
 */
#include "play/teams/pairing.h"

#include "engine/comparison.h"
#include "engine/teams/swiss.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"

#include <algorithm>

namespace kovelmar::play {
namespace {

using Summaries = std::vector<TeamScoreRow>;

constexpr int label_width = 40;

const QString shuffle_everywhere = "Mischen an allen Tischen";
const QString shuffle_nowhere = "Nicht mischen an allen Tischen!";

QString team_label(std::vector<TeilnehmRow> lines, int team, const QString& direction)
{
    // `lines` is a by-value copy, so it can be filtered here without touching the caller's
    // entrants. A label needs exactly two named entries for the team; with any other number it
    // stays empty.
    std::erase_if(lines, [&](const TeilnehmRow& line) { return line.p_nummer != team || line.name1.isEmpty(); });
    if (lines.size() != 2)
        return {};
    // "Meier, Hans" gives "Meier"; a name without a comma is kept whole.
    const auto surname = [](const QString& name) { return name.section(u',', 0, 0); };
    return QString("%1 %2 %3/%4")
        .arg(QString::number(team), direction, surname(lines[0].name1), surname(lines[0].name2))
        .left(label_width);
}

std::vector<PairingLine> lines_of(const Summaries& matches, const std::vector<TeilnehmRow>& entrants, int round)
{
    std::vector<PairingLine> lines;
    for (const TeamScoreRow& match : matches) {
        if (!match.belongs_to_round(round))
            continue;
        // A match whose home half falls in another round is here with its visiting half, so teams
        // are read from the fields of the half being played.
        const HalfFields& half = fields_of(match.runde == round ? Half::home : Half::visiting);
        const int t1 = match.*half.north_south;
        const int t2 = match.*half.east_west;
        lines.push_back({match.runde, t1, t2, team_label(entrants, t1, match.sandkasten ? "NS" : ""),
                         team_label(entrants, t2, match.sandkasten ? "OW" : ""), match.boards, match.sandkasten});
    }
    // Sorts by home round, then split matches before whole ones, since !sandkasten is false for
    // them and false sorts first, then by t1.
    std::ranges::sort(lines, {},
                      [](const PairingLine& line) { return std::tuple(line.runde, !line.sandkasten, line.t1); });
    return lines;
}

void add_swiss_shuffling(Pairing& pairing, const std::set<int>& sandbox, int tables)
{
    pairing.mischen = shuffle_everywhere;
    // Odd rounds, and rounds without split matches begun one round earlier, keep the plain shuffle
    // text and Shuffling::usual.
    if (pairing.round % 2 == 1 || sandbox.empty())
        return;
    QStringList numbers;
    for (const int table : sandbox)
        numbers << QString::number(table);
    pairing.shuffling = Shuffling::forbidden;
    // With tables 3 and 5 out of 8 the text ends in "3,5"; the set keeps the numbers ascending and
    // free of duplicates. Only when every table is listed does the general ban replace the list.
    pairing.mischen = numbers.size() == tables ? shuffle_nowhere : "Nicht mischen an den Tischen: " + numbers.join(',');
}

QString board_exchange(std::vector<PairingLine> lines)
{
    // Works on its own copy, so the pairing keeps its split matches. If exactly one whole match is
    // left, its two teams are named, as in "3+8". Otherwise "Alle" appears only when no match was
    // split.
    const bool any_split = std::erase_if(lines, [](const PairingLine& line) { return line.sandkasten; }) > 0;
    if (lines.size() == 1)
        return QString(" Boardaustausch %1+%2").arg(lines[0].t1).arg(lines[0].t2);
    return any_split ? "" : " Boardaustausch: Alle";
}

void add_round_robin_shuffling(Pairing& pairing, const QString& movement)
{
    // The order of the branches matters: round 1 is caught before the extended movement is looked
    // at. That movement is then optional in round 3 and forbidden in round 4.
    const bool is_extended = begins_with(movement, "RR AWLM Erw.");
    if (pairing.round == 1 || begins_with(movement, "RR para")) {
        pairing.mischen = shuffle_everywhere + '.';
    } else if (is_extended && pairing.round % 2 == 1) {
        pairing.shuffling = Shuffling::optional;
        pairing.mischen = shuffle_everywhere + " fakultativ";
    } else if (is_extended || begins_with(movement, "RR AWLM Std.") || begins_with(movement, "Thurner")) {
        pairing.shuffling = Shuffling::forbidden;
        pairing.mischen = shuffle_nowhere;
    } else {
        // Other movements keep the default text from fill_paarnames() and get no board exchange.
        return;
    }
    pairing.mischen += board_exchange(pairing.lines);
}

/// The table of the first half of the round that `is_sought`.
std::optional<int> table_where(const Summaries& matches, int round, auto is_sought)
{
    // The predicate sees both the match and the fields of the half, so it can test a seat or the
    // whole match. No hit gives nullopt, and the caller then leaves out its sentence.
    for (const TeamScoreRow& match : matches) {
        for (const Half half : both_halves) {
            const HalfFields& fields = fields_of(half);
            if (match.*fields.round == round && is_sought(match, fields))
                return match.*fields.table;
        }
    }
    return std::nullopt;
}

/// The shorter way round the room.
QString way_to_go(int distance, int tables)
{
    // With 9 tables, 7 up becomes 7 - 9 = -2, so the text says 2 tables down. A distance of at
    // most half the tables is left as it is.
    if (2 * std::abs(distance) > tables)
        distance += distance > 0 ? -tables : tables;
    const int size = std::abs(distance);
    return QString("%1 %2 %3").arg(size).arg(size > 1 ? "Tische" : "Tisch", distance < 0 ? "abwärts." : "aufwärts.");
}

void add_moves(Pairing& pairing, const Summaries& matches, int tables, int first_board)
{
    const int round = pairing.round;
    const auto seats_team_one = [](const TeamScoreRow& match, const HalfFields& half) {
        return match.*half.east_west == 1;
    };
    // Team 1 stands for all East-West pairs: its home table is 1, so the table it visits less 1 is
    // the distance for everyone.
    if (const auto table = table_where(matches, round, seats_team_one))
        pairing.owpaare = "Ost/West-Paare gehen von ihrem Team-Tisch " + way_to_go(*table - 1, tables);

    const auto has_first_set = [&](const TeamScoreRow& match, const HalfFields&) {
        return match_of(match).boards.low == first_board;
    };
    // Follows the set that starts with the first board from its table in the previous round to its
    // table in this one. Round 1 has no previous round, so the set starts from table 1.
    const std::optional<int> from = round == 1 ? 1 : table_where(matches, round - 1, has_first_set);
    if (const auto to = table_where(matches, round, has_first_set); from && to) {
        pairing.boards = round == 1 ? "Boardsätze gehen von ihrem Team-Tisch " : "Boardsätze gehen vom letzten Tisch ";
        pairing.boards += way_to_go(*to - *from, tables);
    }
}

} // namespace

Pairing fill_paarnames(Group& group, int round)
{
    const TurnierRow turnier = group.row();
    const Summaries matches = team_group(group).summaries();
    const int tables = field_size(group).tischzahl;
    const bool is_round_robin = begins_with(turnier.movement, "RR");

    Pairing pairing{
        .round = round, .lines = lines_of(matches, group.entrants(), round), .mischen = "Mischen an Tisch:"};
    if (is_swiss(turnier.movement))
        add_swiss_shuffling(pairing, sandbox_tables(group, round - 1), tables);
    else if (is_round_robin || begins_with(turnier.movement, "Thurner"))
        add_round_robin_shuffling(pairing, turnier.movement);
    // Only an odd number of tables gets directions. A first board below 1 counts as 1, so that the
    // search for the first set has a usable number.
    if (is_round_robin && tables % 2 == 1)
        add_moves(pairing, matches, tables, std::max(turnier.firstboard, 1));
    return pairing;
}

std::set<int> sandbox_tables(Group& group, int round)
{
    // Being a set, it counts a table once, which callers rely on when they compare its size with
    // the number of tables.
    std::set<int> tables;
    for (const TeamScoreRow& match : team_group(group).summaries()) {
        if (match.sandkasten && match.runde == round)
            tables.insert(match.tisch_h);
    }
    return tables;
}

} // namespace kovelmar::play
