/*
 * Wraps one ODBC connection to a database file and reports failures through return values.
 * Statements go through run, which binds their values, and insert builds its text for execute. The
 * connection and the file name change together, so the name is empty whenever nothing is open. A
 * flag marks a running transaction and lets inner calls join it.
 */
#include "devices/bridgemate/database.h"

#include "platform/odbc.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kovelmar::bridgemate {
namespace {

bool run(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    // The rows are read once from first to last, so the result need not be kept for going back. It
    // has to be set before the query is executed.
    query.setForwardOnly(true);
    if (values.isEmpty())
        return query.exec(statement);
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values) {
        // Qt would bind a default-constructed text as NULL.
        const bool is_empty_text = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        query.addBindValue(is_empty_text ? QString("") : value);
    }
    return query.exec();
}

} // namespace

// Defined here and not in the header, where OdbcConnection is only declared: destroying the
// unique_ptr needs the complete type.
Database::Database() = default;
Database::~Database() = default;

bool Database::open(const QString& file)
{
    close();
    connection_ = platform::OdbcConnection::open(file);
    // Set after the attempt, so a file that could not be opened leaves no name behind.
    file_ = is_open() ? file : QString();
    return is_open();
}

bool Database::create(const QString& file)
{
    close();
    // If the file cannot be made, open is not called and the object stays closed.
    return platform::OdbcConnection::create(file) != nullptr && open(file);
}

void Database::close()
{
    connection_.reset();
    file_.clear();
}

bool Database::execute(const QString& statement, const QVariantList& values)
{
    if (!is_open())
        return false;
    QSqlQuery query(connection_->database());
    return run(query, statement, values);
}

std::optional<Database::Rows> Database::select(const QString& query_text, const QVariantList& values)
{
    if (!is_open())
        return std::nullopt;
    QSqlQuery query(connection_->database());
    if (!run(query, query_text, values))
        return std::nullopt;

    Rows rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
    }
    // next returns false at the end of the rows and after an error alike, and only lastError tells
    // them apart. Rows read before an error are dropped. So an empty list means that nothing
    // matched, and no list that the query failed.
    return query.lastError().isValid() ? std::nullopt : std::optional(std::move(rows));
}

bool Database::insert(const QString& table, const std::vector<std::pair<QString, QVariant>>& row)
{
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : row) {
        // The columns "Section" and "Table" give "([Section], [Table]) VALUES (?, ?)". Names
        // become part of the statement itself, so they must not contain a closing bracket; only
        // the values are bound. Columns and values are filled in step, because the marks are
        // matched by position.
        columns << '[' + column + ']';
        values << value;
    }
    const QStringList marks(columns.size(), "?");
    return execute(QString("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")),
                   values);
}

bool Database::transaction(const std::function<bool()>& work)
{
    if (!is_open())
        return false;
    QSqlDatabase database = connection_->database();
    // An inner call only runs its work within the outer transaction. Its false undoes nothing by
    // itself, so the outer work has to return false as well if all is to be taken back.
    if (in_transaction_ || !database.transaction())
        return work();

    bool committed = false;
    in_transaction_ = true;
    // Runs on every way out, also when work throws: the flag is cleared, and what was not
    // committed is rolled back.
    const QScopeGuard finish([&] {
        in_transaction_ = false;
        if (!committed)
            database.rollback();
    });
    // No commit is tried after work has returned false. A commit that fails leaves committed
    // false, and the guard rolls back.
    committed = work() && database.commit();
    return committed;
}

QString Database::counter_type() const
{
    return is_open() ? connection_->counter_type() : QString();
}

bool is_set(const QVariant& yes_no)
{
    // Access stores -1 for yes and SQLite usually 1, so a comparison with 1 would miss the rows of
    // one of them.
    return !yes_no.isNull() && yes_no.toInt() != 0;
}

} // namespace kovelmar::bridgemate
