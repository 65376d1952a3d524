#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <optional>

namespace kovelmar::hub {

/// What a phone has entered: new values for one row. It only looks like SQL, and is never run as such.
struct Statement {
    enum class Target { result, entrant };

    Target target = Target::result;
    int id = 0;
    /// By column, in lower case. Each is a double, a QString or a bool.
    std::map<QString, QVariant> values;
};

/// Nothing unless the text is "update res_a set A=1, B='x' where id=7" or the same for `teilnehm`.
std::optional<Statement> parse_statement(const QString& text);

} // namespace kovelmar::hub
