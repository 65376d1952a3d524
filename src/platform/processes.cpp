#include "platform/processes.h"

#include "platform/waiting.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace kovelmar::platform {

QString program_path(const Launch& what)
{
    const QFileInfo program(what.program);
    if (program.isAbsolute())
        return find_program(program.path(), program.fileName()).value_or(what.program);
    return what.folder.isEmpty() ? what.program : find_program(what.folder, what.program).value_or(what.program);
}

RunResult run(const Launch& what, std::chrono::milliseconds limit)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(what.folder);
    process.start(program_path(what), what.arguments);
    if (!process.waitForStarted())
        return {.outcome = RunOutcome::not_started};

    constexpr std::chrono::milliseconds interval(2);
    if (!wait_until([&] { return process.state() == QProcess::NotRunning; }, limit, interval)) {
        process.kill();
        process.waitForFinished();
        return {.outcome = RunOutcome::timed_out};
    }
    const int exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {.outcome = exit_code == 0 ? RunOutcome::succeeded : RunOutcome::failed,
            .exit_code = exit_code,
            .output = QString::fromLocal8Bit(process.readAll())};
}

bool open_with_default_application(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace kovelmar::platform
