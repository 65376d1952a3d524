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

/// Takes a statement as it came, one character for each byte, and reads each quoted text in it by itself: as UTF-8
/// where its bytes are valid so, else in the code page. A phone sends back in UTF-8 the names that it was given so,
/// and may send what was keyed on it in either; a text's neighbours do not change how it reads.
QString decode_texts(const QString& statement);

/// Nothing unless the text is "update res_a set A=1, B='x' where id=7" or the same for `teilnehm`.
std::optional<Statement> parse_statement(const QString& text);

} // namespace kovelmar::hub
