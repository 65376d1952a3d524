#include "platform/api_win.h"
#include "platform/odbc_drivers.h"

#include <QDir>
#include <QLibrary>

#include <odbcinst.h>

namespace kovelmar::platform {

namespace {

// The first comes with Windows, but for 32-bit programs only; the second is the Access Database Engine's.
constexpr const char* access_drivers[] = {"MICROSOFT ACCESS DRIVER (*.MDB)",
                                          "{Microsoft Access Driver (*.mdb, *.accdb)}"};

QString sqlite_driver()
{
    return qEnvironmentVariable("KOVELMAR_ODBC_DRIVER");
}

/// Under Wine the driver is a Linux library, which knows no drive letters.
QString path_for_sqlite(const QString& file)
{
    const QString native = QDir::toNativeSeparators(file);
    const auto unix_name =
        reinterpret_cast<char* (*)(const wchar_t*)>(QLibrary::resolve("kernel32", "wine_get_unix_file_name"));
    char* name = unix_name ? unix_name(wide(native)) : nullptr;
    if (!name)
        return native;
    const QString path = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

bool create_access_database(const QString& file)
{
    // The driver insists on its own ending. The format is that of Access 2000, which the control program reads.
    const QString mdb = file + ".mdb";
    QFile::remove(mdb);
    const QString request = QString(R"(CREATE_DBV4="%1" General)").arg(QDir::toNativeSeparators(mdb)) + QChar::Null;
    for (QString driver : access_drivers) {
        if (SQLConfigDataSourceW(nullptr, ODBC_ADD_DSN, wide(driver.remove('{').remove('}')), wide(request)))
            return QFile::rename(mdb, file);
    }
    return false;
}

} // namespace

bool uses_access()
{
    return sqlite_driver().isEmpty();
}

QStringList connection_strings(const QString& file)
{
    if (!uses_access())
        return {sqlite_connection_string(sqlite_driver(), path_for_sqlite(file))};
    QStringList texts;
    for (const char* driver : access_drivers)
        texts << QString("DRIVER=%1;DBQ=%2").arg(driver, QDir::toNativeSeparators(file));
    return texts;
}

bool create_empty_database(const QString& file)
{
    return uses_access() ? create_access_database(file) : create_empty_sqlite_database(file);
}

} // namespace kovelmar::platform
