#pragma once

#include <QStringList>

#include <source_location>
#include <vector>

namespace kovelmar {

class Club;
struct ErrorCase;

inline constexpr char error_report_name[] = "kovelmar.err";

/// What was going on when an error happened.
struct ErrorCircumstances {
    /// The actions that were running, outermost first.
    std::vector<std::source_location> actions;
    int last_key = 0;
    /// Lines "name=value".
    QStringList state;
};

/// Writes "kovelmar.err", and two of its listings as "variable.err" and "status.err", into the data folder.
/// No password appears in them. Throws when it cannot.
void fehl_report(Club& club, const ErrorCase& error, const ErrorCircumstances& circumstances);

} // namespace kovelmar
