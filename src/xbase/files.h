#pragma once

#include <QString>

// A closed table's files on the disk. Every `path` is that of the ".dbf" and is found without regard to case.

namespace kovelmar::xbase {

/// The first byte of the tables that this program writes.
constexpr int table_type_byte = 48;

bool table_exists(const QString& path);

/// The file beside the table with another extension, such as "cdx", spelled as on the disk.
QString companion_path(const QString& path, const QString& extension);

/// Deletes a table with its memo and index files; an absent one is no failure. Nobody may have it open.
void delete_table(const QString& path);

/// Renames a table with its memo and index files. Nobody may have it open, and `to` must be free.
void rename_table(const QString& from, const QString& to);

/// Clears the table's index mark and deletes its index file, if there is one. `upgrade` builds the tags again.
void drop_index(const QString& path);

/// The file's first byte; -1 when it is empty.
int read_type_byte(const QString& path);

/// Writes `table_type_byte` over the file's first byte.
void repair_type_byte(const QString& path);

} // namespace kovelmar::xbase
