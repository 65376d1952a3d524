#include "platform/odbc_drivers.h"

namespace kovelmar::platform {

bool uses_access()
{
    return false;
}

QStringList connection_strings(const QString& file)
{
    return {sqlite_connection_string("SQLite3", file)};
}

bool create_empty_database(const QString& file)
{
    return create_empty_sqlite_database(file);
}

} // namespace kovelmar::platform
