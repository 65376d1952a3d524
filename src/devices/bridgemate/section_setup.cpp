/*
 * Turns a group's entrants and movement into the rows of its section. `fill_section` has to run
 * before `load_movement`, because it begins by deleting the section's rounds along with everything
 * else. `send_sit_out_pair` later compares the group's sit-out pair with the one stored in the
 * section row, and touches the database only when they differ.
 */
#include "devices/bridgemate/section_setup.h"

#include "core/club.h"
#include "devices/bridgemate/hand_records.h"
#include "devices/bridgemate/options.h"
#include "devices/bridgemate/players.h"
#include "tournament/group.h"
#include "tournament/pairs/group_movement.h"

#include <algorithm>
#include <map>

namespace kovelmar::bridgemate {
namespace {

/// In a team event each team has a table of its own number.
std::vector<int> table_numbers(const Group& group)
{
    std::vector<int> tables;
    // The movement names a table once for each round it plays, so repeated numbers are dropped.
    const auto add = [&](int table) {
        if (std::ranges::count(tables, table) == 0)
            tables.push_back(table);
    };
    // A team counts once both its first names are filled in. Its table takes the team's number,
    // and the list keeps the order of the entrants.
    if (group.form() == Form::teams) {
        for (const TeilnehmRow& line : group.entrants()) {
            if (!line.name1.isEmpty() && !line.name2.isEmpty())
                add(line.p_nummer);
        }
        return tables;
    }
    for (const MovementRow& row : group.db_move)
        add(row.tischnr);
    std::ranges::sort(tables);
    return tables;
}

void write_section_row(Section section, const Group& group, int tables)
{
    Database& database = section.database();
    Dialogs& dialogs = group.club().dialogs();
    const int missing_pair = group.aussetzpaar();
    // A stored pair, even 0, shows that the section's row exists; inserting would then add a
    // second row with the same ID. A failure is only reported and does not stop `fill_section`.
    if (section.missing_pair()) {
        if (!database.execute("UPDATE [Section] SET [Tables] = ?, [MissingPair] = ? WHERE [ID] = ?",
                              {tables, missing_pair, section.id()}))
            dialogs.notice("Fehler beim Erneuern der Tabelle 'Section'");
    } else if (!database.insert("Section", {{"ID", section.id()},
                                            {"Letter", group.gruppe()},
                                            {"Tables", tables},
                                            {"MissingPair", missing_pair}})) {
        dialogs.notice("Fehler beim Füllen der Tabelle 'Section'");
    }
}

std::vector<RoundData> rounds_of(const Group& group)
{
    const TurnierRow event = group.row();
    std::vector<RoundData> rounds;
    for (const MovementRow& row : group.db_move) {
        // In the first round of such a pairs event the boards are listed with pair 0 on both
        // sides, so no pair is named as playing them.
        const bool is_dealing_round = event.t_form == Form::pairs && event.dbl_deal1 && row.runde == 1;
        // Board sets count from 1. With 4 boards a round and first board 1, set 3 gives (3 - 1) *
        // 4 + 1 = 9 as the lowest and 12 as the highest.
        const int low_board = (row.boardsatz - 1) * event.bpr + event.firstboard;
        rounds.push_back({.table = row.tischnr,
                          .round = row.runde,
                          .ns_pair = is_dealing_round ? 0 : row.ns,
                          .ew_pair = is_dealing_round ? 0 : row.ew,
                          .low_board = low_board,
                          .high_board = low_board + event.bpr - 1});
    }
    return rounds;
}

} // namespace

bool fill_section(Section section, Group& group)
{
    const std::vector<int> tables = table_numbers(group);
    bool seats_failed = false;
    const bool filled = section.database().transaction([&] {
        section.remove();
        write_section_row(section, group, static_cast<int>(tables.size()));
        return std::ranges::all_of(tables, [&](int table) {
            // Missing seats are remembered but do not end the loop: only a refused table makes the
            // transaction's body return false. The notice then appears once, however many tables
            // are affected.
            seats_failed |= !section.add_seats(table);
            return section.add_table(table);
        });
    });
    if (seats_failed)
        group.club().dialogs().notice("Fehler beim Füllen der Tabelle 'Playernumbers'");

    list_players(section, group);
    vantomix2bm(section, group);
    send_evaluations(section, group);
    return filled;
}

bool load_movement(Section section, const Group& group)
{
    const std::vector<RoundData> rounds = rounds_of(group);
    // An empty movement counts as a failure. The check also protects `minmax` below, which needs
    // at least one row.
    if (rounds.empty() || !section.add_rounds(rounds))
        return false;
    if (group.form() == Form::pairs && enterhandrecord()) {
        // All rows span the same number of boards, so the row that starts highest also ends
        // highest. Rows 1-4 and 9-12 give hand records for boards 1 to 12.
        const auto [lowest, highest] = std::ranges::minmax(rounds, {}, &RoundData::low_board);
        add_empty_hand_records(section, lowest.low_board, highest.high_board);
    }
    return true;
}

void send_sit_out_pair(Section section, Group& group)
{
    const int pair = group.aussetzpaar();
    if (pair <= 0 || section.missing_pair() == pair)
        return;

    std::map<int, int> first_round; // by table
    for (const MovementRow& row : working_movement(group)) {
        if (row.ns == pair || row.ew == pair) {
            // `try_emplace` keeps an entry that is already there, and `min` then lowers it, so the
            // rows may come in any order: rounds 5 and 3 at one table leave 3.
            int& round = first_round.try_emplace(row.tischnr, row.runde).first->second;
            round = std::min(round, row.runde);
        }
    }
    section.database().transaction([&] {
        for (const auto& [table, round] : first_round)
            section.reload_from(round, table);
        // The stored pair is what the check at the top compares with. If it is not stored, the
        // next call still finds news and requests the reloads again.
        return section.set_missing_pair(pair);
    });
}

} // namespace kovelmar::bridgemate
