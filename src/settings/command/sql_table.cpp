/*
 * Presents a table file to SQLite as a virtual table and holds back its changes. When a statement
 * names the table, connect() opens the file and declares its columns; a cursor then walks the
 * record numbers, and value() converts each field. Inserts, updates and deletions are checked and
 * put into three lists, which commit() writes. Errors travel as exceptions inside this code and
 * are turned into SQLite error codes by guarded() at the border.
 */
#include "settings/command/sql_table.h"

#include "core/failure.h"
#include "core/formats.h"
#include "core/masking.h"
#include "engine/comparison.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace kovelmar::settings {
namespace {

using xbase::FieldType;

// With the year first and all parts padded, comparing two texts also compares the moments.
constexpr char moment_format[] = "yyyy-MM-dd HH:mm:ss";

/// Null for the types that we cannot read.
const char* sql_type(const xbase::Field& field)
{
    switch (field.type) {
    case FieldType::character:
    case FieldType::memo:
    case FieldType::date:
    case FieldType::datetime:
        // NOCASE makes 'meier' equal to 'MEIER' in comparisons and sorting, though it folds just
        // the letters A to Z.
        return "TEXT COLLATE NOCASE";
    case FieldType::numeric:
    case FieldType::integer:
        return "NUMERIC";
    case FieldType::logical:
        return "BOOLEAN";
    }
    return nullptr;
}

QVariant to_sql(const xbase::Field& field, const QVariant& value)
{
    switch (field.type) {
    case FieldType::character:
    case FieldType::memo:
        return value.toString().contains('=') ? with_secrets_masked(value.toString()) : value.toString();
    case FieldType::date:
        // An empty date becomes an empty text, not null, so a statement finds it with = '' and not
        // with IS NULL.
        return value.toDate().toString(Qt::ISODate);
    case FieldType::datetime:
        return value.toDateTime().toString(moment_format);
    default:
        // A blank number counts as 0 everywhere in the program.
        return field.decimals > 0 ? QVariant(value.toDouble()) : QVariant(value.toLongLong());
    }
}

// There are three outcomes: nullopt for a text that does not suit the type, an empty QVariant for
// a blank field, and otherwise the value to store.
std::optional<QVariant> parsed(const xbase::Field& field, const QString& text)
{
    if (field.type == FieldType::character || field.type == FieldType::memo)
        return text;
    // SQL null arrives as an empty text as well, so both clear a date, a number or a logical
    // field.
    if (text.isEmpty())
        return QVariant();
    if (field.type == FieldType::date || field.type == FieldType::datetime) {
        const QDateTime moment = parse_date_time(text).value_or(QDateTime::fromString(text, Qt::ISODate));
        if (!moment.isValid())
            return std::nullopt;
        return field.type == FieldType::date ? QVariant(moment.date()) : QVariant(moment);
    }
    bool is_number = false;
    const double number = text.toDouble(&is_number);
    if (!is_number)
        return std::nullopt;
    // Any number other than 0 counts as true. SQL's own TRUE arrives as 1.
    return field.type == FieldType::logical ? QVariant(number != 0) : QVariant(number);
}

QVariant to_field(const xbase::Field& field, const QVariant& value)
{
    // Called while the statement still runs, so a value that does not fit stops it before anything
    // has been written.
    const std::optional<QVariant> stored = parsed(field, value.toString());
    if (!stored || !field.fits(*stored))
        throw Failure("Der Wert '" + value.toString() + "' passt nicht in das Feld " + field.name + '.');
    return *stored;
}

void give(sqlite3_context* context, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        sqlite3_result_text(context, qUtf8Printable(value.toString()), -1, SQLITE_TRANSIENT);
    else if (value.typeId() == QMetaType::Double)
        sqlite3_result_double(context, value.toDouble());
    else
        sqlite3_result_int64(context, value.toLongLong());
}

/// No exception may pass through SQLite.
int guarded(char*& message, const std::function<void()>& work)
{
    try {
        work();
        return SQLITE_OK;
    } catch (const std::exception& error) {
        // SQLite releases the message with sqlite3_free, so it must come from sqlite3_mprintf, and
        // an earlier one is freed first.
        sqlite3_free(message);
        message = sqlite3_mprintf("%s", error.what());
        return SQLITE_ERROR;
    }
}

} // namespace

QVariant from_sqlite(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default:
        return QString(reinterpret_cast<const char*>(sqlite3_value_text(value)));
    }
}

/// The functions through which SQLite reaches the table.
struct SqlTable::Module {
    // Deriving from SQLite's struct lets the pointer that SQLite passes back be cast to ours,
    // which leads to the owner.
    struct Table : sqlite3_vtab {
        SqlTable& owner;
    };

    struct Cursor : sqlite3_vtab_cursor {
        // The numbers are fetched once when the cursor opens, and changes wait for commit(), so a
        // statement does not meet its own new rows.
        std::vector<int> recnos;
        std::size_t position = 0;
    };

    static SqlTable& of(sqlite3_vtab* table) { return static_cast<Table*>(table)->owner; }
    static Cursor& of(sqlite3_vtab_cursor* cursor) { return *static_cast<Cursor*>(cursor); }
    static int recno_at(sqlite3_vtab_cursor* cursor) { return of(cursor).recnos[of(cursor).position]; }

    static int connect(sqlite3* connection, void* context, int, const char* const*, sqlite3_vtab** table, char** error)
    {
        return guarded(*error, [&] {
            // The context is the SqlTable that the constructor registered.
            SqlTable& owner = *static_cast<SqlTable*>(context);
            if (sqlite3_declare_vtab(connection, qUtf8Printable(owner.open())) != SQLITE_OK)
                throw Failure(sqlite3_errmsg(connection));
            *table = new Table{{}, owner};
        });
    }

    static int disconnect(sqlite3_vtab* table)
    {
        delete static_cast<Table*>(table);
        return SQLITE_OK;
    }

    static int open(sqlite3_vtab* table, sqlite3_vtab_cursor** cursor)
    {
        return guarded(table->zErrMsg, [&] { *cursor = new Cursor{{}, of(table).file_->recnos()}; });
    }

    static int close(sqlite3_vtab_cursor* cursor)
    {
        delete &of(cursor);
        return SQLITE_OK;
    }

    static int rewind(sqlite3_vtab_cursor* cursor, int, const char*, int, sqlite3_value**)
    {
        // SQLite may start the same cursor again, for instance for the inner table of a join, so
        // the position has to return to the first record.
        of(cursor).position = 0;
        return SQLITE_OK;
    }

    static int next(sqlite3_vtab_cursor* cursor)
    {
        ++of(cursor).position;
        return SQLITE_OK;
    }

    static int is_at_end(sqlite3_vtab_cursor* cursor) { return of(cursor).position >= of(cursor).recnos.size(); }

    static int column(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int column)
    {
        return guarded(cursor->pVtab->zErrMsg,
                       [&] { give(context, of(cursor->pVtab).value(recno_at(cursor), column)); });
    }

    static int rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid)
    {
        *rowid = recno_at(cursor);
        return SQLITE_OK;
    }

    /// The arguments are the old rowid, and unless the row is deleted the new one and the columns.
    static int change(sqlite3_vtab* table, int count, sqlite3_value** arguments, sqlite3_int64* /*rowid*/)
    {
        return guarded(table->zErrMsg, [&] {
            // An update of record 7 brings 7 and 7. An insert brings null twice, which reads as 0
            // and 0. An insert that sets the rowid to 5 brings 0 and 5 and is refused, like an
            // update that alters the number. This relies on 0 not being a record number.
            const int recno = sqlite3_value_int(arguments[0]);
            if (count == 1)
                of(table).remove(recno);
            else if (sqlite3_value_int(arguments[1]) != recno)
                throw Failure("Die Satznummer lässt sich nicht ändern.");
            else if (recno == 0)
                of(table).insert(arguments + 2);
            else
                of(table).update(recno, arguments + 2);
        });
    }

    // Without xCreate the table exists under the name of its module, and no CREATE VIRTUAL TABLE
    // is needed. xBestIndex offers no index, so SQLite scans all records and tests the conditions
    // itself.
    static constexpr sqlite3_module functions{
        .xConnect = connect,
        .xBestIndex = [](sqlite3_vtab*, sqlite3_index_info*) { return SQLITE_OK; },
        .xDisconnect = disconnect,
        .xOpen = open,
        .xClose = close,
        .xFilter = rewind,
        .xNext = next,
        .xEof = is_at_end,
        .xColumn = column,
        .xRowid = rowid,
        .xUpdate = change,
    };
};

SqlTable::SqlTable(sqlite3* connection, const QString& name, Opener open) : open_(std::move(open))
{
    sqlite3_create_module(connection, qUtf8Printable(name), &Module::functions, this);
}

void SqlTable::commit()
{
    // A table that the statement did not name has three empty lists and no file, so each access to
    // file_ depends on one of these tests.
    if (!updated_.empty())
        file_->write(updated_);
    if (!inserted_.empty())
        file_->append(inserted_);
    if (!removed_.empty())
        file_->remove(removed_);
    if (file_)
        file_->sync();
}

QString SqlTable::open()
{
    file_ = open_();
    fields_.clear();
    QStringList columns;
    // The index also counts the fields that are left out. If the second of three is secret,
    // fields_ is {0, 2}, and column 1 reads field 2 of the file.
    for (int index = 0; const xbase::Field& field : file_->schema().fields) {
        if (sql_type(field) && !is_secret_field(field.name)) {
            fields_.push_back(index);
            columns << '"' + QString(field.name).replace('"', "\"\"") + "\" " + sql_type(field);
        }
        ++index;
    }
    return "CREATE TABLE x(" + columns.join(',') + ')';
}

const xbase::Field& SqlTable::field(int column) const
{
    return file_->schema().fields[fields_[column]];
}

QVariant SqlTable::value(int recno, int column) const
{
    return to_sql(field(column), file_->value(recno, fields_[column]));
}

void SqlTable::insert(sqlite3_value** values)
{
    // The record has a place for every field of the file; those without a column keep the default
    // value.
    xbase::Record record(file_->schema().fields.size());
    for (int column = 0; column < std::ssize(fields_); ++column)
        record[fields_[column]] = to_field(field(column), from_sqlite(values[column]));
    inserted_.push_back(std::move(record));
}

void SqlTable::update(int recno, sqlite3_value** values)
{
    for (int column = 0; column < std::ssize(fields_); ++column) {
        // SQLite passes all columns, changed or not. Comparing with what the statement was shown
        // keeps untouched fields out of the list, so a masked text is not written over the real
        // one.
        if (const QVariant wanted = from_sqlite(values[column]); wanted != value(recno, column))
            updated_.push_back({recno, fields_[column], to_field(field(column), wanted)});
    }
}

void SqlTable::remove(int recno)
{
    if (same_text(QFileInfo(file_->path()).fileName(), u"basics.dbf"))
        throw Failure("Ohne die Grundeinstellungen kann das Programm nicht laufen.");
    removed_.push_back(recno);
}

} // namespace kovelmar::settings
