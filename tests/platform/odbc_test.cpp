/*
 * Creates a database file through ODBC, reads it back over a second connection, and checks which
 * files are refused.
 */
#include "platform/file.h"
#include "platform/odbc.h"
#include "support/sandbox.h"

#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace kovelmar::platform {
namespace {

TEST(Odbc, ASecondConnectionReadsWhatTheFirstWrote)
{
    // The space and the umlauts test that such a path survives the way into the connection string.
    const QTemporaryDir folder(QDir::tempPath() + "/Büro Süd-XXXXXX");
    const QString file = folder.filePath("bm_1.bws");
    const QDateTime logged(QDate(2024, 2, 29), QTime(19, 30, 5));
    const auto writer = OdbcConnection::create(file);
    ASSERT_TRUE(writer);
    QSqlQuery insert(writer->database());
    // Table is a reserved word in SQL, hence the brackets. ID is left out of the insert, so the 1
    // read back below comes from the counter type.
    ASSERT_TRUE(insert.exec("CREATE TABLE [Rows] ([ID] " + writer->counter_type() +
                            ", [Table] SMALLINT, [Name] VARCHAR(18), [DateLog] DATETIME)"));
    ASSERT_TRUE(insert.prepare("INSERT INTO [Rows] ([Table], [Name], [DateLog]) VALUES (?, ?, ?)"));
    insert.addBindValue(7);
    insert.addBindValue("O'Müller €");
    insert.addBindValue(logged);
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();

    // An existing file is not overwritten by create. The writer stays connected while the reader
    // opens the same file.
    EXPECT_FALSE(OdbcConnection::create(file));
    const auto reader = OdbcConnection::open(file);
    ASSERT_TRUE(reader);
    QSqlQuery select("SELECT [ID], [Table], [Name], [DateLog] FROM [Rows]", reader->database());
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0).toInt(), 1);
    EXPECT_EQ(select.value(1).toInt(), 7);
    EXPECT_EQ(select.value(2).toString(), "O'Müller €");
    EXPECT_EQ(select.value(3).toDateTime(), logged);
}

TEST(Odbc, RefusesWhatIsNoDatabase)
{
    const QTemporaryDir folder;
    write_file_atomically(folder.filePath("garbage.bws"), QByteArray(4096, 'x'));
    EXPECT_FALSE(OdbcConnection::open(folder.filePath("garbage.bws")));
    EXPECT_FALSE(OdbcConnection::open(folder.filePath("missing.bws")));
    // A semicolon separates the attributes of a connection string, so a file name containing one
    // is refused.
    EXPECT_FALSE(OdbcConnection::create(folder.filePath("a;NoCreat=0")));
    // Only the garbage file remains: opening a missing database must not create it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("garbage.bws"));
}

} // namespace
} // namespace kovelmar::platform
