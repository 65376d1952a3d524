#include "tournament/transfer/parcel.h"

#include "core/tables/turnier.h"
#include "tournament/transfer/sections.h"
#include "tournament/transfer/statements.h"
#include "xbase/error.h"
#include "xbase/table.h"

namespace kovelmar::transfer {
namespace {

using xbase::TableFile;

/// Null for a section that the file lacks. `field` is one that such a table cannot be without.
std::shared_ptr<TableFile> table_of(const Sections& sections, Section section, const QString& field = {})
{
    if (!sections.contains(section))
        return nullptr;
    try {
        auto table = TableFile::from_bytes(sections.at(section));
        if (!field.isEmpty())
            table->field_index(field);
        return table;
    } catch (const xbase::Error&) {
        throw Refusal{QString(not_a_transfer_file) + "\nBeschädigt: " + name_of(section)};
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
    Parcel parcel{.turnier = table_of(sections, Section::turnier, "id"),
                  .entrants = table_of(sections, Section::entrants, "name1"),
                  .ranking = table_of(sections, Section::ranking),
                  .scores = table_of(sections, Section::scores, "board"),
                  .deals = table_of(sections, Section::deals, "turnierid"),
                  .penalties = table_of(sections, Section::penalties, "turnierid")};
    if (sections.contains(Section::bridgemate))
        parcel.bridgemate = sections.at(Section::bridgemate);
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
