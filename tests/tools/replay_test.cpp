/*
 * Runs the replay program on event files and checks what it prints. Events with published figures
 * are compared competitor by competitor, a small individual is compared with figures that can be
 * worked out by hand, and malformed files must end in exit code 1 and a line number. All runs go
 * through replay(), which gathers the exit code and both output streams.
 */
#include "platform/file.h"
#include "platform/folders.h"
#include "support/sandbox.h"

#include <QDir>
#include <QProcess>

#include <map>

namespace kovelmar::test {
namespace {

struct Outcome {
    int exit_code;
    QString output;
    QString errors;
};

Outcome replay(const QString& path)
{
    QProcess process;
    process.start(QDir(platform::program_folder()).filePath("replay"), {path});
    EXPECT_TRUE(process.waitForFinished(120'000));
    // Carriage returns are removed so that the expected texts hold on Windows too.
    return {process.exitCode(), QString(process.readAllStandardOutput()).remove('\r'), process.readAllStandardError()};
}

// Each space becomes a tab, so the cells of a text given here cannot contain spaces. The folder
// lives until replay() has returned.
Outcome replay_text(QByteArray text)
{
    const QTemporaryDir folder;
    platform::write_file_atomically(folder.filePath("event.tsv"), text.replace(' ', '\t'));
    return replay(folder.filePath("event.tsv"));
}

TEST(Replay, ReproducesThePublishedFiguresOfRealEvents)
{
    REQUIRE_REFERENCE();
    const QFileInfoList events = QDir(reference_path("events")).entryInfoList({"*.tsv"});
    ASSERT_FALSE(events.isEmpty());
    for (const QFileInfo& event : events) {
        SCOPED_TRACE(qPrintable(event.fileName()));
        std::map<QString, QStringList> ours;
        for (const QString& line : replay(event.filePath()).output.split('\n', Qt::SkipEmptyParts))
            ours[line.section('\t', 0, 0)] = line.split('\t');

        const QString text = platform::read_file(event.filePath());
        const QStringList published = text.split('\n').filter("published");
        // With equal counts, and at() below throwing for an unknown competitor, a row missing from
        // our output cannot pass unnoticed.
        ASSERT_EQ(std::ssize(ours), published.size());
        for (const QString& line : published) {
            const QStringList cells = line.split('\t');
            const QStringList& row = ours.at(cells[1]);
            EXPECT_EQ(row[1], cells[2]) << qPrintable(line);
            // Matchpoint events are compared by the percentage in column 2, with a tolerance; the
            // others by the score in column 3, exactly.
            if (text.contains("matchpoints"))
                EXPECT_NEAR(row[2].toDouble(), cells[3].toDouble(), 0.075) << qPrintable(line);
            else
                EXPECT_EQ(row[3].toDouble(), cells[3].toDouble()) << qPrintable(line);
        }
    }
}

TEST(Replay, ScoresAnIndividual)
{
    // Player 1 shares the better score on the first board, 100 %, and gets 60 % on the second: 80
    // % on average, or 3.20 of 4 points. Players 2 and 8 both reach (100 + 50) / 2 = 75, share
    // rank 2, and the next rank is 4.
    const Outcome outcome = replay_text("event individual matchpoints 1\r\n"
                                        "result 1 1+2 3+4 420\r\n"
                                        "result 1 5+6 7+8 -50\r\n"
                                        "adjusted 2 1+3 5+7 60 40\r\n"
                                        "adjusted 2 2+4 6+8 50 50\r\n");
    EXPECT_EQ(outcome.output, "1\t1\t80.0\t3.20\n2\t2\t75.0\t3.00\n8\t2\t75.0\t3.00\n7\t4\t70.0\t2.80\n"
                              "3\t5\t30.0\t1.20\n4\t6\t25.0\t1.00\n6\t6\t25.0\t1.00\n5\t8\t20.0\t0.80\n");
}

TEST(Replay, NamesTheLineOfAMalformedFile)
{
    for (const char* line : {"result 1 1 2", "result 1 1 2 viel", "result 1 1+3 2+4 50", "result 1 2 2 50",
                             "adjusted 1 1 2 150 50", "published 1 x 50", "event pairs butler 1"}) {
        const Outcome outcome = replay_text(QByteArray("event pairs butler 1\nresult 1 3 4 100\n") + line);
        EXPECT_EQ(outcome.exit_code, 1) << line;
        EXPECT_TRUE(outcome.errors.contains("line 3: ")) << line;
    }
}

} // namespace
} // namespace kovelmar::test
