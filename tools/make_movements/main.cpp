// Writes the shipped movement library, howell.tsv, indimove.tsv and t_moves.tsv, into the folder given (data/tables),
// and prints how well each movement is balanced. Every run gives the same files.

#include "engine/movements/board_sets.h"
#include "engine/movements/checks.h"
#include "make_movements/balance.h"
#include "make_movements/designs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kovelmar::designs {
namespace {

/// An evening has at most 26 or 27 boards, which is this many rounds of two.
constexpr int most_rounds = 13;

// A movement ready for the file: what it is called, and its rows, which count from 1.
struct Entry {
    MovementId id;
    Movement rows;
};

// Turns a schedule, which counts from 0, into rows that count from 1. Pair 5 against pair 0 in
// round 0 at table 0 on set 0 becomes runde 1, tischnr 1, boardsatz 1, ns 6, ew 1.
Movement rows_of(const Schedule& schedule)
{
    Movement rows;
    for (const auto& [round, table, set, seating] : schedule.games) {
        MovementRow row{.runde = round + 1, .tischnr = table + 1, .boardsatz = set + 1};
        // The length of a side tells a pair from two players. Within a side the order matters: the
        // first is North or East, the second South or West.
        if (seating.ns.size() == 1) {
            row.ns = seating.ns[0] + 1;
            row.ew = seating.ew[0] + 1;
        } else {
            row.n = seating.ns[0] + 1;
            row.s = seating.ns[1] + 1;
            row.e = seating.ew[0] + 1;
            row.w = seating.ew[1] + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

// Passes the movement through as an entry and prints its balance on the way, so the lists below
// can be built and reported in one expression.
Entry reported(const MovementId& id, const Schedule& schedule)
{
    const Entry entry{id, rows_of(schedule)};
    const Balance balance = balance_of(schedule);
    std::printf("%-2s %2d %s, %2d rounds: competition %3d to %2d, deviation %.2f, %zu sets shared%s\n",
                qPrintable(id.typ), id.size, id.form == Form::pairs ? "tables" : "players", id.runden, balance.least,
                balance.most, balance.deviation, shared_board_sets(entry.rows).size(),
                schedule.cyclic ? "" : ", not cyclic");
    // The next search may take long; without the flush, redirected output would stay in the buffer
    // meanwhile.
    std::fflush(stdout);
    return entry;
}

// For each size, the lengths from one round more than the tables up to the complete movement, in
// which a pair meets all the others. Eight tables give 9 to 13 rounds and the complete 15, but not
// 14; twelve tables give 13 alone.
std::vector<Entry> howells()
{
    std::vector<Entry> entries;
    for (int tables = 2; tables < most_rounds; ++tables) {
        const int complete = 2 * tables - 1;
        for (int rounds = tables + 1; rounds <= complete; ++rounds) {
            if (rounds <= most_rounds || (rounds == complete && tables <= 8))
                entries.push_back(reported({Form::pairs, tables, rounds, "A"}, howell(tables, rounds)));
        }
    }
    return entries;
}

// Eight and nine players get the complete movement alone, of 7 and 9 rounds. Sixteen get 8 to 13
// and the complete 15. For 21 the complete movement is left out, so they get 8 to 13.
std::vector<Entry> individuals()
{
    std::vector<Entry> entries;
    for (const int players : {8, 9, 12, 13, 16, 17, 20, 21}) {
        const int complete = players % 4 == 0 ? players - 1 : players;
        for (int rounds = 7; rounds <= complete; ++rounds) {
            const bool shorter = players >= 12 && rounds >= 8 && rounds <= most_rounds;
            if (shorter || (rounds == complete && players <= 20))
                entries.push_back(reported({Form::individual, players, rounds, "IA"}, individual(players, rounds)));
        }
    }
    return entries;
}

/// In step s table t hosts team t + 2s on set t + s. The step `teams` - s holds the other halves of those matches.
Entry round_robin(int teams, const QString& typ, const std::vector<int>& steps)
{
    Entry entry{{Form::teams, teams, teams - 1, typ}};
    for (int round = 1; round < teams; ++round) {
        for (int table = 1; table <= teams; ++table) {
            // Counts on from this table and wraps round within 1 to `teams`. With 5 teams, step 1
            // has table 1 host team 3 on set 2, and step 4 has table 3 host team 1 on the same set
            // 2.
            const auto further = [&](int places) { return (table - 1 + places) % teams + 1; };
            const int step = steps[round - 1];
            entry.rows.push_back(
                {.runde = round, .tischnr = table, .ns = table, .ew = further(2 * step), .boardsatz = further(step)});
        }
    }
    return entry;
}

std::vector<Entry> round_robins()
{
    std::vector<Entry> entries;
    // The number of teams must be odd: with an even one, step teams / 2 would send a team to its
    // own table.
    for (int teams = 3; teams <= 15; teams += 2) {
        std::vector<int> ascending;
        std::vector<int> halves_together;
        for (int index = 0; index < teams - 1; ++index) {
            ascending.push_back(index + 1);
            // Puts step s and step `teams` - s in consecutive rounds, so both halves of a match
            // follow each other. For 5 teams the steps are 1, 4, 2, 3.
            halves_together.push_back(index % 2 == 0 ? 1 + index / 2 : teams - 1 - index / 2);
        }
        entries.push_back(round_robin(teams, "RR AWLM Erw.", halves_together));
        entries.push_back(round_robin(teams, "RR AWLM Std.", ascending));
    }
    return entries;
}

// A heading and the member of the row that is printed under it.
struct Column {
    const char* name;
    int MovementRow::*field;
};

void write(const std::filesystem::path& file, const char* size_name, const std::vector<Column>& columns,
           const std::vector<Entry>& entries)
{
    // All movements are checked before the file is opened, so a faulty one leaves an existing file
    // as it was.
    for (const auto& [id, rows] : entries) {
        if (const auto fault = movement_fault(rows, id.form, id.size))
            throw std::logic_error(fault->toStdString());
    }

    // Binary mode keeps a line break one byte on Windows too, so the files are the same on all
    // systems.
    std::ofstream out(file, std::ios::binary);
    out << "# Written by make_movements.\n" << size_name << "\trunden\ttyp";
    for (const Column& column : columns)
        out << '\t' << column.name;
    for (const auto& [id, rows] : entries) {
        for (const MovementRow& row : rows) {
            out << '\n' << id.size << '\t' << id.runden << '\t' << id.typ.toStdString();
            for (const Column& column : columns)
                out << '\t' << row.*column.field;
        }
    }
    // A stream that has failed stays failed, so this one test covers the opening and all the
    // writing. The flush brings out errors that the buffer would still hide, such as a full disk.
    if (!(out << '\n' << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void write_library(const std::filesystem::path& folder)
{
    using Row = MovementRow;
    const Column runde{"runde", &Row::runde}, tischnr{"tischnr", &Row::tischnr}, set{"boardsatz", &Row::boardsatz};
    const Column ns{"ns", &Row::ns}, ew{"ew", &Row::ew};
    const Column n{"n", &Row::n}, s{"s", &Row::s}, e{"e", &Row::e}, w{"w", &Row::w};
    // This table has no column for the table number, since in a round robin it equals `ns`. The
    // folder must exist already, as opening a file does not create it.
    write(folder / "t_moves.tsv", "tische", {runde, ns, ew, set}, round_robins());
    write(folder / "howell.tsv", "tische", {runde, tischnr, ns, ew, set}, howells());
    write(folder / "indimove.tsv", "spieler", {runde, tischnr, n, s, e, w, set}, individuals());
}

} // namespace
} // namespace kovelmar::designs

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: make_movements FOLDER\n", stderr);
        return 2;
    }
    try {
        kovelmar::designs::write_library(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_movements: %s\n", error.what());
        return 1;
    }
}
