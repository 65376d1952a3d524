#include "platform/file.h"
#include "platform/processes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>

namespace kovelmar::platform {

namespace {

QString without_exe(const QString& name)
{
    return name.endsWith(".exe", Qt::CaseInsensitive) ? name.chopped(4) : name;
}

/// Empty for a process that has ended or is another user's.
QByteArray process_entry(const QString& id, const QString& entry)
{
    QFile file("/proc/" + id + '/' + entry);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool has_name(const QString& id, const QString& name)
{
    // The executable knows nothing of the link or script that started it, and "comm" is cut at 15 characters.
    const QString executable = QFile::symLinkTarget("/proc/" + id + "/exe").section('/', -1);
    if (executable.isEmpty())
        return false;
    const auto matches = [&](const QString& own) { return without_exe(own).compare(name, Qt::CaseInsensitive) == 0; };
    return matches(executable) || matches(QFile::decodeName(process_entry(id, "comm").trimmed()));
}

bool is_in_our_session(const QString& id)
{
    const QByteArray assignment = "XDG_RUNTIME_DIR=";
    QByteArray session;
    for (const QByteArray& variable : process_entry(id, "environ").split('\0')) {
        if (variable.startsWith(assignment))
            session = variable.sliced(assignment.size());
    }
    return session == qgetenv("XDG_RUNTIME_DIR");
}

} // namespace

bool launch(const Launch& what)
{
    QProcess process;
    process.setProgram(program_path(what));
    process.setArguments(what.arguments);
    process.setWorkingDirectory(what.folder);
    // A program that outlives us must not keep our terminal or pipes open.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return !what.program.isEmpty() && process.startDetached();
}

std::optional<QString> find_program(const QString& folder, const QString& name)
{
    for (const QString& spelling : {name, without_exe(name)}) {
        const QFileInfo file(path_ignoring_case(QDir(folder).absoluteFilePath(spelling)));
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return std::nullopt;
}

ProcessId progruns(const QString& name)
{
    const QString wanted = without_exe(name.trimmed());
    for (const QString& id : QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs, QDir::NoSort)) {
        if (has_name(id, wanted) && is_in_our_session(id))
            return id.toLongLong();
    }
    return 0;
}

bool end_process(ProcessId id)
{
    return id > 0 && kill(static_cast<pid_t>(id), SIGKILL) == 0;
}

} // namespace kovelmar::platform
