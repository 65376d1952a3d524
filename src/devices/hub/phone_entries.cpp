#include "devices/hub/phone_entries.h"

#include "devices/hub/statement.h"
#include "engine/comparison.h"
#include "engine/scoring/contract.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/field.h"
#include "tournament/pairs/sit_out.h"
#include "tournament/session.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kovelmar::hub {
namespace {

/// The entrant whom the description adds to an odd field.
constexpr int absent_pair_id = -1;

bool suits(const xbase::Schema& schema, const QString& column, const QVariant& value)
{
    const std::optional<int> index = schema.index_of(column);
    // A row can neither leave the phones' group nor take another row's name.
    if (!index || column == "id" || column == "section" || column == "gruppe")
        return false;
    switch (const xbase::Field& field = schema.fields[*index]; field.type) {
    // A text is stored whole or not at all: never cut to the field's width, nor with "?" for what the code page lacks.
    case xbase::FieldType::character:
        return value.typeId() == QMetaType::QString && field.fits(value);
    case xbase::FieldType::logical:
        return value.typeId() == QMetaType::Bool;
    case xbase::FieldType::numeric:
    case xbase::FieldType::integer:
        return value.typeId() == QMetaType::Double && field.fits(value);
    default:
        return false;
    }
}

bool suits(const xbase::TableBase& table, const Statement& statement)
{
    return std::ranges::all_of(statement.values, [&](const auto& assigned) {
        return suits(table.file().schema(), assigned.first, assigned.second);
    });
}

/// Where a result belongs. A phone may repeat these, but a result that changed them would count for another board or
/// pair.
bool keeps_its_place(const ResultRow& row, const Statement& statement)
{
    const std::pair<const char*, int> place[]{{"table", row.table},   {"round", row.round},   {"board", row.board},
                                              {"pairns", row.pairns}, {"pairew", row.pairew}, {"n", row.n},
                                              {"s", row.s},           {"e", row.e},           {"w", row.w}};
    return std::ranges::all_of(place, [&](const auto& column) {
        const auto assigned = statement.values.find(column.first);
        return assigned == statement.values.end() || assigned->second.toDouble() == column.second;
    });
}

/// What the row will hold: the statement's value, or the row's where the statement leaves the column out.
QString in_effect(const Statement& statement, const char* column, const QString& held)
{
    const auto value = statement.values.find(column);
    return value == statement.values.end() ? held : value->second.toString().trimmed();
}

bool names_any(const Statement& statement, std::initializer_list<const char*> columns)
{
    return std::ranges::any_of(columns, [&](const char* column) { return statement.values.contains(column); });
}

/// "PASS" or "NG" for a contract that begins so, as the keyboard reads them.
std::optional<QString> board_without_contract(const QString& contract)
{
    for (const QString& word : {passed_out, not_played}) {
        if (begins_with(contract, word))
            return word;
    }
    return std::nullopt;
}

void set_group_and_remarks(const xbase::TableBase& results, Statement& statement, int scoregrupp, const QString& remark)
{
    statement.values["scoregrupp"] = static_cast<double>(scoregrupp);
    for (const char* column : {"rem_ns", "rem_ew", "rem_s", "rem_w"}) {
        if (results.has_field(column))
            statement.values[column] = remark;
    }
}

/// A board that nobody bid or nobody played is stored as the keyboard stores it: with a score of 0, and when not played
/// with everybody's own average. What a phone says of its declarer, tricks and score does not count, or a passed-out
/// board could score as a contract made. A board played after all loses its mark of not played, as at the keyboard.
Statement as_keyed(const ResultRow& row, const xbase::TableBase& results, Statement statement)
{
    const QString contract = in_effect(statement, "contract", row.contract);
    const std::optional<QString> word = board_without_contract(contract);
    if (!word) {
        if (board_without_contract(row.contract) == not_played && row.scoregrupp == artificial_score_group &&
            parse_contract(contract))
            set_group_and_remarks(results, statement, standard_score_group, {});
        return statement;
    }
    if (!names_any(statement, {"contract", "result", "resval_ns", "resval_ew", "status", "ns_ew"}))
        return statement;
    std::map<QString, QVariant>& values = statement.values;
    values.erase("ns_ew");
    values.erase("result");
    values["contract"] = *word;
    values["resval_ns"] = values["resval_ew"] = 0.0;
    values["status"] = ResultRow::status_done;
    if (*word == not_played)
        set_group_and_remarks(results, statement, artificial_score_group, own_average);
    else // a fouled board stays so
        set_group_and_remarks(results, statement, std::max(row.scoregrupp, standard_score_group), {});
    return statement;
}

bool has_board_scores(const Statement& statement)
{
    return std::ranges::all_of(std::array{"resval_ns", "resval_ew"}, [&](const char* column) {
        const auto score = statement.values.find(column);
        return score == statement.values.end() || std::abs(score->second.toDouble()) <= highest_score;
    });
}

/// A result that no play of its contract can have is refused, as from the keyboard and the terminals, and so is a
/// contract that is none, and a contract marked played without its result. A contract may come before its result while
/// the row stays open. What a statement leaves out is judged as the row holds it.
bool is_possible(const ResultRow& row, const Statement& statement)
{
    if (!names_any(statement, {"contract", "result", "status"}))
        return true;
    const QString result = in_effect(statement, "result", row.result);
    const QString text = in_effect(statement, "contract", row.contract);
    const std::optional<Contract> contract = parse_contract(text);
    if (!contract)
        return !statement.values.contains("contract") || text.isEmpty() || board_without_contract(text);
    const bool stays_open = in_effect(statement, "status", row.status) == ResultRow::status_open;
    return (result.isEmpty() && stays_open) || is_possible_result(*contract, result);
}

void store(xbase::TableFile& file, int recno, const Statement& statement)
{
    std::vector<xbase::Change> changes;
    for (const auto& [column, value] : statement.values)
        changes.push_back({recno, file.field_index(column), value});
    std::ranges::sort(changes, {}, &xbase::Change::field);
    file.write(changes);
}

} // namespace

bool PhoneEntries::is_pass_against_nobody(const ResultRow& row, const Statement& statement) const
{
    // As at the keyboard: the board was not played, and a pass would count for the opponents as a board played.
    const auto contract = statement.values.find("contract");
    return contract != statement.values.end() && contract->second == passed_out && group_.aussetzpaar() > 0 &&
           row.seats(group_.aussetzpaar());
}

bool PhoneEntries::carry_out(const QString& text)
{
    const std::optional<Statement> statement = parse_statement(text);
    if (!statement)
        return false;
    return statement->target == Statement::Target::result ? update_result(*statement) : update_entrant(*statement);
}

bool PhoneEntries::update_result(const Statement& statement)
{
    // The hub is told no rows of a team event, so it can address none.
    if (group_.form() == Form::teams || !suits(group_.session().results(), statement))
        return false;
    xbase::Table<ResultRow>& results = group_.session().results();
    const auto row =
        results.find([&](const ResultRow& any) { return any.section == group_.section() && any.id == statement.id; });
    if (!row)
        return true;
    if (!keeps_its_place(*row, statement))
        return false;
    const Statement stored = as_keyed(*row, results, statement);
    if (!has_board_scores(stored) || !is_possible(*row, stored) || is_pass_against_nobody(*row, stored))
        return false;
    store(results.file(), row->recno, stored);
    rounds_.insert(row->round);
    return true;
}

bool PhoneEntries::update_entrant(const Statement& statement)
{
    xbase::Table<TeilnehmRow>& teilnehm = group_.session().teilnehm();
    if (!suits(teilnehm, statement))
        return false;
    if (statement.id == absent_pair_id) {
        if (!statement.values.contains("p_nummer") || group_.form() != Form::pairs)
            return false;
        // The pair against which others sit out is one that no entrant is. Were it one, its boards played so far
        // would turn into averages.
        const int aussetzpaar = statement.values.at("p_nummer").toInt();
        const std::vector<TeilnehmRow> lines = group_.entrants();
        if (aussetzpaar > 0 && std::ranges::count(lines, aussetzpaar, &TeilnehmRow::p_nummer) > 0)
            return false;
        if (!set_sit_out_pair(group_, aussetzpaar))
            return false;
    }
    for (const TeilnehmRow& line : group_.entrants()) {
        if (line.id == statement.id)
            store(teilnehm.file(), line.recno, statement);
    }
    change_entrants(group_, [](TeilnehmRow& line) { line.paar_err &= line.p_nummer <= 0; });
    has_seated_ = true;
    return true;
}

void PhoneEntries::announce()
{
    if (has_seated_)
        emit group_.entrants_changed();
    for (const int round : rounds_)
        emit group_.results_arrived(round);
}

} // namespace kovelmar::hub
