/*
 * Runs one SQL statement over the program's table files by way of a short-lived SQLite database in
 * memory. Sql::run() fills the table m with the shared values, registers each file under its name
 * and its aliases, and lets Connection prepare and step the statement. Changes gather in the
 * SqlTable objects and reach the files after the last step has succeeded. Sql::evaluate() takes
 * the same path by wrapping the expression in a SELECT on m.
 */
#include "settings/command/sql.h"

#include "core/club.h"
#include "core/masking.h"
#include "core/player_groups.h"
#include "engine/comparison.h"
#include "settings/command/sql_table.h"
#include "tournament/tournament.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

#include <sqlite3.h>

#include <list>

namespace kovelmar::settings {
namespace {

/// The whole program waits for a statement, a careless join included.
constexpr std::chrono::seconds longest_statement{10};
constexpr std::size_t most_rows = 200'000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int authorize(void*, int action, const char* subject, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return qstrcmp(subject, "m") == 0 ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

/// A table that the program has open is used as it is, since some of them cannot be opened twice.
std::shared_ptr<xbase::TableFile> open_table(const DataFolder& data, const QString& path)
{
    for (const auto& table : data.open_tables()) {
        if (table->path().compare(path, Qt::CaseInsensitive) == 0)
            return table;
    }
    // Not through the data folder, which ends the program over a table that it cannot open.
    return xbase::TableFile::open(path, xbase::Access::shared);
}

/// A database in memory that serves one statement.
class Connection {
public:
    Connection()
    {
        sqlite3* opened = nullptr;
        const int outcome = sqlite3_open(":memory:", &opened);
        // The handle is stored before the outcome is checked, because SQLite can return one even
        // when opening fails. It must then still be closed, and check() reads the error text from
        // it.
        database_.reset(opened);
        check(outcome);
        // This removes the modules registered so far, so it has to come before add_table(), which
        // registers ours.
        sqlite3_drop_modules(opened, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
        // A word in double quotes that names no column is then read as a text.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
        sqlite3_limit(opened, SQLITE_LIMIT_ATTACHED, 0);
    }

    void add_table(const QString& name, SqlTable::Opener open)
    {
        // Built in place, since SQLite is given the address of the SqlTable. A std::list keeps
        // that address valid while more tables are added.
        tables_.emplace_back(database_.get(), name, std::move(open));
    }

    void add_shared_values(const QVariantMap& values)
    {
        QStringList columns;
        // This loop and the one that binds the values both follow the key order of the map, which
        // is what matches columns and values.
        for (const auto& [name, value] : values.asKeyValueRange()) {
            const bool is_text = value.typeId() == QMetaType::QString;
            columns << name + (value.typeId() == QMetaType::Bool ? " BOOLEAN" : is_text ? " TEXT" : " NUMERIC");
        }
        step(*prepare("CREATE TABLE m(" + columns.join(',') + ')'));

        // One placeholder for each value: three values give "?,?,?". The map must not be empty.
        const Statement insert = prepare("INSERT INTO m VALUES(?" + QString(",?").repeated(values.size() - 1) + ')');
        for (int position = 1; const QVariant& value : values) {
            // A bool would turn into the text "true"; as "1" or "0" the column stores it as a
            // number.
            const QString text = value.typeId() == QMetaType::Bool ? QString::number(value.toInt()) : value.toString();
            sqlite3_bind_text(insert.get(), position++, qUtf8Printable(text), -1, SQLITE_TRANSIENT);
        }
        step(*insert);
    }

    SqlResult run(const QString& text)
    {
        constexpr int instructions_between_looks = 1000;
        // Set after m has been created and filled, since the authorizer would refuse both.
        sqlite3_set_authorizer(database_.get(), authorize, nullptr);
        // SQLite calls this about every 1000 instructions, and a result other than 0 stops the
        // statement with SQLITE_INTERRUPT. The time runs from the construction of the connection.
        sqlite3_progress_handler(
            database_.get(), instructions_between_looks,
            [](void* deadline) -> int { return static_cast<QDeadlineTimer*>(deadline)->hasExpired(); }, &deadline_);

        const Statement statement = prepare(text);
        SqlResult result;
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            result.columns << sqlite3_column_name(statement.get(), column);
        while (step(*statement)) {
            // Exactly 200,000 rows still pass; the next one ends the statement.
            if (result.rows.size() == most_rows)
                throw Failure("Das Ergebnis hat zu viele Zeilen.");
            result.rows.push_back(row_of(*statement));
        }
        // Reached when every step has succeeded; a failure throws before this, and the gathered
        // changes are dropped with the connection. Tables that the statement did not name have no
        // file open, and their commit does nothing.
        if (!sqlite3_stmt_readonly(statement.get())) {
            result.changed_rows = sqlite3_changes(database_.get());
            for (SqlTable& table : tables_)
                table.commit();
        }
        return result;
    }

private:
    void check(int outcome) const
    {
        if (outcome == SQLITE_INTERRUPT)
            throw Failure("Der Befehl dauert zu lange und wurde abgebrochen.");
        if (outcome == SQLITE_AUTH)
            throw Failure("Erlaubt sind nur SELECT, INSERT, UPDATE und DELETE; die Tabelle m lässt sich nur lesen.");
        if (outcome != SQLITE_OK && outcome != SQLITE_ROW && outcome != SQLITE_DONE)
            throw Failure(sqlite3_errmsg(database_.get()));
    }

    Statement prepare(const QString& text) const
    {
        // `rest` points into these bytes, so they have to live until it has been looked at.
        const QByteArray bytes = text.toUtf8();
        sqlite3_stmt* prepared = nullptr;
        const char* rest = nullptr;
        check(sqlite3_prepare_v2(database_.get(), bytes.constData(), -1, &prepared, &rest));
        Statement statement(prepared, sqlite3_finalize);
        // There is no statement for an empty text or a mere comment. For "SELECT 1; SELECT 2" the
        // rest is " SELECT 2", which is refused, while a single closing semicolon leaves nothing
        // behind.
        if (!statement || !QByteArray(rest).trimmed().isEmpty())
            throw Failure("Bitte geben Sie genau einen Befehl ein.");
        return statement;
    }

    /// True while there is a row.
    bool step(sqlite3_stmt& statement) const
    {
        const int outcome = sqlite3_step(&statement);
        check(outcome);
        return outcome == SQLITE_ROW;
    }

    static QVariantList row_of(sqlite3_stmt& statement)
    {
        QVariantList row;
        for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
            const QVariant value = from_sqlite(sqlite3_column_value(&statement, column));
            // A computed column has no declared type, so this holds for columns taken directly
            // from a table. The result of a comparison stays a number here.
            const bool is_logical = qstrcmp(sqlite3_column_decltype(&statement, column), "BOOLEAN") == 0;
            row << (is_logical && !value.isNull() ? value.toBool() : value);
        }
        return row;
    }

    QDeadlineTimer deadline_{longest_statement};
    // Members are destroyed in reverse order: the database closes first, while the tables that its
    // modules point to still exist.
    std::list<SqlTable> tables_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

/// SQL has only numbers for truth, so the outermost operators have to tell.
bool is_condition(QString expression)
{
    // Texts, bracketed parts and CASE blocks are blanked, as operators inside them do not decide
    // the type of the whole. The shifts go too, lest they look like comparisons.
    static const QRegularExpression inner(R"('[^']*'|"[^"]*"|\([^()'"]*\)|\bcase\b.*\bend\b|<<|>>)",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression logical(R"([<=>]|\b(and|or|not|is|in|like|glob|between|exists|true|false)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    // Repeated because brackets vanish from the inside out, and those around a text can go once
    // the text has gone. "(a = 1) + 2" ends without a comparison and is a number; "a > (1 + 2)"
    // keeps its ">" and is a condition. Each replacement shortens the expression, so the loop
    // ends.
    while (expression.contains(inner))
        expression.replace(inner, " ");
    return !begins_with(expression, "select ") && expression.contains(logical);
}

} // namespace

SqlResult Sql::run(const QString& statement) const
{
    Connection connection;
    connection.add_shared_values(shared_values());
    for (const auto& [name, path] : tables())
        connection.add_table(name, [this, path = path] { return open_table(club_.data(), path); });
    return connection.run(statement);
}

QVariant Sql::evaluate(const QString& expression) const
{
    // m has one row, so its columns can be named and the expression is worked out once. The
    // brackets also allow a whole SELECT as the expression.
    const SqlResult result = run("SELECT (" + expression + ") FROM m");
    const QVariant value = result.rows.empty() ? QVariant() : result.rows.front().front();
    // SQLite gives 1 for "3 > 2" as well as for "3 - 2"; the first becomes true, the second
    // remains 1. Null stays null.
    return value.typeId() == QMetaType::LongLong && is_condition(expression) ? value.toBool() : value;
}

std::map<QString, QString> Sql::tables() const
{
    std::map<QString, QString> paths;
    for (const QString& folder : {club_.data().datapath(), club_.data().turniere()}) {
        // The names are stored in lower case. If both folders have a file of the same name, the
        // one in the second folder wins.
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.dbf"}, QDir::Files))
            paths[file.completeBaseName().toLower()] = file.filePath();
    }

    // An alias whose file does not exist is left out, and one that equals the name of a file takes
    // its place.
    const auto alias = [&](const QString& name, const QString& table) {
        if (const auto found = paths.find(table.toLower()); found != paths.end())
            paths[name] = found->second;
    };
    alias("spieler",
          player_table_name(tournament_ ? tournament_->spielertab()
                                        : player_group_or_standard(club_.data(), club_.basics().spielertab)));
    if (tournament_) {
        const bool of_teams = tournament_->form() == Form::teams;
        const int db_id = tournament_->first_session().db_id();
        alias("teilnehm", entrants_table_name(db_id));
        alias(of_teams ? "team_all" : "results", score_table_name(db_id));
        alias(of_teams ? "teammove" : "ergebnis_p", tournament_->first_group().dbres());
    }
    return paths;
}

QVariantMap Sql::shared_values() const
{
    QVariantMap values{{"datapath", club_.data().datapath()},
                       {"startpath", club_.data().startpath()},
                       {"kvversion", QString(kvversion)},
                       {"clanguage", club_.texts().clanguage()}};
    for (const xbase::Field& field : BasicsRow::layout().schema().fields) {
        // Secret fields get no column in m, so no statement can read them from there.
        if (!is_secret_field(field.name))
            values[field.name] = BasicsRow::layout().value(club_.basics(), field.name);
    }

    // Without a tournament an empty row supplies the values, so that the columns exist and
    // expressions naming them still run.
    const TurnierRow group = tournament_ ? tournament_->first_group().row() : TurnierRow();
    // A value given here replaces one of the same name from the basic settings.
    values.insert({{"zumturnier", group.zumturnier},
                   {"turnierid", group.id},
                   {"db_id", group.id},
                   {"movement", group.movement},
                   {"g_runden", group.runden},
                   {"boardsprorunde", group.bpr},
                   {"aussetzpaar", group.aussetzp}});
    return values;
}

} // namespace kovelmar::settings
