/*
 * Starts the real executable as a child process with its data redirected to an empty temporary
 * folder, waits until the last file of the first start exists there and then checks that the
 * process is still running.
 */
#include "platform/folders.h"
#include "platform/waiting.h"
#include "support/sandbox.h"

#include <QProcess>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;

TEST(Program, StartsOnANewDataFolderAndKeepsRunning)
{
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PUBLIC", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(platform::program_folder() + "/kovelmar", {});

    const QString last_made = folder.filePath("Kovelmar/poscon.dbf");
    EXPECT_TRUE(platform::wait_until([&] { return QFile::exists(last_made); }, 60s));
    // waitForFinished returns false when 500 ms pass without an exit, so false is the good result
    // here.
    EXPECT_FALSE(program.waitForFinished(500)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}

} // namespace
} // namespace kovelmar::test
