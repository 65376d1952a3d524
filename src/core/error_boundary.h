#pragma once

#include "core/error_report.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <source_location>
#include <vector>

namespace kovelmar {

class Club;

/// An unexpected error, as the director and the maker get to see it.
struct ErrorCase {
    int number = 0;
    QString text;
    QString file;   ///< The file it is about, if any.
    QString f_prog; ///< The source file.
    int f_zeile = 0;
    QString routine;
    /// False when an error at this place has been sent before.
    bool dosend = true;
    /// The path of "kovelmar.err"; empty when it could not be written and so would tell of an earlier error.
    QString report;

    QString meldung() const;
};

enum class ErrorChoice { abort = 3, retry = 4, ignore = 5 };

/// `fehlerproc`: what stands round every user action and every tick.
class ErrorBoundary : public QObject {
    Q_OBJECT

public:
    explicit ErrorBoundary(Club& club) : club_(club) {}

    /// Runs `action` and syncs the tables. On an exception it writes the report and lets the director repeat what
    /// failed, give it up, or end the program: the action, or only the sync when the action had run to its end. True
    /// when both did. Never throws, and runs nothing once the program is ending.
    bool attempt(const std::function<void()>& action, std::source_location where = std::source_location::current());

    bool has_ended() const { return ended_; }

    /// Notes in `senterror` that the maker has got this error.
    void remember_sent(const ErrorCase& error);

    /// The error dialog, which also sends the report. Without one, a plain question is asked.
    std::function<ErrorChoice(const ErrorCase&)> senderror;

    /// Lines "name=value" for the report on what is going on: the open tournament, the active window.
    std::function<QStringList()> describe_state;
    /// The control in use, for the report.
    std::function<std::optional<CurrentObject>()> current_object;

    /// For the report.
    int last_key = 0;

    /// Set until the global tables are upgraded: a file that cannot be written then gets a message of its own.
    bool noreadonly = true;

signals:
    /// An error is about to be shown. Result intake stops on this.
    void failed();

    /// The one way in which fatal conditions end the program: whoever runs the event loop leaves it. Sent once.
    void ended();

private:
    ErrorChoice fehlerproc(ErrorCase error);
    bool was_sent(const ErrorCase& error);
    void end_program(const QString& message);

    Club& club_;
    std::vector<std::source_location> running_;
    bool handling_ = false;
    bool ended_ = false;
};

} // namespace kovelmar
