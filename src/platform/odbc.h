#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace kovelmar::platform {

/// A connection to a database file through ODBC: an Access file on Windows, an SQLite file on Linux. Where Windows has
/// no Access driver, as under Wine, `KOVELMAR_ODBC_DRIVER=SQLite3` makes it SQLite there too.
///
/// Both understand names in [brackets], bound values, and the types SMALLINT, INTEGER, VARCHAR(n), BIT and DATETIME.
class OdbcConnection {
public:
    /// Nothing when the file is missing or no database, or no driver takes it. Never prompts, never creates a file.
    static std::unique_ptr<OdbcConnection> open(const QString& file);

    /// Makes a database without tables and connects to it. Nothing when that fails or the file exists.
    static std::unique_ptr<OdbcConnection> create(const QString& file);

    /// Every query on the connection must be gone by now.
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    QSqlDatabase database() const;

    /// How to declare a primary key that numbers the rows by itself, which the two spell differently.
    QString counter_type() const;

private:
    OdbcConnection();

    QString name_;
};

} // namespace kovelmar::platform
