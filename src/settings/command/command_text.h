#pragma once

#include <QString>

namespace kovelmar::settings {

/// A command as it stands in the command window. A line that ends with ";" goes on in the next one.
struct TypedCommand {
    QString typed;   ///< with its line breaks
    QString command; ///< in one line
    int end = 0;     ///< where it ends in the text
    bool is_complete = true;
};

/// The command that the cursor is in; an empty one on a blank line between two commands.
TypedCommand command_at(const QString& text, int cursor);

} // namespace kovelmar::settings
