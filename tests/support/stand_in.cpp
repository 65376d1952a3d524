#include "support/stand_in.h"

#include "core/club.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/waiting.h"
#include "support/sandbox.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace kovelmar::test {

using namespace std::chrono_literals;

StandIn::StandIn(Club& club) : dbs_(club.data().dbs())
{
    club.change_basics([](BasicsRow& basics) {
        basics.bridgemate = true;
        basics.bmpropath = platform::program_folder();
    });
}

StandIn::~StandIn()
{
    // The sandbox hides all other processes of that name.
    if (platform::end_process(platform::progruns("BMPro.exe")))
        platform::wait_until([] { return platform::progruns("BMPro.exe") == 0; }, 10s);
}

void StandIn::key(const QStringList& lines)
{
    // Writes the lines together, then awaits a reply for each in order.
    platform::write_file_atomically(dbs_ + "terminals.txt", lines.join('\n').toUtf8());
    for (const QString& line : lines) {
        QString logged = await(' ' + line);
        while (logged.startsWith("update")) // which ends in "from round 1"
            logged = await(' ' + line);
        // A reply that contains the line but does not start with "ok" fails here, and so does the
        // empty text after a timeout.
        EXPECT_EQ(logged, "ok " + line);
    }
}

QString StandIn::await(const QString& text)
{
    // The event loop stands still, so that the program's timers tick only when the test turns the clock.
    for (const QDeadlineTimer deadline(20s); !deadline.hasExpired(); QThread::msleep(10)) {
        const QStringList lines = log();
        for (qsizetype index = lines_seen_; index < lines.size(); ++index) {
            if (lines[index].contains(text)) {
                // Lines passed over on the way count as seen too, and a later call will not find
                // them.
                lines_seen_ = index + 1;
                return lines[index];
            }
        }
    }
    ADD_FAILURE() << "The stand-in never logged \"" << text.toStdString() << "\":\n" << log().join('\n').toStdString();
    return {};
}

QStringList StandIn::log() const
{
    QFile file(dbs_ + "terminals.log");
    QStringList lines = QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).split('\n');
    // Drops what follows the last line break, so a line still being written is not matched too
    // early. A log that does not exist yet gives an empty list.
    lines.removeLast();
    return lines;
}

} // namespace kovelmar::test
