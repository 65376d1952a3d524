#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kovelmar::platform {
class OdbcConnection;
}

namespace kovelmar::bridgemate {

/// The longest player name that the database and the terminals hold.
inline constexpr int name_width = 18;

/// The condition that a row's yes/no column `Processed` is not set.
inline const QString not_processed = QStringLiteral("([Processed] = 0 OR [Processed] IS NULL)");

/// The database that we share with the control program. Nothing here throws or tells the director: a statement that
/// fails says so, and every statement fails while no file is open.
///
/// Statements must suit both Access and SQLite: names stand in [brackets] and values are bound to question marks.
class Database {
public:
    using Rows = std::vector<QVariantList>;

    Database();
    ~Database();

    /// Closes the file that was open before, also when this one cannot be opened.
    bool open(const QString& file);
    /// Makes a file without tables and opens it.
    bool create(const QString& file);
    void close();

    bool is_open() const { return connection_ != nullptr; }
    /// Empty while none is open.
    const QString& file() const { return file_; }

    bool execute(const QString& statement, const QVariantList& values = {});
    /// All rows at once, so that no lock outlasts the call.
    std::optional<Rows> select(const QString& query, const QVariantList& values = {});

    /// Inserts one row, given as columns with their values.
    bool insert(const QString& table, const std::vector<std::pair<QString, QVariant>>& row);

    /// Keeps what `work` has written only if it returns true; true when that is in the file. Far quicker than single
    /// statements, but the control program waits meanwhile, so `work` must open no message box. Calls may nest.
    bool transaction(const std::function<bool()>& work);

    /// How to declare a key that numbers the rows by itself.
    QString counter_type() const;

private:
    std::unique_ptr<platform::OdbcConnection> connection_;
    QString file_;
    bool in_transaction_ = false;
};

/// Databases differ in what they store for "yes": anything but 0 and NULL is.
bool is_set(const QVariant& yes_no);

} // namespace kovelmar::bridgemate
