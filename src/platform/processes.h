#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QUrl;

namespace kovelmar::platform {

// Programs go by their Windows names, in any case. On Linux the ending ".exe" may be absent from the file.

enum class ShowMode {
    hidden,
    normal,
    minimised, ///< Without taking the focus.
};

/// A program to start. No shell ever reads the arguments.
struct Launch {
    /// A full path, or a bare name that is looked for in `folder` and then by the system's search rules.
    QString program;
    QStringList arguments;
    /// The working folder; empty for our own.
    QString folder;
    ShowMode show = ShowMode::hidden;
    /// For a program that reads its command line by rules of its own: on Windows `launch` hands this text over
    /// as it stands, in place of `arguments`.
    std::optional<QString> windows_parameters;
};

/// Starts a program that runs on by itself, also after we have ended. False when it could not be started.
bool launch(const Launch& what);

enum class RunOutcome { succeeded, failed, not_started, timed_out };

struct RunResult {
    RunOutcome outcome = RunOutcome::not_started;
    int exit_code = 0;
    /// What the program wrote to its standard output and standard error.
    QString output;
};

/// Runs a console program without a window and waits for its end, the way `wait_until` does. A program that takes
/// longer than `limit` is killed.
RunResult run(const Launch& what, std::chrono::milliseconds limit);

/// The path of the program `name` in `folder`, if it is there.
std::optional<QString> find_program(const QString& folder, const QString& name);

/// The file that `what` would start, or the bare name where the system has to search for it.
QString program_path(const Launch& what);

using ProcessId = qint64;

/// The id of a running process whose executable has this name (without folder); 0 when there is none. On Linux only
/// processes of our own login session count, that is those with our `XDG_RUNTIME_DIR`.
ProcessId progruns(const QString& name);

/// Ends a process without asking it. False when that was refused.
bool end_process(ProcessId id);

/// Shows a page or a file (`QUrl::fromLocalFile`) in the user's default application. Tests catch the call with
/// `QDesktopServices::setUrlHandler`.
bool open_with_default_application(const QUrl& url);

} // namespace kovelmar::platform
