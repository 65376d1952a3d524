#include "platform/odbc.h"

#include "platform/odbc_drivers.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

namespace kovelmar::platform {

namespace {

/// SQLite connects to any file and looks into it only at the first query.
bool is_database(const QSqlDatabase& database)
{
    return uses_access() || QSqlQuery(database).exec("SELECT COUNT(*) FROM sqlite_master");
}

} // namespace

QString sqlite_connection_string(const QString& driver, const QString& path)
{
    // As a URI, since the driver manager would hand on a path's umlauts in Latin-1.
    const QString uri = "file:" + path.toUtf8().toPercentEncoding("/");
    return QString("DRIVER={%1};Database=%2;NoCreat=1;Timeout=2000").arg(driver, uri);
}

bool create_empty_sqlite_database(const QString& file)
{
    return QFile(file).open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

OdbcConnection::OdbcConnection() : name_(QUuid::createUuid().toString())
{
    QSqlDatabase::addDatabase("QODBC", name_);
}

OdbcConnection::~OdbcConnection()
{
    QSqlDatabase::removeDatabase(name_);
}

std::unique_ptr<OdbcConnection> OdbcConnection::open(const QString& file)
{
    const QFileInfo info(file);
    // A semicolon would end the path and begin a further setting of the connection string.
    if (!info.isFile() || info.absoluteFilePath().contains(';'))
        return nullptr;
    std::unique_ptr<OdbcConnection> connection(new OdbcConnection);
    QSqlDatabase database = connection->database();
    for (const QString& text : connection_strings(info.absoluteFilePath())) {
        database.setDatabaseName(text);
        if (database.open() && is_database(database))
            return connection;
    }
    return nullptr;
}

std::unique_ptr<OdbcConnection> OdbcConnection::create(const QString& file)
{
    if (QFile::exists(file) || !create_empty_database(file))
        return nullptr;
    auto connection = open(file);
    if (!connection)
        QFile::remove(file);
    return connection;
}

QSqlDatabase OdbcConnection::database() const
{
    return QSqlDatabase::database(name_, false);
}

QString OdbcConnection::counter_type() const
{
    return uses_access() ? "COUNTER PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
}

} // namespace kovelmar::platform
