/*
 * Turns single lines of the older transfer format into typed values by pattern matching, and
 * supplies the table layouts that those values are stored in. An INSERT line is first matched as a
 * whole, then its literals are taken one at a time and paired with the field names in order.
 * Anything that does not fit comes back as nullopt, which the caller reports as a bad line. A null
 * QVariant, by contrast, is a valid value: an empty date.
 */
#include "tournament/transfer/statements.h"

#include "core/formats.h"

#include <QRegularExpression>

namespace kovelmar::transfer {
namespace {

// Case does not matter, and the trailing `\s*` also takes the carriage return that stays when a
// text with CRLF line ends is split at '\n'.
QRegularExpression whole_line(const QString& pattern)
{
    return QRegularExpression("^\\s*" + pattern + "\\s*;?\\s*$", QRegularExpression::CaseInsensitiveOption);
}

// Nullopt means text that is no date, a null QVariant a date left empty, such as `{}` or `{  .  .
// }`.
std::optional<QVariant> moment_of(QString text)
{
    static const QRegularExpression blank("^[ .:/-]*$");
    static const QRegularExpression year_first(R"(^\^(\d+)[-/](\d+)[-/](\d+))");
    if (text.contains(blank))
        return QVariant();
    // Puts the year-first form into day order before parsing: `^2024-12-31 19:30` becomes
    // `31.12.2024 19:30`.
    const auto moment = parse_date_time(text.replace(year_first, R"(\3.\2.\1)"));
    if (!moment)
        return std::nullopt;
    // Only a time holds a colon, so `{31.12.2024}` gives a date and `{31.12.2024 19:30}` a
    // date-time.
    return text.contains(':') ? QVariant(*moment) : QVariant(moment->date());
}

// Expects a literal that the pattern in `parse_insert` has cut out, so it is not empty and its
// closing delimiter is there.
std::optional<QVariant> value_of(const QString& literal)
{
    const QChar first = literal.front();
    QString inner = literal.mid(1, literal.size() - 2);
    // A doubled delimiter stands for one: `'O''Neil'` gives `O'Neil`. Brackets have no such
    // escape.
    if (first == '\'' || first == '"')
        return inner.replace(QString(2, first), first);
    if (first == '[')
        return inner;
    if (first == '{')
        return moment_of(inner);
    if (const QString word = literal.toUpper(); word == ".T." || word == ".F.")
        return word == ".T.";
    return parse_number(literal);
}

} // namespace

std::optional<int> parse_id_assignment(const QString& line)
{
    static const QRegularExpression assignment = whole_line(R"((?:m\.)?turnierid\s*=\s*(\d+))");
    // Without a match the capture is a null string, so `parse_integer` decides the outcome for
    // that case too.
    return parse_integer(assignment.match(line).captured(1));
}

std::optional<Insert> parse_insert(const QString& line)
{
    // The last group is greedy and runs to the final parenthesis, so a text may itself contain
    // `)`.
    static const QRegularExpression statement =
        whole_line(R"(insert\s+into\s+(\w+)\s*\(([\w\s,]+)\)\s*values\s*\((.*)\))");
    // `\G` ties each match to the offset it starts from, so nothing between two literals can be
    // skipped. The possessive `*+` keeps a doubled quote from being retried as a closing one.
    static const QRegularExpression literal(
        R"re(\G\s*('(?:[^']|'')*+'|"(?:[^"]|"")*+"|\[[^\]]*\]|\{[^}]*\}|[-+.\w]+)\s*,)re");
    const QRegularExpressionMatch parts = statement.match(line);
    if (!parts.hasMatch())
        return std::nullopt;

    Insert insert{parts.captured(1).toLower()};
    // The added comma lets the last literal match the same pattern as the others.
    const QString literals = parts.captured(3) + ',';
    qsizetype read = 0;
    for (const QString& field : parts.captured(2).split(',')) {
        const QRegularExpressionMatch next = literal.match(literals, read);
        const std::optional<QVariant> value = next.hasMatch() ? value_of(next.captured(1)) : std::nullopt;
        if (!value)
            return std::nullopt;
        insert.values.emplace_back(field.trimmed(), *value);
        read = next.capturedEnd();
    }
    // Refuses surplus values. `1, 2` becomes `1, 2,` of size 5: two fields move `read` to 2 and
    // then 5, one field stops at 2, and a third finds no literal.
    return read == literals.size() ? std::optional(insert) : std::nullopt;
}

// Rows are filled by field name, so a line that names a field not listed here is refused.
xbase::Schema older_entrants_table()
{
    using enum xbase::FieldType;
    return {{{"id", integer},
             {"name1", character, 40},
             {"name2", character, 40},
             {"geld1", numeric, 5, 2},
             {"geld2", numeric, 5, 2},
             {"t_nummer", numeric, 5},
             {"ns", logical},
             {"p_nummer", numeric, 5},
             {"dbv_nr_s1", integer},
             {"dbv_nr_s2", integer},
             {"turnier", character, 1},
             {"sitztisch1", logical},
             {"table_err", logical},
             {"paar_err", logical},
             {"rover", logical},
             {"gruppe", character, 1},
             {"avgcp", numeric, 6, 3},
             {"playtime", numeric, 5},
             {"playrounds", numeric, 2}}};
}

// The form comes from the tournament's row, which must therefore be read before this table is
// made. Only an individual keeps the columns for four separate players.
xbase::Schema older_score_table(Form form)
{
    using enum xbase::FieldType;
    const xbase::Schema all{{{"id", integer},
                             {"section", integer},
                             {"table", integer},
                             {"round", integer},
                             {"board", integer},
                             {"pairns", integer},
                             {"pairew", integer},
                             {"ns_ew", character, 1},
                             {"contract", character, 10},
                             {"result", character, 3},
                             {"resval_ns", integer},
                             {"resval_ew", integer},
                             {"mps_ns", numeric, 12, 7},
                             {"mps_ew", numeric, 12, 7},
                             {"rem_ns", character, 5},
                             {"rem_ew", character, 5},
                             {"status", character, 2},
                             {"scoregrupp", integer},
                             {"falsch", logical},
                             {"man_error", logical},
                             {"remarks", character, 20},
                             {"leadcard", character, 3},
                             {"processed", logical},
                             {"dealready", logical},
                             {"n", numeric, 3},
                             {"s", numeric, 3},
                             {"e", numeric, 3},
                             {"w", numeric, 3},
                             {"rem_s", character, 5},
                             {"rem_w", character, 5},
                             {"mps_s", numeric, 5, 1},
                             {"mps_w", numeric, 5, 1}}};
    return form == Form::individual ? all : all.without({"n", "s", "e", "w", "rem_s", "rem_w", "mps_s", "mps_w"});
}

} // namespace kovelmar::transfer
