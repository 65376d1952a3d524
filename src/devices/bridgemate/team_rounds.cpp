/*
 * Moves a team event's section from one round to the next. `bminitfight` first saves the rows
 * received so far, then clears the old round and loads the open matches, each as two halves at two
 * tables. In movements that keep split matches, an odd round also loads the halves due in the
 * following even round, and that even round then replaces only the tables outside a sandbox.
 * `lacks_round` checks afterwards whether the open halves have arrived.
 */
#include "devices/bridgemate/team_rounds.h"

#include "core/club.h"
#include "core/tables/teambisr.h"
#include "engine/teams/swiss.h"
#include "tournament/group.h"
#include "tournament/teams/team_group.h"
#include "xbase/error.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

/// Whether the tables of a split match play on into the even round without a new load.
bool keeps_split_matches(const QString& movement)
{
    return is_swiss(movement) || movement.contains("Erw.");
}

// A match stays open until both halves have a contract, so one with a single finished half is
// still returned.
std::vector<TeamScoreRow> open_matches(Group& group, int round)
{
    std::vector<TeamScoreRow> matches = team_group(group).summaries();
    std::erase_if(matches, [&](const TeamScoreRow& match) {
        return !match.belongs_to_round(round) || (!match.contract_h.isEmpty() && !match.contract_v.isEmpty());
    });
    return matches;
}

// The columns are taken by position, in the order of the SELECT in `keep_received_rows`; a change
// to one needs the same change in the other.
TeambisrRow copy_of(const QVariantList& values)
{
    const auto number = [&](int column) { return values[column].toInt(); };
    const auto text = [&](int column) { return values[column].toString(); };
    return {{},
            number(0),
            number(1),
            number(2),
            number(3),
            number(4),
            number(5),
            number(6),
            number(7),
            text(8),
            text(9),
            text(10),
            text(11),
            text(12),
            values[13].toDateTime(),
            values[14].toDateTime(),
            is_set(values[15]),
            is_set(values[16])};
}

/// The results are in `team_all` by now, so a copy that fails must not hold up the next round.
void keep_received_rows(Section section, Club& club, int round)
{
    const auto rows = section.database().select(
        "SELECT [ID], [Section], [Table], [Round], [Board], [PairNS], [PairEW], [Declarer], [NS/EW], [Contract], "
        "[Result], [LeadCard], [Remarks], [DateLog], [TimeLog], [Processed], [Erased] FROM [ReceivedData] "
        "WHERE [Section] = ? ORDER BY [ID]",
        {section.id()});
    if (!rows)
        return;
    const QString name = QString("teambisr_%1").arg(round);
    try {
        // The copy is built in memory, and the file is written only once all rows have been
        // converted.
        auto copy = xbase::Table<TeambisrRow>::in_memory();
        for (const QVariantList& values : *rows)
            copy.append(copy_of(values));
        copy.file().save_as(club.data().datapath() + name + ".dbf");
    } catch (const xbase::Error&) {
        club.dialogs().notice("Die Sicherung " + name + " konnte nicht geschrieben werden.");
    }
}

bool load_match(Section section, const TeamScoreRow& match, int round, bool loads_ahead)
{
    const MatchBoards boards = match_of(match).boards;
    return std::ranges::all_of(both_halves, [&](Half half) {
        const HalfFields& fields = fields_of(half);
        // Home half in round 3 and visiting half in round 4, loaded for round 3: the differences 0
        // and 1 store them as rounds 1 and 2. Loaded for round 4, the home half gives -1 and is
        // not added.
        const int rounds_ahead = match.*fields.round - round;
        const RoundData data{match.*fields.table,
                             rounds_ahead == 0 ? team_round_held : team_round_ahead,
                             match.*fields.north_south,
                             match.*fields.east_west,
                             boards.low,
                             boards.high};
        const bool is_due = rounds_ahead == 0 || (rounds_ahead > 0 && loads_ahead);
        // A half that is not due passes without being written. The reload is requested only for a
        // half without a contract, so a table that has finished is not disturbed.
        return (!is_due || section.add_rounds({&data, 1})) &&
               (!(match.*fields.contract).isEmpty() || section.reload_from(1, data.table));
    });
}

} // namespace

bool bminitfight(Section section, Group& group, int round)
{
    const bool keeps_splits = keeps_split_matches(group.row().movement);
    // Rounds go in pairs here: 1 loads ahead for 2, and 3 for 4. In the second of two, the section
    // is not cleared as a whole, since that would delete the halves loaded ahead.
    const bool is_second_of_two = keeps_splits && round % 2 == 0;
    // This must come before the transaction below, which deletes the received rows. Starting round
    // 3 saves them as "teambisr_2".
    if (!is_second_of_two && round > 1)
        keep_received_rows(section, group.club(), round - 1);

    const auto load = [&](const TeamScoreRow& match) {
        if (!is_second_of_two)
            return load_match(section, match, round, keeps_splits);
        // Sandbox matches already have their second halves from the round before. The others are
        // cleared at both their tables and loaded afresh.
        return match.sandkasten || (section.clear_rounds(match.tisch_h) && section.clear_rounds(match.tisch_v) &&
                                    load_match(section, match, round, false));
    };
    const std::vector<TeamScoreRow> matches = open_matches(group, round);
    return section.database().transaction([&] {
        // Old reload requests are withdrawn first, because `load_match` sets new ones; in the
        // opposite order these would be wiped out.
        return section.reload_from(0) && (is_second_of_two || section.clear_rounds()) &&
               std::ranges::all_of(matches, load);
    });
}

bool lacks_round(Section section, Group& group, int round)
{
    const auto is_missing = [&](const TeamScoreRow& match, const HalfFields& half) {
        // The round number cannot identify the half, as the database knows only its own rounds 1
        // and 2. Table, east-west team and lowest board do so instead.
        const auto rows = section.database().select(
            "SELECT [Round] FROM [RoundData] WHERE [Section] = ? AND [Table] = ? AND [EWPair] = ? AND [LowBoard] = ?",
            {section.id(), match.*half.table, match.*half.east_west, match_of(match).boards.low});
        return rows && rows->empty();
    };
    return std::ranges::any_of(open_matches(group, round), [&](const TeamScoreRow& match) {
        return std::ranges::any_of(both_halves, [&](Half half) {
            return is_open_in(match, half, round) && is_missing(match, fields_of(half));
        });
    });
}

} // namespace kovelmar::bridgemate
