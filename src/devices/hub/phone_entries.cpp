#include "devices/hub/phone_entries.h"

#include "devices/hub/statement.h"
#include "engine/scoring/contract.h"
#include "tournament/field.h"
#include "tournament/pairs/sit_out.h"
#include "tournament/session.h"

#include <algorithm>
#include <array>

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

/// A result that no play of its contract can have is refused, as from the keyboard and the terminals, and so is a
/// contract marked played without its result. A contract may come before its result while the row stays open. What a
/// statement leaves out is judged as the row holds it.
bool is_possible(const ResultRow& row, const Statement& statement)
{
    const auto assigned = [&](const char* column, const QString& held) {
        const auto value = statement.values.find(column);
        return value == statement.values.end() ? held : value->second.toString().trimmed();
    };
    if (std::ranges::none_of(std::array{"contract", "result", "status"},
                             [&](const char* column) { return statement.values.contains(column); }))
        return true;
    const QString result = assigned("result", row.result);
    const std::optional<Contract> contract = parse_contract(assigned("contract", row.contract));
    const bool stays_open = assigned("status", row.status) == ResultRow::status_open;
    return !contract || (result.isEmpty() && stays_open) || is_possible_result(*contract, result);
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
    if (!keeps_its_place(*row, statement) || !is_possible(*row, statement))
        return false;
    store(results.file(), row->recno, statement);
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
