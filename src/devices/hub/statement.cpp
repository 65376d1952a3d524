#include "devices/hub/statement.h"

#include "core/encoders.h"
#include "xbase/codepage.h"

#include <QRegularExpression>

namespace kovelmar::hub {
namespace {

/// Holds no quote of the kind that encloses it.
const QString text_literal = QStringLiteral(R"('[^']*'|"[^"]*")");

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

/// Matches at `position` only, and moves that behind the match.
QRegularExpressionMatch take(const QRegularExpression& expected, const QString& text, qsizetype& position)
{
    const auto match =
        expected.match(text, position, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (match.hasMatch())
        position = match.capturedEnd();
    return match;
}

QVariant value_of(const QString& literal)
{
    if (literal.front() == '\'' || literal.front() == '"')
        return literal.sliced(1, literal.size() - 2);
    if (literal.front() == '.')
        return literal[1].toUpper() == 'T';
    return literal.toDouble();
}

} // namespace

QString decode_texts(const QString& statement)
{
    static const QRegularExpression text(text_literal);
    QString decoded;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& literal : text.globalMatch(statement)) {
        decoded += QStringView(statement).sliced(end, literal.capturedStart() - end);
        // Quotes are the same byte in either encoding.
        decoded += decode_text(xbase::to_windows_1252(literal.capturedView()));
        end = literal.capturedEnd();
    }
    return decoded += QStringView(statement).sliced(end);
}

std::optional<Statement> parse_statement(const QString& text)
{
    static const QRegularExpression head = pattern(R"(\s*update\s+(res_a|teilnehm)\s+set\s)");
    static const QRegularExpression assignment =
        pattern(R"(\s*(\w+)\s*=\s*([-+]?\d+(?:\.\d+)?|)" + text_literal + R"(|\.[TF]\.)\s*)");
    static const QRegularExpression comma = pattern(",");
    static const QRegularExpression tail = pattern(R"(where\s+id\s*=\s*(-?\d{1,9})\s*\z)");

    qsizetype position = 0;
    const QString table = take(head, text, position).captured(1).toLower();
    if (table.isEmpty())
        return std::nullopt;

    Statement statement{.target = table == "res_a" ? Statement::Target::result : Statement::Target::entrant};
    do {
        const QRegularExpressionMatch assigned = take(assignment, text, position);
        if (!assigned.hasMatch())
            return std::nullopt;
        statement.values[assigned.captured(1).toLower()] = value_of(assigned.captured(2));
    } while (take(comma, text, position).hasMatch());

    const QRegularExpressionMatch row = take(tail, text, position);
    statement.id = row.captured(1).toInt();
    return row.hasMatch() ? std::optional(statement) : std::nullopt;
}

} // namespace kovelmar::hub
