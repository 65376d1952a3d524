#pragma once

#include <QString>
#include <QStringList>

// What OdbcConnection needs to know of each system.

namespace kovelmar::platform {

/// Whether database files are Access files; else they are SQLite files.
bool uses_access();

/// The connection strings to try for a file, in this order.
QStringList connection_strings(const QString& file);

bool create_empty_database(const QString& file);

QString sqlite_connection_string(const QString& driver, const QString& path);
bool create_empty_sqlite_database(const QString& file);

} // namespace kovelmar::platform
