#pragma once

#include "engine/bridge.h"

#include <QString>

namespace kovelmar {
class DataFolder;
}

/// The files of the Bridgemate databases and the tables in them.
namespace kovelmar::bridgemate {

class Database;

/// "dbs/default.bws", of which each session's database is a copy.
QString template_path(const DataFolder& data);
/// "dbs/bm_<db_id>.bws"
QString database_path(const DataFolder& data, int db_id);

/// Makes a database with every table that the control program expects, all empty. Leaves no file when that fails.
bool create_template(const QString& file);

/// Whether the driver opens the file and finds in it every table that we read or write. The options table may be
/// missing: each session's copy drops it anyway.
bool has_every_table(const QString& file);

/// Only the Access driver can write the template for Windows, so there it is made on the club's own computer.
void provide_template(const DataFolder& data);

/// Adds the columns that we need and that the template of an older control program lacks.
void add_missing_columns(Database& database);

/// "NorthSpades", "WestNotrump": the column of a holding in `HandRecord` and of a trick count in `HandEvaluation`.
QString column_of(Seat seat, Strain strain);
/// "NorthHcp"
QString points_column_of(Seat seat);

} // namespace kovelmar::bridgemate
