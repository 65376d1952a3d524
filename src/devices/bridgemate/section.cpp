/*
 * Reads and writes one section's rows with parameterised SQL that binds the section's id in each
 * statement. Nothing is cached here, so copies of a `Section` see the same data. The `Tables` rows
 * serve both directions: the terminals' progress is read from them, and requests to reload are
 * left in them. Some calls wrap their statements in a transaction; the others leave that to their
 * caller.
 */
#include "devices/bridgemate/section.h"

#include "engine/scoring/contract.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

// The leading blank lets this follow a SET clause directly. Its three values are bound last, in
// the order section, table, direction.
const QString at_seat = QStringLiteral(" WHERE [Section] = ? AND [Table] = ? AND [Direction] = ?");

// `add_seats` stores this letter and `at_seat` searches for it, so both must use the same
// language.
QString direction_of(Seat seat)
{
    return seat_letter(seat, Letters::english);
}

} // namespace

bool Section::remove()
{
    return database_->transaction([this] {
        // Older databases lack some of these tables.
        for (const char* table :
             {"ReceivedData", "RoundData", "Tables", "PlayerNumbers", "HandRecord", "HandEvaluation"})
            database_->execute(QString("DELETE FROM [%1] WHERE [Section] = ?").arg(table), {id_});
        // Only this deletion decides the outcome; those in the loop may fail for want of a table.
        return database_->execute("DELETE FROM [Section] WHERE [ID] = ?", {id_});
    });
}

// The zeros make `terminals` report the new table as neither uploaded nor logged on, and leave no
// reload pending.
bool Section::add_table(int table)
{
    return database_->insert("Tables", {{"Section", id_},
                                        {"Table", table},
                                        {"ComputerID", 1},
                                        {"Status", 0},
                                        {"LogOnOff", 0},
                                        {"UpdateFromRound", 0},
                                        {"Group", 0}});
}

bool Section::add_seats(int table)
{
    // Stops at the first seat that is refused. The seats written before it are left to the
    // caller's transaction.
    return std::ranges::all_of(seats_by_line, [&](Seat seat) {
        return database_->insert("PlayerNumbers", {{"Section", id_},
                                                   {"Table", table},
                                                   {"Direction", direction_of(seat)},
                                                   {"Number", ""},
                                                   {"Name", ""},
                                                   {"Updated", 0},
                                                   {"Processed", 0},
                                                   {"Round", 0}});
    });
}

bool Section::add_rounds(std::span<const RoundData> rounds)
{
    const auto add = [this](const RoundData& row) {
        return database_->insert("RoundData", {{"Section", id_},
                                               {"Table", row.table},
                                               {"Round", row.round},
                                               {"NSPair", row.ns_pair},
                                               {"EWPair", row.ew_pair},
                                               {"LowBoard", row.low_board},
                                               {"HighBoard", row.high_board},
                                               {"CustomBoards", ""}});
    };
    // One refused row ends the loop and fails the whole batch. An empty span writes nothing and
    // counts as success.
    return database_->transaction([&] { return std::ranges::all_of(rounds, add); });
}

bool Section::clear_rounds(std::optional<int> table)
{
    // A table name cannot be bound as a parameter, so it is put into the text; the ids are bound.
    const auto clear = [&](const char* name) {
        const QString removal = QString("DELETE FROM [%1] WHERE [Section] = ?").arg(name);
        return table ? database_->execute(removal + " AND [Table] = ?", {id_, *table})
                     : database_->execute(removal, {id_});
    };
    return clear("RoundData") && clear("ReceivedData");
}

std::optional<std::vector<TerminalState>> Section::terminals() const
{
    const auto rows =
        database_->select("SELECT [Table], [Status], [LogOnOff] FROM [Tables] WHERE [Section] = ?", {id_});
    // A failed query gives no value, while a section without tables gives an empty list.
    if (!rows)
        return std::nullopt;
    std::vector<TerminalState> states;
    // Any status but 0 counts as uploaded, but only exactly 1 as logged on: a row with 2 and 2 is
    // uploaded and not logged on.
    for (const QVariantList& row : *rows)
        states.push_back({.table = row[0].toInt(), .uploaded = row[1].toInt() != 0, .logged_on = row[2].toInt() == 1});
    return states;
}

bool Section::mark_logged_on(int table)
{
    return database_->execute("UPDATE [Tables] SET [LogOnOff] = 1 WHERE [Section] = ? AND [Table] = ?", {id_, table});
}

bool Section::reload_from(int round, std::optional<int> table)
{
    // The round is bound first because SET stands before WHERE.
    const QString update = "UPDATE [Tables] SET [UpdateFromRound] = ? WHERE [Section] = ?";
    return table ? database_->execute(update + " AND [Table] = ?", {round, id_, *table})
                 : database_->execute(update, {round, id_});
}

bool Section::end_before(int round)
{
    return database_->transaction([&] {
        // The negative number marks an end instead of a reload: `end_before(4)` deletes rounds 4
        // and up and writes -4 at all tables of the section.
        return database_->execute("DELETE FROM [RoundData] WHERE [Section] = ? AND [Round] >= ?", {id_, round}) &&
               reload_from(-round);
    });
}

std::optional<int> Section::missing_pair() const
{
    const auto rows = database_->select("SELECT [MissingPair] FROM [Section] WHERE [ID] = ?", {id_});
    // No value means that the row is absent or could not be read; `write_section_row` relies on
    // this to choose between update and insert.
    return rows && !rows->empty() ? std::optional(rows->front()[0].toInt()) : std::nullopt;
}

bool Section::set_missing_pair(int pair)
{
    return database_->execute("UPDATE [Section] SET [MissingPair] = ? WHERE [ID] = ?", {pair, id_});
}

bool Section::write_seat(int table, Seat seat, const SeatText& text)
{
    QString update = "UPDATE [PlayerNumbers] SET [Number] = ?, [Name] = ?, [Updated] = 1, [Processed] = 1" + at_seat;
    // An empty name and NULL both count as nameless. The condition adds no placeholder, so the
    // values below fit either form.
    if (text.only_if_nameless)
        update += " AND ([Name] = '' OR [Name] IS NULL)";
    return database_->execute(update,
                              {text.number, text.name.trimmed().left(name_width), id_, table, direction_of(seat)});
}

bool Section::mark_seat_processed(int table, Seat seat)
{
    return database_->execute("UPDATE [PlayerNumbers] SET [Processed] = 1" + at_seat, {id_, table, direction_of(seat)});
}

bool Section::resend_seats()
{
    // `Processed` stays as it is, so a number that a player has keyed and nobody has read is not
    // lost.
    return database_->execute("UPDATE [PlayerNumbers] SET [Updated] = 1 WHERE [Section] = ?", {id_});
}

} // namespace kovelmar::bridgemate
