/*
 * Takes the results that the terminals have stored, turns each row into the program's own letters
 * and score, and writes corrections back in English letters. A row is read while it is
 * unprocessed, translated, and marked only after its result has been saved, so an interruption in
 * between leads to a second reading and not to a loss. Rows that make no sense become a kind of
 * their own with a notice, instead of failing.
 */
#include "devices/bridgemate/received.h"

#include "core/tables/results.h"
#include "devices/bridgemate/database.h"
#include "devices/result_report.h"
#include "engine/comparison.h"
#include "engine/scoring/contract.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

using Kind = TableResult::Kind;

ReceivedRow received_row(const QVariantList& values)
{
    const auto number = [&](int column) { return values[column].toInt(); };
    const auto text = [&](int column) { return values[column].toString().trimmed(); };
    // The positions follow the column order of the query in `read_new_results`; a change to either
    // needs the other.
    return {number(0), number(1), number(2), number(3), number(4), number(5),
            number(6), text(7),   text(8),   text(9),   text(10),  text(11)};
}

QString german_lead(const QString& card)
{
    const auto suit = parse_strain(card, Letters::english);
    // Anything without a leading suit is passed on as it came.
    if (!suit || *suit == Strain::no_trump)
        return card;
    const QString rank = card.sliced(1).trimmed();
    // Only jack and queen differ in German, so the queen of a suit becomes D while 10, K and A
    // stay.
    return strain_letters(*suit) + (rank == "J" ? "B" : rank == "Q" ? "D" : rank);
}

TableResult played_board(const ReceivedRow& row)
{
    TableResult played{.contract = row.contract, .leadcard = german_lead(row.leadcard)};
    // A passed-out board or one without declarer or contract counts as played, with no declarer,
    // no result and a score of 0.
    if (row.ns_ew.isEmpty() || row.contract.isEmpty() || same_text(row.contract, passed_out))
        return played;

    const auto declarer = parse_seat(row.ns_ew);
    if (!declarer)
        return {.kind = Kind::unknown_declarer};
    const auto contract = parse_contract(row.contract, Letters::english);
    if (!contract)
        return {.kind = Kind::unknown_contract};
    // This must precede the scoring below, which relies on a result that fits the contract.
    // Contract and result go along because the notice quotes them.
    if (!is_possible_result(*contract, row.result))
        return {.kind = Kind::impossible_result, .contract = row.contract, .result = row.result};

    // The doubling stays as the terminal wrote it.
    const qsizetype doubling = row.contract.indexOf('x', 0, Qt::CaseInsensitive);
    played.contract = contract_text({contract->level, contract->strain});
    // The first x starts the doubling, so everything from there on is kept: "xx" stays whole.
    if (doubling >= 0)
        played.contract += ' ' + row.contract.sliced(doubling);
    played.ns_ew = seat_letter(*declarer);
    played.result = row.result;
    played.resval_ns = north_south_score(*contract, *declarer, parse_result(row.result), row.board);
    return played;
}

TableResult artificial_score(QString remarks)
{
    const qsizetype dash = remarks.indexOf('-');
    // A remark without a hyphen gives both sides 50.
    if (dash < 0)
        return {.kind = Kind::artificial, .remarks = remarks, .rem_ns = "50", .rem_ew = "50"};
    // Each replacement keeps the length, so the hyphen found before still marks the split, even
    // though "40-" brings in another one. From "40%-60%" comes "40--60+", which splits at position
    // 3 into "40-" and "60+".
    remarks.replace("60%", "60+").replace("40%", "40-").replace('%', ' ');
    return {.kind = Kind::artificial,
            .remarks = remarks.trimmed(),
            .rem_ns = remarks.left(dash).trimmed(),
            .rem_ew = remarks.sliced(dash + 1).trimmed().left(3).trimmed()};
}

} // namespace

QString TableResult::fault() const
{
    switch (kind) {
    case Kind::unknown_declarer:
        return "Fehler, player >4";
    case Kind::unknown_contract:
        return "Fehler, Kontrakt nicht gültig.";
    case Kind::impossible_result:
        return impossible_result_fault(contract, result);
    default:
        return {};
    }
}

std::optional<std::vector<ReceivedRow>> read_new_results(Database& database, Sections sections)
{
    // A row without a date is not complete yet, and one with the same pair on both sides is no
    // result. Ordering by ID lets a later entry for the same board follow the earlier one.
    const auto rows = database.select(
        "SELECT [ID], [Section], [Table], [Round], [Board], [PairNS], [PairEW], [NS/EW], [Contract], [Result], "
        "[LeadCard], [Remarks] FROM [ReceivedData] WHERE " +
        not_processed + " AND [DateLog] IS NOT NULL AND [PairNS] <> [PairEW] ORDER BY [ID]");
    if (!rows)
        return std::nullopt;
    std::vector<ReceivedRow> received;
    for (const QVariantList& values : *rows) {
        // The sections are filtered here, so rows of others stay unprocessed in the database for
        // whoever handles them.
        if (ReceivedRow row = received_row(values); sections.contains(row.section))
            received.push_back(std::move(row));
    }
    return received;
}

TableResult translate(const ReceivedRow& row)
{
    if (row.remarks.isEmpty())
        return played_board(row);
    if (begins_with(row.remarks, "Result erased"))
        return {.kind = Kind::erased};
    if (begins_with(row.remarks, "Not pl"))
        return {.kind = Kind::not_played};
    // Any remark that is not recognised above ends here, so a new kind of remark needs its own
    // test before this line.
    return artificial_score(row.remarks);
}

bool was_played(const ResultRow& row)
{
    return row.status == ResultRow::status_done && row.scoregrupp > 0;
}

bool mark_processed(Database& database, std::span<const int> ids)
{
    const auto mark = [&](int id) {
        return database.execute("UPDATE [ReceivedData] SET [Processed] = 1 WHERE [ID] = ?", {id});
    };
    // The first failed update stops the rest and makes the transaction report failure. An empty
    // list succeeds without touching the database.
    return ids.empty() || database.transaction([&] { return std::ranges::all_of(ids, mark); });
}

bool modifyscore(Database& database, const ResultRow& row, Waiting waiting)
{
    const auto declarer = parse_seat(row.ns_ew);
    const auto contract = parse_contract(row.contract);
    QString update = "UPDATE [ReceivedData] SET [Declarer] = ?, [NS/EW] = ?, [Contract] = ?, [Result] = ?, "
                     "[Processed] = 1 WHERE [Section] = ? AND [Table] = ? AND [Board] = ? AND [Round] = ?";
    // Without this condition the update also reaches rows still waiting and marks them as taken,
    // which is what superseding means.
    if (waiting == Waiting::kept)
        update += " AND NOT " + not_processed;
    // The values follow the order of the question marks. Declarer holds the number of the
    // declaring pair, which is pairew also when no declarer can be read. A contract that cannot be
    // parsed, such as a passed-out board, is written as it stands.
    return database.execute(update, {declarer && side_of(*declarer) == Side::north_south ? row.pairns : row.pairew,
                                     declarer ? seat_letter(*declarer, Letters::english) : QString(),
                                     contract ? contract_text(*contract, Letters::english) : row.contract.trimmed(),
                                     row.result, row.section, row.table, row.board, row.round});
}

bool supersede_half(Database& database, int section, const TeamScoreRow& board, Half half, Waiting waiting)
{
    if (waiting == Waiting::kept)
        return true;
    const HalfFields& fields = fields_of(half);
    // The half is found by table, board and the two pairs, without the round. The scores in the
    // row are left alone; it is merely marked so that the intake passes over it.
    return database.execute(
        "UPDATE [ReceivedData] SET [Processed] = 1 WHERE [Section] = ? AND [Table] = ? AND "
        "[Board] = ? AND [PairNS] = ? AND [PairEW] = ? AND " +
            not_processed,
        {section, board.*fields.table, board.board, board.*fields.north_south, board.*fields.east_west});
}

} // namespace kovelmar::bridgemate
