/*
 * Plays the part of the server and the terminals on a Bridgemate database. The movement is read
 * into `server_`, and keying a result or listing a round looks up pairs and boards in that copy,
 * so `upload` has to come first. A changed movement stays unseen until `take_changes` or another
 * upload reads it. Logging on, numbers and hands go straight to the tables, and a played round is
 * a series of random results sent through `key_result`.
 */
#include "bmpro/terminals.h"

#include "devices/bridgemate/schema.h"
#include "engine/deals/deal.h"
#include "engine/scoring/contract.h"

#include <QDateTime>

namespace kovelmar::tools {
namespace {

using bridgemate::Database;

// Begins with a space because it is appended to a statement. Section and table are bound in this
// order, after the values of a SET part and before those of a further AND.
const QString at_table = QStringLiteral(" WHERE [Section] = ? AND [Table] = ?");

// A failed query looks the same as one that finds nothing: the caller gets an empty list.
Database::Rows rows_of(Database& database, const QString& query, const QVariantList& values = {})
{
    return database.select(query, values).value_or(Database::Rows());
}

/// The real control program leaves empty texts NULL.
QVariant text_or_null(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : text;
}

} // namespace

bool Terminals::upload(bool reset)
{
    // Emptied before the check, so that without a movement no rounds of an earlier upload remain
    // and `key_result` refuses what is keyed.
    server_.clear();
    if (rows_of(database_, "SELECT [Table] FROM [RoundData]").empty())
        return false;
    for (const QVariantList& row : rows_of(database_, "SELECT [Section], [Table] FROM [Tables]"))
        load_table({row[0].toInt(), row[1].toInt()}, 1);
    // With a reset, the status is set only if logging off has succeeded.
    return (!reset || log_on(0, 0, false)) && database_.execute("UPDATE [Tables] SET [Status] = 1");
}

// The sign of `from_round` chooses the work: 3 replaces rounds 3 and up by those in the database,
// while -3 drops them and loads nothing, which leaves rounds 1 and 2. With 1 the whole table is
// read anew.
void Terminals::load_table(TableKey table, int from_round)
{
    auto& rounds = server_[table];
    rounds.erase(rounds.lower_bound(std::abs(from_round)), rounds.end());
    if (from_round < 0)
        return;
    const QString query = "SELECT [Round], [NSPair], [EWPair], [LowBoard], [HighBoard] FROM [RoundData]" + at_table;
    for (const QVariantList& row : rows_of(database_, query, {table.first, table.second})) {
        if (const int round = row[0].toInt(); round >= from_round)
            rounds[round] = {table.second, round, row[1].toInt(), row[2].toInt(), row[3].toInt(), row[4].toInt()};
    }
}

QStringList Terminals::take_changes()
{
    QStringList done;
    for (const QVariantList& row : rows_of(
             database_, "SELECT [Section], [Table], [UpdateFromRound] FROM [Tables] WHERE [UpdateFromRound] <> 0")) {
        load_table({row[0].toInt(), row[1].toInt()}, row[2].toInt());
        // The row supplies all three values in the order of the placeholders. Because the old
        // `UpdateFromRound` must still match, a different request written since the query is not
        // wiped out, and a later call finds it.
        database_.execute(
            "UPDATE [Tables] SET [UpdateFromRound] = 0, [Status] = 1" + at_table + " AND [UpdateFromRound] = ?", row);
        done << QString("update %1 %2 from round %3").arg(row[0].toString(), row[1].toString(), row[2].toString());
    }
    for (const QVariantList& row : rows_of(
             database_, "SELECT [Section], [Table], [Direction], [Name] FROM [PlayerNumbers] WHERE [Updated] <> 0")) {
        // The first three columns are the key of the row. The flag is cleared for an empty name
        // too, which is then left out of the report.
        database_.execute("UPDATE [PlayerNumbers] SET [Updated] = 0" + at_table + " AND [Direction] = ?", row.first(3));
        if (const QString name = row[3].toString(); !name.isEmpty())
            done << QString("name %1 %2 %3 %4").arg(row[0].toString(), row[1].toString(), row[2].toString(), name);
    }
    return done;
}

// Writes 1 for on and 2 for off. With section 0 the statement has no WHERE and reaches all tables,
// whatever `table` says; a section with table 0 reaches that whole section.
bool Terminals::log_on(int section, int table, bool on)
{
    QString update = "UPDATE [Tables] SET [LogOnOff] = ?";
    QVariantList values{on ? 1 : 2};
    if (section > 0) {
        update += table > 0 ? at_table : " WHERE [Section] = ?";
        values += table > 0 ? QVariantList{section, table} : QVariantList{section};
    }
    return database_.execute(update, values);
}

bool Terminals::key_number(int section, int table, const QString& direction, const QString& number)
{
    return database_.execute("UPDATE [PlayerNumbers] SET [Number] = ?, [Processed] = 0" + at_table +
                                 " AND [Direction] = ?",
                             {number, section, table, direction});
}

// Replaces the board's hand record: the old row goes first, and nothing is inserted if deleting
// fails. A suit in which a seat has no cards is stored as NULL.
bool Terminals::key_hands(int section, int board, const QString& deal)
{
    std::vector<std::pair<QString, QVariant>> row{{"Section", section}, {"Board", board}};
    const Holdings holdings = split_deal(deal);
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            row.emplace_back(bridgemate::column_of(seat, suit), text_or_null(holdings.at(seat, suit)));
    }
    return database_.execute("DELETE FROM [HandRecord] WHERE [Section] = ? AND [Board] = ?", {section, board}) &&
           database_.insert("HandRecord", row);
}

// Refuses a table or round that the server does not hold, since the pair numbers are taken from
// there and not from the caller.
bool Terminals::key_result(const BoardPlace& place, const KeyedResult& keyed)
{
    const auto table = server_.find({place.section, place.table});
    if (table == server_.end() || !table->second.contains(place.round))
        return false;
    const bridgemate::RoundData& round = table->second.at(place.round);
    const bool north_south_declares = keyed.declarer == "N" || keyed.declarer == "S";
    const QDateTime now = QDateTime::currentDateTime();
    // The time is cut to whole seconds, so 20:15:07.431 is stored as 20:15:07, and the date is
    // stored as the start of its day.
    return database_.insert("ReceivedData", {{"Section", place.section},
                                             {"Table", place.table},
                                             {"Round", place.round},
                                             {"Board", place.board},
                                             {"PairNS", round.ns_pair},
                                             {"PairEW", round.ew_pair},
                                             {"Declarer", north_south_declares ? round.ns_pair : round.ew_pair},
                                             {"NS/EW", text_or_null(keyed.declarer)},
                                             {"Contract", text_or_null(keyed.contract)},
                                             {"Result", text_or_null(keyed.result)},
                                             {"LeadCard", text_or_null(keyed.lead)},
                                             {"Remarks", text_or_null(keyed.remarks)},
                                             {"DateLog", now.date().startOfDay()},
                                             {"TimeLog", now.addMSecs(-now.time().msec())},
                                             {"Processed", 0},
                                             {"Erased", keyed.remarks == "Result erased" ? 1 : 0}});
}

std::vector<BoardPlace> Terminals::boards_of_round(int round) const
{
    std::vector<BoardPlace> places;
    for (const auto& [table, rounds] : server_) {
        const auto found = rounds.find(round);
        if (found == rounds.end() || is_sit_out(table.first, found->second))
            continue;
        // Both ends belong to the round: low board 3 and high board 4 give two places.
        for (int board = found->second.low_board; board <= found->second.high_board; ++board)
            places.push_back({table.first, table.second, round, board});
    }
    return places;
}

bool Terminals::is_sit_out(int section, const bridgemate::RoundData& round) const
{
    // Without a missing pair this is 0, and the last two comparisons then merely repeat the first
    // two.
    const int missing = bridgemate::Section(database_, section).missing_pair().value_or(0);
    return round.ns_pair == 0 || round.ew_pair == 0 || round.ns_pair == missing || round.ew_pair == missing;
}

// The generator has a fixed seed, so each new `Terminals` gives the same series. Adding or moving
// a draw changes the results that follow. Levels run from 1 to 5, and `below(5) - 2` gives results
// from -2 to 2.
KeyedResult Terminals::random_result()
{
    const auto below = [this](int limit) { return static_cast<int>(random_() % unsigned(limit)); };
    const Contract contract{1 + below(5), bidding_order.at(below(5))};
    const QString doubled = below(10) == 0 ? " x" : "";
    return {.declarer = seat_letter(all_seats.at(below(4)), Letters::english),
            .contract = contract_text(contract, Letters::english) + doubled,
            .result = result_text(below(5) - 2),
            .lead = strain_letters(all_suits.at(below(4)), Letters::english) + english_ranks.at(below(13))};
}

bool Terminals::play_round(int round)
{
    const std::vector<BoardPlace> places = boards_of_round(round);
    const auto key = [this](const BoardPlace& place) { return key_result(place, random_result()); };
    // A round without boards counts as not played. Keying stops at the first result that is
    // refused.
    return !places.empty() && database_.transaction([&] { return std::ranges::all_of(places, key); });
}

} // namespace kovelmar::tools
