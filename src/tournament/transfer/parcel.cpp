#include "tournament/transfer/parcel.h"

#include "core/tables/deals.h"
#include "core/tables/ergebnis.h"
#include "core/tables/results.h"
#include "core/tables/strafscore.h"
#include "core/tables/team_all.h"
#include "core/tables/teammove.h"
#include "core/tables/teilnehm.h"
#include "core/tables/turnier.h"
#include "tournament/sections.h"
#include "tournament/transfer/sections.h"
#include "tournament/transfer/statements.h"
#include "xbase/error.h"
#include "xbase/table.h"

#include <algorithm>

namespace kovelmar::transfer {
namespace {

using xbase::TableFile;

/// The penalty grid takes no negative number, and makes a negative percentage positive.
void check_as_the_grid_would(const StrafscoreRow& penalty)
{
    if (std::min({penalty.p_nummer, penalty.board, penalty.runde}) < 0 || std::min(penalty.prozent, penalty.mps) < 0)
        throw Refusal{QString("%1\nUngültig: Strafpunkte für Nr. %2 der Gruppe %3 (nur positive Werte)")
                          .arg(not_a_transfer_file)
                          .arg(penalty.p_nummer)
                          .arg(penalty.gruppe)};
}

/// Null for a section that the file lacks. A part is damaged when it is no table, lacks a field of `essential` or has
/// one of the fields of `ours` with another type: its bytes would then be read as values that they are not.
std::shared_ptr<TableFile> table_of(const Sections& sections, Section section, const xbase::Schema& ours,
                                    const QStringList& essential = {})
{
    if (!sections.contains(section))
        return nullptr;
    try {
        auto table = TableFile::from_bytes(sections.at(section));
        for (const QString& field : essential)
            table->field_index(field);
        for (const xbase::Field& field : table->schema().fields) {
            if (const auto known = ours.index_of(field.name); known && ours.fields[*known].type != field.type)
                throw damaged(section);
        }
        return table;
    } catch (const xbase::Error&) {
        throw damaged(section);
    }
}

/// The export carries the groups of the first session, all of one form that the windows know, which tells how the
/// ranking and the scores are read. A group of another session or form would make a tournament that the list does not
/// show or that no window can open.
Form form_of(const std::shared_ptr<TableFile>& turnier)
{
    const auto groups = xbase::Table<TurnierRow>(turnier).rows();
    if (groups.empty())
        return Form::pairs;
    const Form form = groups.front().t_form;
    const bool known = form == Form::pairs || form == Form::teams || form == Form::individual;
    const auto in_place = [form](const TurnierRow& group) { return group.t_form == form && group.durchgang == 1; };
    if (!known || !std::ranges::all_of(groups, in_place))
        throw damaged(Section::turnier);
    return form;
}

/// The export carries only the rows of the groups in the file, so a row that names another has been damaged; left out,
/// its board would lack its score or its cards, or its pair its penalty.
void check_groups_of_rows(const Parcel& parcel)
{
    const auto groups = xbase::Table<TurnierRow>(parcel.turnier).rows();
    const auto group_of = [&](int turnierid) {
        const auto found = std::ranges::find(groups, turnierid, &TurnierRow::id);
        return found == groups.end() ? nullptr : &*found;
    };
    if (parcel.scores) {
        const int field = parcel.scores->field_index("section");
        for (const int recno : parcel.scores->recnos()) {
            const int section = parcel.scores->value(recno, field).toInt();
            if (std::ranges::none_of(groups,
                                     [&](const TurnierRow& group) { return section_of(group.gruppe) == section; }))
                throw damaged(Section::scores);
        }
    }
    if (parcel.deals) {
        for (const DealRow& deal : xbase::Table<DealRow>(parcel.deals).rows()) {
            if (!group_of(deal.turnierid))
                throw damaged(Section::deals);
        }
    }
    if (parcel.penalties) {
        for (const StrafscoreRow& penalty : xbase::Table<StrafscoreRow>(parcel.penalties).rows()) {
            // The version before penalty groups left the letter empty.
            const TurnierRow* group = group_of(penalty.turnierid);
            if (!group || (!penalty.gruppe.isEmpty() && group->gruppe != penalty.gruppe))
                throw damaged(Section::penalties);
            check_as_the_grid_would(penalty);
        }
    }
}

Refusal bad_line(qsizetype index)
{
    return {QString("%1\nUngültige Zeile %2").arg(not_a_transfer_file).arg(index + 1)};
}

/// Appends the row of a line that inserts into one of `tables`.
void run_insert(const QStringList& lines, qsizetype index, const std::map<QString, TableFile*>& tables)
{
    const std::optional<Insert> insert = parse_insert(lines.value(index));
    if (!insert || !tables.contains(insert->table))
        throw bad_line(index);
    try {
        TableFile& table = *tables.at(insert->table);
        xbase::Record record(table.schema().fields.size());
        for (const auto& [field, value] : insert->values)
            record[table.field_index(field)] = value;
        table.append({record});
    } catch (const xbase::Error&) {
        throw bad_line(index);
    }
}

} // namespace

Parcel read_transfer_file(QByteArrayView bytes)
{
    const Sections sections = split_sections(bytes);
    const auto turnier = table_of(sections, Section::turnier, TurnierRow::layout().schema(), {"id"});
    const bool teams = form_of(turnier) == Form::teams;
    Parcel parcel{.turnier = turnier,
                  .entrants = table_of(sections, Section::entrants, TeilnehmRow::layout().schema(), {"name1"}),
                  .ranking = table_of(sections, Section::ranking,
                                      teams ? TeamStandingRow::layout().schema() : ErgebnisRow::layout().schema()),
                  .scores = table_of(sections, Section::scores,
                                     teams ? TeamScoreRow::layout().schema() : ResultRow::layout().schema(),
                                     {"board", "section"}),
                  .deals = table_of(sections, Section::deals, DealRow::layout().schema(), {"turnierid"}),
                  .penalties = table_of(sections, Section::penalties, StrafscoreRow::layout().schema(), {"turnierid"})};
    if (sections.contains(Section::bridgemate))
        parcel.bridgemate = sections.at(Section::bridgemate);
    check_groups_of_rows(parcel);
    return parcel;
}

Parcel read_statement_file(const QString& text)
{
    if (text.startsWith("version", Qt::CaseInsensitive))
        throw Refusal{"Diese Datei ist keine Kovelmar-Exportdatei, sondern für den Versand zur Homepage bestimmt."};
    const QStringList lines = text.split('\n');
    const std::optional<int> id = parse_id_assignment(lines.front());
    if (!id)
        throw bad_line(0);

    Parcel parcel{.turnier = TableFile::in_memory(TurnierRow::layout().schema()),
                  .entrants = TableFile::in_memory(older_entrants_table())};
    run_insert(lines, 1, {{"turnier", parcel.turnier.get()}});
    parcel.turnier->set(1, "id", *id);
    parcel.scores = TableFile::in_memory(older_score_table(xbase::Table<TurnierRow>(parcel.turnier).get(1).t_form));
    for (qsizetype index = 2; index < lines.size(); ++index) {
        if (!lines[index].trimmed().isEmpty())
            run_insert(lines, index, {{"teilnehm", parcel.entrants.get()}, {"results", parcel.scores.get()}});
    }

    const int spare_row = parcel.entrants->append({xbase::Record()});
    parcel.entrants->set(spare_row, "id", spare_row);
    parcel.entrants->set(spare_row, "gruppe", parcel.turnier->value(1, "gruppe"));
    return parcel;
}

} // namespace kovelmar::transfer
