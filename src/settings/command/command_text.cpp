/*
 * Finds the command around the cursor by matching the text command by command, then joins its
 * lines: "SELECT *;", line break, "FROM x" becomes "SELECT * FROM x".
 */
#include "settings/command/command_text.h"

#include <QRegularExpression>

namespace kovelmar::settings {

TypedCommand command_at(const QString& text, int cursor)
{
    static const QRegularExpression continuation(R"([ \t]*;[ \t]*(\n\s*|\z))");
    static const QRegularExpression command(R"([ \t]*(?=\S)(?<typed>(?:[^\n]*;[ \t]*\n\s*)*[^\n]*))");

    for (const QRegularExpressionMatch& match : command.globalMatch(text)) {
        // Both ends belong to the command, so a cursor right behind its last character still finds
        // it.
        if (cursor < match.capturedStart() || cursor > match.capturedEnd())
            continue;
        const QString typed = match.captured("typed").trimmed();
        return {.typed = typed,
                .command = QString(typed).replace(continuation, " ").trimmed(),
                .end = static_cast<int>(match.capturedEnd()),
                .is_complete = !typed.endsWith(';')};
    }
    return {};
}

} // namespace kovelmar::settings
