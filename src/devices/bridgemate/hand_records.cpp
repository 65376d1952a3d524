/*
 * Exchanges deals between the tournament's deal store and the HandRecord table, and writes
 * double-dummy tricks and points to HandEvaluation. On the way in, savedeal reads the section's
 * unprocessed rows, joins each into one deal, stores it and only then marks the row. On the way
 * out, old rows are deleted and new ones inserted inside one transaction. The Processed column
 * ties the two directions together: savedeal sets it on rows it has taken, and vantomix2bm writes
 * it and later deletes by it.
 */
#include "devices/bridgemate/hand_records.h"

#include "core/club.h"
#include "devices/bridgemate/schema.h"
#include "engine/deals/high_cards.h"
#include "engine/scoring/contract.h"
#include "tournament/deals/deal_store.h"
#include "tournament/session.h"

#include <set>

namespace kovelmar::bridgemate {
namespace {

using Columns = std::vector<std::pair<QString, QVariant>>;

DealStore deals_of(Group& group)
{
    return {group.club().data(), group.leader().turnierid()};
}

// The values come back by position, so the loops that build the select list and the loops that
// read a row must run over seats and suits in the same order. A failed select counts as no rows,
// and savedeal then returns false.
std::vector<BoardDeal> keyed_deals(Section section)
{
    QString query = "SELECT [Board]";
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            query += ", [" + column_of(seat, suit) + ']';
    }
    query += " FROM [HandRecord] WHERE [Section] = ? AND " + not_processed;

    std::vector<BoardDeal> deals;
    for (const QVariantList& row : section.database().select(query, {section.id()}).value_or(Database::Rows())) {
        Holdings holdings;
        // Index 0 is the board. The increment comes before the access, so the first holding is
        // read from index 1.
        int column = 0;
        for (const Seat seat : all_seats) {
            for (const Strain suit : all_suits)
                holdings.at(seat, suit) = row[++column].toString().trimmed();
        }
        // A row without a card still waits for the players.
        if (holdings != Holdings())
            deals.push_back({row[0].toInt(), join_deal(holdings)});
    }
    return deals;
}

// Flags the board in all sections of the group's field, not just in the section where it was
// keyed. Team events and sessions without a score table have nothing flagged.
void mark_deal_ready(Group& group, int board)
{
    if (group.form() == Form::teams || !group.session().has_score_table())
        return;
    const Sections field = group.field();
    group.session().results().change_where(
        [&](const ResultRow& row) { return field.contains(row.section) && row.board == board; },
        [](ResultRow& row) { row.dealready = true; });
}

Columns hand_record(int section, const BoardDeal& deal)
{
    Columns row{{"Section", section}, {"Board", deal.board}};
    const Holdings holdings = split_deal(with_english_cards(deal.deal));
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            row.emplace_back(column_of(seat, suit), holdings.at(seat, suit));
    }
    row.emplace_back("Processed", 1);
    return row;
}

// This text is only shown to the user when an insert has failed. The row itself goes in through
// Database::insert.
QString insert_text(const Columns& row)
{
    QStringList names;
    QStringList values;
    for (const auto& [name, value] : row) {
        names << name;
        values << value.toString();
    }
    return QString("INSERT INTO HandRecord (%1) VALUES (%2)").arg(names.join(", "), values.join(", "));
}

// The deal is empty when the store has none for the board; the tricks come from the analysis
// alone.
Columns evaluation(int section, const PosconRow& analysis, const QString& deal)
{
    Columns row{{"Section", section}, {"Board", analysis.board}};
    for (const Seat seat : all_seats) {
        for (const Strain strain : bidding_order)
            row.emplace_back(column_of(seat, strain), analysis.tricks_of(seat, strain));
        row.emplace_back(points_column_of(seat), calchcp(deal, seat));
    }
    return row;
}

} // namespace

bool savedeal(Section section, Group& group, int inround)
{
    bool saved = false;
    for (const BoardDeal& keyed : keyed_deals(section)) {
        DealStore store = deals_of(group);
        // A shorter deal is skipped with its row left unmarked, so the next call looks at it
        // again. With 60 characters stored, a keyed deal of 45 is skipped, while one of 60
        // replaces the stored deal.
        if (const auto stored = store.find(keyed.board); stored && keyed.deal.size() < stored->deal.trimmed().size())
            continue;
        // Storing comes before marking. If the program ends in between, the row is read again and
        // the same deal is stored once more.
        store.store(keyed.board, keyed.deal, inround);
        mark_deal_ready(group, keyed.board);
        section.database().execute("UPDATE [HandRecord] SET [Processed] = 1 WHERE [Section] = ? AND [Board] = ?",
                                   {section.id(), keyed.board});
        saved = true;
    }
    if (saved)
        emit group.leader().deals_changed();
    return saved;
}

void vantomix2bm(Section section, Group& group)
{
    Database& database = section.database();
    QStringList failed;
    database.transaction([&] {
        // Unprocessed rows stay, so a hand that savedeal has yet to take survives unless its board
        // is sent below.
        if (!database.execute("DELETE FROM [HandRecord] WHERE [Section] = ? AND [Processed] <> 0", {section.id()}))
            return false;
        for (const BoardDeal& deal : deals_of(group).complete_deals()) {
            // This removes the board's row even if it is unprocessed, so that the complete deal
            // does not become a second row for the same board.
            remove_hand_record(section, deal.board);
            // A failed insert is remembered and the loop goes on, so one bad row does not keep the
            // other boards back.
            if (const Columns row = hand_record(section.id(), deal); !database.insert("HandRecord", row))
                failed << insert_text(row);
        }
        return true;
    });
    // The messages wait until here so that the transaction is not held open while they are shown.
    for (const QString& statement : failed)
        group.club().dialogs().tell(statement);
}

void send_evaluations(Section section, Group& group)
{
    DealStore store = deals_of(group);
    const auto analyses =
        group.club().data().poscon().select([&](const PosconRow& row) { return row.turnierid == store.turnierid(); });
    Database& database = section.database();
    database.transaction([&] {
        database.execute("DELETE FROM [HandEvaluation] WHERE [Section] = ?", {section.id()});
        for (const PosconRow& analysis : analyses) {
            const auto deal = store.find(analysis.board);
            // An analysis exists for this board, so a stored deal that does not yet say so is
            // brought into line.
            if (deal && !deal->dda_ready)
                store.mark_analysed({deal->board, deal->deal});
            database.insert("HandEvaluation", evaluation(section.id(), analysis, deal ? deal->deal : QString()));
        }
        return true;
    });
}

void add_empty_hand_records(Section section, int first_board, int last_board)
{
    Database& database = section.database();
    const auto rows = database.select("SELECT [Board] FROM [HandRecord] WHERE [Section] = ?", {section.id()});
    // Without the list of present boards every insert could create a duplicate, so nothing is
    // added.
    if (!rows)
        return;
    std::set<int> present;
    for (const QVariantList& row : *rows)
        present.insert(row[0].toInt());
    database.transaction([&] {
        // Both ends are included. For boards 1 to 4 with 2 present, rows are added for 1, 3 and 4.
        for (int board = first_board; board <= last_board; ++board) {
            if (!present.contains(board))
                database.insert("HandRecord", {{"Section", section.id()}, {"Board", board}});
        }
        return true;
    });
}

bool remove_hand_record(Section section, int board)
{
    return section.database().execute("DELETE FROM [HandRecord] WHERE [Section] = ? AND [Board] = ?",
                                      {section.id(), board});
}

} // namespace kovelmar::bridgemate
