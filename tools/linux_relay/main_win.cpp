// Lets the tests under Wine use their Linux helpers: a copy named "pdftotext.exe" runs pdftotext, and hands on its
// output and its exit code. Wine can start a Linux program, but can neither read from it, wait for it nor end it, so
// all of that goes through files.

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>

namespace {

/// The program's input stays open for as long as the file "alive" is there.
constexpr char script[] =
    R"(while [ -e alive ]; do sleep 0.2; done | { "$@" >>output; echo $? >ending; mv ending status; })";

QString for_linux(const QString& argument)
{
    if (!argument.mid(1).startsWith(":/"))
        return argument;
    const auto unix_name =
        reinterpret_cast<char* (*)(const wchar_t*)>(QLibrary::resolve("kernel32", "wine_get_unix_file_name"));
    return unix_name(QDir::toNativeSeparators(argument).toStdWString().c_str());
}

/// The file goes with this process, also when that is killed.
void make_sign_of_life(const QString& path)
{
    CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

void pass_on(const QByteArray& bytes)
{
    DWORD written = 0;
    if (!bytes.isEmpty())
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList command{"-c", script, "sh", QFileInfo(QCoreApplication::applicationFilePath()).baseName()};
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        command << for_linux(argument);

    const QTemporaryDir folder;
    make_sign_of_life(folder.filePath("alive"));
    QFile output(folder.filePath("output"));
    if (!output.open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
        !QProcess::startDetached("Z:/bin/sh", command, folder.path()))
        return EXIT_FAILURE;

    QFile status(folder.filePath("status"));
    for (bool ended = false; !ended; QThread::msleep(10)) {
        ended = status.open(QIODevice::ReadOnly);
        pass_on(output.readAll());
    }
    return status.readAll().trimmed().toInt();
}
