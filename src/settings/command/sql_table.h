#pragma once

#include "xbase/table_file.h"

struct sqlite3;
struct sqlite3_value;

namespace kovelmar::settings {

/// A value as SQL has it: null, a whole number, a number or a text. Dates read "2025-12-24", truth is 1.
QVariant from_sqlite(sqlite3_value* value);

/// A table of the data folder as a virtual table of SQLite, for the length of one statement. Its rowid is the record
/// number, and it has no columns for passwords. It is opened when the statement names it.
class SqlTable {
public:
    using Opener = std::function<std::shared_ptr<xbase::TableFile>()>;

    /// Must outlive the connection.
    SqlTable(sqlite3* connection, const QString& name, Opener open);
    SqlTable(const SqlTable&) = delete;
    SqlTable& operator=(const SqlTable&) = delete;

    /// Writes what the statement has changed. Until then the file is untouched, so a statement that fails in its last
    /// row changes nothing.
    void commit();

private:
    struct Module;

    /// Opens the file, and returns its CREATE TABLE.
    QString open();
    const xbase::Field& field(int column) const;
    QVariant value(int recno, int column) const;
    void insert(sqlite3_value** values);
    void update(int recno, sqlite3_value** values);
    void remove(int recno);

    Opener open_;
    std::shared_ptr<xbase::TableFile> file_;
    std::vector<int> fields_; ///< by column
    std::vector<xbase::Record> inserted_;
    std::vector<xbase::Change> updated_;
    std::vector<int> removed_;
};

} // namespace kovelmar::settings
