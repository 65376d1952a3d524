/*
 * Supplies the fuzz targets for xBase tables and tournament transfers, with the sound inputs they
 * start from. The table, memo and index targets put the bytes in place of one file of a specimen,
 * and use_table() then opens, changes and reopens that table. The other two go through unpack(),
 * which copies the tables of a parcel. Errors that the program expects end a run quietly, other
 * exceptions escape, and a table that does not read back as it was written ends the process. The
 * specimens are built on first use and kept.
 */
#include "core/encoders.h"
#include "core/tables/deals.h"
#include "core/tables/ergebnis.h"
#include "core/tables/results.h"
#include "core/tables/strafscore.h"
#include "core/tables/teilnehm.h"
#include "core/tables/turnier.h"
#include "fuzz/target.h"
#include "tournament/transfer/parcel.h"
#include "tournament/transfer/sections.h"
#include "xbase/error.h"
#include "xbase/table.h"

#include <map>

namespace kovelmar::fuzz {
namespace {

using xbase::TableFile;

/// A field of every type, and a tag of every kind. The remarks' keys are so long that a leaf holds only two of them,
/// so that their tree has a branch.
xbase::Schema specimen_schema()
{
    using enum xbase::FieldType;
    return {{{"id", integer},
             {"name", character, 12},
             {"share", numeric, 6, 2},
             {"done", logical},
             {"datum", date},
             {"stamp", datetime},
             {"note", memo},
             {"remark", character, 160}},
            {{"id", "id"},
             {"share", "share"},
             {"mixed", "STR(share,6,1)+UPPER(name)+DTOS(datum)"},
             {"remark", "UPPER(remark)"}}};
}

// The id also gives the day, so it has to be one that February 2024 has. Record 2, for example,
// gets the share 5.0, the 2nd of February and a remark of 160 times "c".
xbase::Record specimen_record(int id)
{
    const QDate day(2024, 2, id);
    return {id, "Müller", 2.5 * id, true, day, day.startOfDay(), "Notiz", QString(160, QChar('a' + id))};
}

/// The three files of a sound table, by their suffixes.
const std::map<QString, QByteArray>& specimen()
{
    static const auto files = [] {
        // The handle is a temporary that ends with this statement, so it is gone before the files
        // are read back below.
        TableFile::create(scratch_path("specimen.dbf"), specimen_schema())
            ->append({specimen_record(1), specimen_record(2), specimen_record(3)});
        std::map<QString, QByteArray> read;
        for (const char* suffix : {"dbf", "fpt", "cdx"})
            read[suffix] = platform::read_file(scratch_path("specimen.") + suffix);
        return read;
    }();
    return files;
}

/// An older table, whose memos are in a DBT file and whose fields give their block numbers in digits.
const std::map<QString, QByteArray>& older_specimen()
{
    static const auto files = [] {
        // The header takes 97 bytes: 32 for the head, 32 for each of the two fields and one for
        // the end mark. A record takes 16: the deletion flag, 5 digits of id and 10 of block
        // number. Either size fits into the low byte of its two, so the high bytes stay 0.
        constexpr int header_size = 32 + 2 * 32 + 1;
        constexpr int record_size = 1 + 5 + 10;
        QByteArray dbf(header_size, '\0');
        dbf[0] = '\x83';
        dbf[4] = 2; // records
        dbf[8] = header_size;
        dbf[10] = record_size;
        const auto describe = [&](const char* name, char type, int offset, int width) {
            // The field at offset 1 is described from byte 32 on, the other from byte 64 on.
            char* field = dbf.data() + 32 * (offset == 1 ? 1 : 2);
            qstrncpy(field, name, 11);
            field[11] = type;
            field[12] = static_cast<char>(offset);
            field[16] = static_cast<char>(width);
        };
        describe("id", 'N', 1, 5);
        describe("note", 'M', 6, 10);
        dbf[header_size - 1] = '\x0d';
        // Record 1 has id 1 and points to memo block 1. Record 2 has id 2 and a blank block
        // number, so that a record without a memo is read as well.
        dbf += "     1         1     2          \x1a";

        QByteArray dbt(512, '\0');
        // Block 0 is this head, and block 1, from byte 512 on, holds the only memo.
        dbt[0] = 2; // the next free block
        dbt += QByteArray("Notiz\x1a\x1a").leftJustified(512, '\0');
        return std::map<QString, QByteArray>{{"dbf", dbf}, {"dbt", dbt}};
    }();
    return files;
}

std::vector<xbase::Record> read_all(TableFile& table)
{
    std::vector<xbase::Record> records;
    for (const int recno : table.recnos())
        records.push_back(table.record(recno));
    return records;
}

/// Works with a specimen after one of its files has been exchanged.
void use_table(const QString& exchanged, const QByteArray& bytes,
               const std::map<QString, QByteArray>& sound_files = specimen(), const QString& name = "table")
{
    // Each run has to write all the files anew, not just the exchanged one, because the steps
    // below change the table on the disk.
    for (const auto& [suffix, sound] : sound_files)
        scratch_file(name + '.' + suffix, suffix == exchanged ? bytes : sound);
    // Declared outside the first try block, as the comparison needs it after the table's handle
    // has gone.
    std::vector<xbase::Record> written;
    try {
        const auto table = TableFile::open(scratch_path(name + ".dbf"), xbase::Access::shared);
        read_all(*table);
        // The older specimen has only id and note, while a later step sets the remark too, so this
        // has to come first.
        table->upgrade(specimen_schema());
        const int added = table->append({xbase::Record()});
        table->set(added, "note", "Neu");
        // Fills the field to its full width, which also gives the index on UPPER(remark) a key of
        // 160 characters.
        table->set(added, "remark", QString(160, 'z'));
        table->remove({1});
        table->pack();
        table->sync();
        written = read_all(*table);
    } catch (const xbase::Error&) {
        // A refusal is a proper answer to damaged bytes, at whichever step it comes. There is
        // nothing to compare then.
        return;
    }
    // Whatever was read, the table that we have written has to open again as it was.
    try {
        // The first handle ended with its try block, so this one reads what is in the files. Here
        // an error is no longer acceptable, since the bytes are our own.
        if (read_all(*TableFile::open(scratch_path(name + ".dbf"), xbase::Access::shared)) != written)
            qFatal("The written table reads differently.");
    } catch (const xbase::Error& error) {
        qFatal("The written table cannot be read: %s", error.what());
    }
}

/// An import fits what has arrived to our own fields before it stores anything.
template <class Read>
void unpack(Read read)
{
    try {
        const transfer::Parcel parcel = read();
        xbase::Table<TurnierRow> groups = xbase::Table<TurnierRow>::in_memory();
        groups.file().append_from(*parcel.turnier);
        groups.rows();
        // Sections other than the tournament's may be absent, and their pointers are then null.
        for (const auto& table : {parcel.entrants, parcel.ranking, parcel.scores, parcel.deals, parcel.penalties}) {
            if (table)
                read_all(*table->copy());
        }
    } catch (const transfer::Refusal&) {
    } catch (const xbase::Error&) {
    }
}

/// One row in a section's own table, with those fields of the specimen that it lacks, so that every type comes along.
template <class R>
QByteArray section_seed(const R& row)
{
    // Fields that the row type already has keep their own definition, and only names it lacks are
    // added. The row fills its own fields, so the added ones keep the values of an empty record.
    xbase::Schema schema = R::layout().schema();
    for (const xbase::Field& field : specimen_schema().fields) {
        if (!schema.index_of(field.name))
            schema.fields.push_back(field);
    }
    xbase::Table<R> table(TableFile::in_memory(schema));
    table.append(row);
    return table.file().to_bytes();
}

QByteArray transfer_seed()
{
    using enum transfer::Section;
    // The bridgemate section holds plain bytes instead of a table, and unpack() does not look at
    // it.
    return transfer::join_sections({
        {turnier, section_seed(TurnierRow{.id = 1, .zumturnier = 1, .durchgang = 1, .gruppe = "A"})},
        {entrants, section_seed(TeilnehmRow{.id = 1, .name1 = "Müller", .p_nummer = 1, .gruppe = "A"})},
        {ranking, section_seed(ErgebnisRow{.platz = 1, .paarnr = 1, .gruppe = "A"})},
        {scores, section_seed(ResultRow{.section = 1, .board = 1, .pairns = 1, .pairew = 2})},
        {deals, section_seed(DealRow{.turnierid = 1, .board = 1})},
        {bridgemate, "database"},
        {penalties, section_seed(StrafscoreRow{.turnierid = 1, .gruppe = "A", .p_nummer = 1, .prozent = 25})},
    });
}

QByteArray statements_seed()
{
    // Covers the notations side by side: an assignment before the statements, keywords in either
    // case, a doubled quote within a string, a string in brackets, dates in both orders, a logical
    // value, a negative number, and a semicolon after one statement only.
    return "m.turnierid=12\r\n"
           "INSERT INTO turnier (gruppe, t_form, datum, visi_from) VALUES ('A', 3, {^2009-02-01}, {1.2.2009 19:30})\r\n"
           "insert into teilnehm (id,name1,geld1,ns) values (1,'O''Neil',2.5,.T.);\r\n"
           "INSERT INTO results (board, n, contract) VALUES (7, -4, [3 SA])\r\n";
}

} // namespace

std::vector<Target> table_targets()
{
    using Bytes = const QByteArray&;
    // Target holds plain function pointers, so the outer lambdas must not capture anything. The
    // inner ones may refer to the bytes, because unpack() calls them before it returns.
    return {
        {"table", [](Bytes bytes) { use_table("dbf", bytes); }, [] { return specimen().at("dbf"); }},
        {"memo",
         [](Bytes bytes) {
             // One input is tried as either kind of memo file, which is why this target has two
             // seeds. The second table has a name of its own, so that the files of the two do not
             // mix.
             use_table("fpt", bytes);
             use_table("dbt", bytes, older_specimen(), "older");
         },
         [] { return specimen().at("fpt"); }, [] { return older_specimen().at("dbt"); }},
        {"index", [](Bytes bytes) { use_table("cdx", bytes); }, [] { return specimen().at("cdx"); }},
        {"transfer", [](Bytes bytes) { unpack([&] { return transfer::read_transfer_file(bytes); }); }, transfer_seed},
        {"statements", [](Bytes bytes) { unpack([&] { return transfer::read_statement_file(decode_text(bytes)); }); },
         statements_seed},
    };
}

} // namespace kovelmar::fuzz
