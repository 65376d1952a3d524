// Turns the text in data/ into the tables that are shipped: make_tables DATA_FOLDER PROGRAM_FOLDER
//
// A text file is UTF-8 and tab-separated. Its first line names the fields; the others stay blank. "\n" is a line
// break, a logical is "T" or "F", and lines that begin with "#" are comments.

#include "core/failure.h"
#include "core/formats.h"
#include "core/tables/basics.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/hints.h"
#include "core/tables/kvlang.h"
#include "core/tables/movement_rows.h"
#include "core/tables/turnier.h"
#include "xbase/table_file.h"

#include <QDir>

#include <iostream>
#include <map>

namespace kovelmar {
namespace {

using Records = std::vector<xbase::Record>;

// Distinguishes two kinds of nothing: an empty `QVariant` is a blank field, while `nullopt` means
// that the text does not suit the field.
std::optional<QVariant> parse_value(const xbase::Field& field, QString text)
{
    using enum xbase::FieldType;
    // Text comes first, so that "T", "12" or an empty cell in such a field stays text.
    if (field.type == character || field.type == memo)
        return text.replace("\\n", "\r\n");
    if (text.isEmpty())
        return QVariant();
    if (field.type == logical && (text == "T" || text == "F"))
        return text == "T";
    // A number in a field of another type, such as "1" in a logical, falls through and is refused.
    if (const auto number = parse_number(text); number && (field.type == numeric || field.type == integer))
        return *number;
    return std::nullopt;
}

xbase::Record parse_record(const xbase::Schema& schema, const QStringList& head, const QString& line)
{
    const QStringList cells = line.split('\t');
    if (cells.size() > head.size())
        throw Failure("too many cells in: " + line);
    // All fields start blank, so a line may stop early and leave the rest of its fields as they
    // are.
    xbase::Record record(schema.fields.size());
    for (int i = 0; i < cells.size(); ++i) {
        // Cells find their field by the name in the head line, so the columns of a file may stand
        // in another order than the fields of the table.
        const auto index = schema.index_of(head[i]);
        if (!index)
            throw Failure("no field " + head[i]);
        const auto value = parse_value(schema.fields[*index], cells[i]);
        if (!value || !schema.fields[*index].fits(*value))
            throw Failure("the field " + head[i] + " cannot hold its cell in: " + line);
        record[*index] = *value;
    }
    return record;
}

/// No records where there is no file.
Records read_records(const QString& path, const xbase::Schema& schema)
{
    if (!QFile::exists(path))
        return {};
    // Dropping "\r" makes both kinds of line ending read alike. Blank lines and comments go before
    // the head line is taken, so comments may stand above it.
    QStringList lines = QString::fromUtf8(platform::read_file(path)).remove('\r').split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith('#'); });
    // A file with nothing but comments has an empty head and no further lines, and gives no
    // records.
    const QStringList head = lines.value(0).split('\t');
    Records records;
    for (const QString& line : lines.mid(1))
        records.push_back(parse_record(schema, head, line));
    return records;
}

/// Windows may share a text id, but only for the same German text.
Records read_language_table(const QDir& folder)
{
    const xbase::Schema& schema = KvlangRow::layout().schema();
    const int nid = *schema.index_of("nid");
    const int german = *schema.index_of("cstring_de");
    // Keyed by the text id, which joins the files and puts the records in ascending order.
    std::map<int, xbase::Record> merged;
    for (const QString& file : folder.entryList({"*.tsv"})) {
        for (const xbase::Record& record : read_records(folder.filePath(file), schema)) {
            // `try_emplace` keeps the record that is already there. A new id is thus compared with
            // itself and passes; a repeated one must have the same German text, and the rest of
            // its record is dropped without comparison.
            if (merged.try_emplace(record[nid].toInt(), record).first->second[german] != record[german])
                throw Failure(file + " gives another text to the id " + record[nid].toString());
        }
    }
    Records records;
    for (const auto& [id, record] : merged)
        records.push_back(record);
    return records;
}

void write_table(const QString& path, const xbase::Schema& schema, const Records& records)
{
    const auto table = xbase::TableFile::in_memory(schema);
    table->append(records);
    table->save_as(path);
}

void make_tables(const QDir& data, const QDir& program)
{
    // The names below that begin with "dbf_0/" are saved into this folder, so it has to exist
    // first.
    program.mkpath("dbf_0");
    const std::map<QString, xbase::Schema> tables{
        {"howell", HowellRow::layout().schema()},
        {"hints", HintRow::layout().schema()},
        {"clubpunkte", ClubpunkteRow::layout().schema()},
        // The first start adds `end_sound`, whose default depends on the machine.
        {"dbf_0/basics", BasicsRow::layout().schema().without({"end_sound"})},
        {"dbf_0/turnier", TurnierRow::layout().schema()},
        {"dbf_0/indimove", IndimoveRow::layout().schema()},
        {"dbf_0/t_moves", TeamMoveRow::layout().schema()},
    };
    for (const auto& [name, schema] : tables) {
        // The source is named after the last part alone: "dbf_0/t_moves" is read from
        // tables/t_moves.tsv, while "howell" has no folder and stays whole. If the source does not
        // exist, the table is still written, without records.
        const QString source = data.filePath("tables/" + name.section('/', -1) + ".tsv");
        write_table(program.filePath(name + ".dbf"), schema, read_records(source, schema));
    }
    // Stands apart from the loop because its records are merged from a whole folder of files.
    write_table(program.filePath("dbf_0/kvlang.dbf"), KvlangRow::layout().schema(),
                read_language_table(data.filePath("kvlang")));
}

} // namespace
} // namespace kovelmar

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_tables DATA_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    // Failures thrown while reading or writing end here with code 1; a wrong call gives 2. Tables
    // written before the failure stay in place.
    try {
        kovelmar::make_tables(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "make_tables: " << error.what() << '\n';
        return 1;
    }
}
