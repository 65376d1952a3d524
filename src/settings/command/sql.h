#pragma once

#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

namespace kovelmar {
class Club;
class Tournament;
} // namespace kovelmar

namespace kovelmar::settings {

struct SqlResult {
    QStringList columns; ///< empty unless the statement is a query
    /// Values as in `from_sqlite`, but `bool` where they come straight from a logical field.
    std::vector<QVariantList> rows;
    int changed_rows = 0;
};

/// The language of the command window: SELECT, INSERT, UPDATE and DELETE, and nothing else.
///
/// Each table of the data folder and of "turniere" goes by the name of its file; those of the open tournament's first
/// session are also `teilnehm`, `results`, `spieler` and so on. The one row of the table `m` holds the settings and the
/// program's other shared values, and cannot be changed.
class Sql {
public:
    /// `tournament` may be null.
    Sql(Club& club, Tournament* tournament) : club_(club), tournament_(tournament) {}

    /// Runs one statement. Throws a `std::exception` with the reason, and has then changed nothing.
    SqlResult run(const QString& statement) const;

    /// The value of an expression, which may name the columns of `m`. That of a comparison is a `bool`.
    QVariant evaluate(const QString& expression) const;

    /// The paths of the tables by their names.
    std::map<QString, QString> tables() const;

private:
    QVariantMap shared_values() const;

    Club& club_;
    Tournament* tournament_;
};

} // namespace kovelmar::settings
