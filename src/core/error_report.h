#pragma once

#include <QObject>
#include <QStringList>

#include <optional>
#include <source_location>
#include <vector>

namespace kovelmar {

class Club;
struct ErrorCase;

inline constexpr char error_report_name[] = "kovelmar.err";

/// The control that the director was working with when an error happened.
struct CurrentObject {
    /// The names from its window down to it, joined by ".".
    QString path;
    /// Lives while the report is written.
    const QObject* object = nullptr;
    /// Whether it hides what it shows, as a password box does.
    bool secret = false;
};

/// What was going on when an error happened.
struct ErrorCircumstances {
    /// The actions that were running, outermost first.
    std::vector<std::source_location> actions;
    int last_key = 0;
    /// Lines "name=value".
    QStringList state;
    /// Listed with its texts, numbers, dates and logicals.
    std::optional<CurrentObject> current_object;
};

/// Writes "kovelmar.err", and two of its listings as "variable.err" and "status.err", into the data folder.
/// No password appears in them. Throws when it cannot.
void fehl_report(Club& club, const ErrorCase& error, const ErrorCircumstances& circumstances);

} // namespace kovelmar
