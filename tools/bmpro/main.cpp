// Stands in for the Bridgemate control program with its server and terminals; see docs/bridgemates.md.
//
//   bmpro /f:[DATABASE] [/r] [/m] [/s] [/h:[SECTION]]
//
// It follows "terminals.txt" beside the database, and writes what it does to "terminals.log" there.

#include "bmpro/script.h"
#include "devices/bridgemate/options.h"
#include "platform/foreign_windows.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include <iostream>

namespace {

using namespace kovelmar;
using namespace std::chrono_literals;

/// Windows has split the path at its blanks.
QString database_named_in(const QStringList& arguments)
{
    return QRegularExpression(R"(/f:\[(.*?)\]( /|$))").match(arguments.join(' ')).captured(1);
}

class ControlProgram {
public:
    explicit ControlProgram(const QString& file) : folder_(QFileInfo(file).dir()), file_(file), terminals_(file) {}

    bool start(const QStringList& arguments)
    {
        log({"launch " + arguments.join(' ')});
        for (const char* name : {"MemberNumbers", "ShowPlayerNames", "ShowRank", "ShowPairNumbers", "NextSeatings",
                                 "GroupSections", "ShowPercentage", "AutoBoardNumber", "EnterHandRecord"}) {
            if (const auto value = platform::registry_value(bridgemate::options_key, name))
                log({QString("option %1=%2").arg(name, *value)});
        }
        const bool uploaded = terminals_.upload(arguments.contains("/s"));
        log({uploaded ? "uploaded" : "refused: no movement data is available for the tables"});
        return uploaded;
    }

    void work()
    {
        // Nobody will end us once the data folder is gone.
        if (!QFile::exists(file_))
            return QCoreApplication::quit();
        log(terminals_.take_changes());
        take_new_lines();
        log(script_.run());
    }

    void log(const QStringList& lines) const
    {
        QFile file(folder_.filePath("terminals.log"));
        if (!lines.isEmpty() && file.open(QIODevice::Append))
            file.write((lines.join('\n') + '\n').toUtf8());
    }

private:
    /// Takes the file away, so that a later launch does not key everything a second time.
    void take_new_lines()
    {
        QFile file(folder_.filePath("terminals.txt"));
        if (file.size() == 0 || !file.rename(folder_.filePath("terminals.taken")) || !file.open(QIODevice::ReadOnly))
            return;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            script_.add(line);
        file.remove();
    }

    QDir folder_;
    QString file_;
    tools::Terminals terminals_;
    tools::Script script_{terminals_};
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString file = database_named_in(arguments);
    if (file.isEmpty()) {
        std::cerr << "usage: bmpro /f:[DATABASE] [/r] [/m] [/s] [/h:[SECTION]]\n";
        return EXIT_FAILURE;
    }

    const platform::FindableWindow window("Bridgemate Control Software", "ThunderRT6FormDC");
    ControlProgram program(file);
    if (!program.start(arguments))
        return EXIT_FAILURE;

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { program.work(); });
    QObject::connect(&window, &platform::FindableWindow::minimised, [&] { program.work(); });
    timer.start(50ms);
    QCoreApplication::exec();
    program.log({"ended"});
    return EXIT_SUCCESS;
}
