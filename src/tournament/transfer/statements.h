#pragma once

#include "engine/bridge.h"
#include "xbase/schema.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

/// The lines of the older transfer format. They look like SQL, but are only ever read, never run.
namespace kovelmar::transfer {

/// `m.turnierid = 12`
std::optional<int> parse_id_assignment(const QString& line);

struct Insert {
    QString table;                                    ///< in lower case
    std::vector<std::pair<QString, QVariant>> values; ///< by field: text, double, bool, date, date-time or null
};

/// `INSERT INTO teilnehm (name1, geld1, ns) VALUES ('O''Neil', 2.5, .T.)`. A text stands in single or double quotes
/// or in square brackets, a date in braces: `{^2024-12-31}`, `{31.12.2024 19:30}` or the empty `{}`.
std::optional<Insert> parse_insert(const QString& line);

/// The tables that such a file fills. Opening the tournament brings them up to date.
xbase::Schema older_entrants_table();
xbase::Schema older_score_table(Form form);

} // namespace kovelmar::transfer
