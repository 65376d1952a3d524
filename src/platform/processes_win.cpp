/*
 * Starts programs through the Windows shell, finds program files, and looks up or ends running
 * processes. `launch` turns the argument list into the single string that Windows passes on,
 * quoting each argument where it has to. `progruns` gives the id that `end_process` takes, with 0
 * for no match.
 */
#include "platform/api_win.h"
#include "platform/processes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <shellapi.h>
#include <tlhelp32.h>

namespace kovelmar::platform {

namespace {

/// An argument as the C runtime reads it back: backslashes count double before a quotation mark.
QString quoted(QString argument)
{
    // An empty argument still gets its quotation marks, since it would vanish from the joined line
    // without them.
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(R"([\s"])")))
        return argument;
    // Doubles the backslashes before a quotation mark and escapes the mark itself: `a\"b` becomes
    // `a\\\"b`.
    argument.replace(QRegularExpression(R"-((\\*)")-"), R"(\1\1\")");
    // Trailing backslashes would escape the closing mark that is added next, so `C:\My Dir\` ends
    // up as `"C:\My Dir\\"`.
    argument.replace(QRegularExpression(R"((\\+)\z)"), R"(\1\1)");
    return '"' + argument + '"';
}

QString parameters(const Launch& what)
{
    QStringList arguments;
    for (const QString& argument : what.arguments)
        arguments << quoted(argument);
    // A `windows_parameters` that is set replaces the arguments as it stands, unquoted, even when
    // it is empty.
    return what.windows_parameters.value_or(arguments.join(' '));
}

int show_command(ShowMode mode)
{
    switch (mode) {
    case ShowMode::hidden:
        return SW_HIDE;
    case ShowMode::minimised:
        // Minimised, and the window that is active keeps the focus.
        return SW_SHOWMINNOACTIVE;
    case ShowMode::normal:
        break;
    }
    return SW_SHOWNORMAL;
}

} // namespace

bool launch(const Launch& what)
{
    if (what.program.isEmpty())
        return false;
    // The request holds only pointers, so these strings have to live until the shell call returns.
    const QString program = QDir::toNativeSeparators(program_path(what));
    const QString folder = QDir::toNativeSeparators(what.folder);
    const QString command_line = parameters(what);
    // Unlike CreateProcess this also starts a program that is marked to run with administrator rights.
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC,
                              .lpVerb = L"open",
                              .lpFile = wide(program),
                              .lpParameters = wide(command_line),
                              .lpDirectory = folder.isEmpty() ? nullptr : wide(folder),
                              .nShow = show_command(what.show)};
    // The flags keep the shell from showing an error box, so failure shows only in the result, and
    // make the call wait until the start is complete, which a thread without a message loop needs.
    return ShellExecuteExW(&request);
}

std::optional<QString> find_program(const QString& folder, const QString& name)
{
    const QFileInfo file(QDir(folder), name);
    return file.isFile() ? std::optional(file.absoluteFilePath()) : std::nullopt;
}

// Compares the whole file name, extension included, and takes the first match.
ProcessId progruns(const QString& name)
{
    const OwnedHandle snapshot = own(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // Process32FirstW fails unless the size is filled in.
    PROCESSENTRY32W process{.dwSize = sizeof process};
    for (bool more = snapshot && Process32FirstW(snapshot.get(), &process); more;
         more = Process32NextW(snapshot.get(), &process)) {
        if (QString::fromWCharArray(process.szExeFile).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return process.th32ProcessID;
    }
    return 0;
}

bool end_process(ProcessId id)
{
    // Ends the process with exit code 1. True means that the end was set going; the process may
    // exist a moment longer.
    const OwnedHandle process = own(OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(id)));
    return process && TerminateProcess(process.get(), 1);
}

} // namespace kovelmar::platform
