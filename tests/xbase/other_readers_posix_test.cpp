/*
 * Checks the table files against readers that share no code with this library: two Python packages
 * and an index dump tool. read_by_dbfread() and read_by_us() produce the same text, one line per
 * record with a bar after each field, so their results can be compared directly. Any change to the
 * format of one has to be made in the other as well.
 */
#include "fixture.h"

#include <QDir>
#include <QProcess>

#include <numeric>

namespace kovelmar::test {
namespace {

using namespace xbase;

// A program that cannot be started, runs past the default 30 seconds or exits with an error fails
// the test, with its error output as the message. Whatever it printed is returned even so.
QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The utf8 option fixes the encoding of Python's output regardless of the locale, as output_of()
// decodes UTF-8. The script finds the path in sys.argv[1].
QString python(const QString& script, const QString& path)
{
    return output_of("/usr/bin/python3", {"-X", "utf8", "-c", script, path});
}

// Values are written the way QVariant writes them: lower-case true and false, 15 significant
// digits, times with milliseconds. Fields of types outside the list are skipped.
QString read_by_dbfread(const QString& path)
{
    return python(R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1], encoding='cp1252')
def text(kind, value):
    if kind == 'L': return 'true' if value else 'false'
    if value is None: return ''
    if kind in 'NI': return '%.15g' % value
    if kind == 'T': return value.isoformat(timespec='milliseconds')
    return str(value)
for record in table:
    print(''.join(text(f.type, record[f.name]) + '|' for f in table.fields if f.type in 'CNILDTM'))
)",
                  path);
}

QString read_by_us(TableFile& table)
{
    QString text;
    for (const int recno : table.recnos()) {
        for (const Field& field : table.schema().fields) {
            const QVariant value = table.value(recno, field.name);
            // The same list of types as in the script, so both sides skip the same fields.
            if (QString("CNILDTM").contains(static_cast<char>(field.type)))
                text += (value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15)
                                                             : value.toString()) +
                        '|';
        }
        text += '\n';
    }
    return text;
}

/// The record numbers in the order of a tag.
std::vector<int> order_by_index_dump(const QString& path, const QString& type, const QString& tag)
{
    // The record number is the last word of each line of the dump; whatever stands before it, such
    // as the key, is ignored.
    std::vector<int> recnos;
    const QString dump = output_of("index_dump", {"--type=" + type, companion_path(path, "cdx"), tag});
    for (const QString& line : dump.split('\n', Qt::SkipEmptyParts))
        recnos.push_back(line.mid(line.lastIndexOf(' ') + 1).toInt());
    return recnos;
}

TEST_F(TableTest, DbfreadReadsWhatWeWrite)
{
    auto table = filled(2);
    table.remove(1);
    // 210 characters with umlauts and line breaks, all of which have to come back unchanged.
    const QString long_note = QString("Grüße\r\n").repeated(30);
    const QDate day(2024, 2, 29);
    table.append({{}, -5, "Müßig, Zoë €", -0.5, 999, true, day, QDateTime(day, QTime(19, 30, 5)), long_note});
    // The removed first record must not appear, and the empty date and time of the second give
    // empty columns.
    EXPECT_EQ(read_by_dbfread(path), "2|N2|0|7|false|||Notiz|\n"
                                     "-5|Müßig, Zoë €|-0.5|999|true|2024-02-29|2024-02-29T19:30:05.000|" +
                                         long_note + "|\n");
    EXPECT_EQ(read_by_us(table.file()), read_by_dbfread(path));
}

TEST_F(TableTest, IndexDumpReadsTagsOfSeveralLevels)
{
    Schema schema = Specimen::layout().schema();
    schema.tags.push_back({"share", "share"});
    auto table = filled(40'000, schema);
    // The id serves as the condition here. It is never 0, so all rows are changed.
    table.change_where(&Specimen::id, [](Specimen& row) {
        row.level = row.id % 300;
        row.share = row.id % 77 - 30.5;
        // Must come last, because the two lines above use the old id. 7919 and 40,009 have no
        // common factor, so the new ids are scattered but still distinct: 6 becomes 47,514 -
        // 40,009 = 7505.
        row.id = row.id * 7919 % 40'009;
    });
    table.sync();

    // Computes the expected order from the rows themselves. The stable sort leaves equal keys in
    // the order of their record numbers. No record was removed, so record n is found at position n
    // - 1.
    const auto order_by = [rows = table.rows()](auto key) {
        std::vector<int> recnos(rows.size());
        std::iota(recnos.begin(), recnos.end(), 1);
        std::ranges::stable_sort(recnos, {}, [&](int recno) { return key(rows[recno - 1]); });
        return recnos;
    };
    EXPECT_EQ(order_by_index_dump(path, "num", "ID"), order_by(std::mem_fn(&Specimen::id)));
    EXPECT_EQ(order_by_index_dump(path, "num", "SHARE"), order_by(std::mem_fn(&Specimen::share)));
    // Comparing level and name as a pair matches the padded text key of the tag. Blanks sort
    // before digits, so "N1" comes before "N10" in the padded field too.
    EXPECT_EQ(order_by_index_dump(path, "char", "LEV_NAME"),
              order_by([](const Specimen& row) { return std::tie(row.level, row.name); }));
}

TEST_F(TableTest, ReadsAndUpgradesTheTablesOfOtherPrograms)
{
    REQUIRE_REFERENCE();
    const QFileInfoList files = QDir(reference_path("xbase")).entryInfoList({"*.dbf"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        // Read before our own code touches anything, so the later comparisons rest on the other
        // reader alone.
        const QString expected = read_by_dbfread(file.filePath());
        const auto table = TableFile::open(file.filePath(), Access::read_only);
        EXPECT_EQ(read_by_us(*table), expected);

        // The path is used again for every file, so the table of the previous round has to go
        // first.
        delete_table(path);
        table->save_as(path);
        // Both readers skip fields of type Y, so the added field leaves the expected text as it
        // was.
        TableFile::open(path, Access::exclusive)->upgrade({{{"added", static_cast<FieldType>('Y'), 8}}});
        EXPECT_EQ(read_by_dbfread(path), expected);
    }
}

TEST_F(TableTest, OlderTypesAreReadChangedAndUpgraded)
{
    for (const QString type : {"db3", "fp"}) {
        delete_table(path);
        python(QString(R"(
import dbf, sys
table = dbf.Table(sys.argv[1], 'id N(4,0); name C(8); note M', dbf_type='%1', codepage='cp1252')
with table:
    table.append((1, 'Jörg', 'alt'))
)")
                   .arg(type),
               path);
        auto table = Specimens::open(path);
        // The table has no fields for the remaining members of the row; the append succeeds
        // without them.
        table.append({.id = 2, .note = "neu"});
        EXPECT_EQ(read_by_dbfread(path), "1|Jörg|alt|\n2||neu|\n");
        table.upgrade();
        EXPECT_EQ(read_type_byte(path), table_type_byte);
        // The added fields follow the existing ones and take the defaults of the row, hence 0 for
        // share and 7 for level, also in the record that Python wrote.
        EXPECT_EQ(read_by_dbfread(path), "1|Jörg|alt|0|7|false|||\n2||neu|0|7|false|||\n");
    }
}

} // namespace
} // namespace kovelmar::test
