/*
 * Starts a small peer program to check launching, waiting, killing and window messages against
 * real processes. The peer leaves its report in a temporary folder, and the tests read it once the
 * process has gone. Waits are bounded, so a peer that hangs fails a test instead of blocking it.
 */
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/foreign_windows.h"
#include "platform/processes.h"
#include "platform/waiting.h"
#include "support/sandbox.h"

#include <QDir>
#include <QTimer>

namespace kovelmar::platform {
namespace {

using namespace std::chrono_literals;

class Processes : public testing::Test {
protected:
    Launch peer(const QStringList& arguments) const
    {
        return {.program = program_folder() + "/Platform_Peer.exe", .arguments = arguments, .folder = folder.path()};
    }

    QStringList report() const
    {
        const QString path = folder.filePath("report.txt");
        // The file may exist before it is complete, so the end of the process is awaited too.
        EXPECT_TRUE(wait_until([&] { return QFile::exists(path) && progruns("platform_peer.exe") == 0; }, 30s));
        return QString::fromUtf8(read_file(path)).split('\n');
    }

    WindowHandle start_window() const
    {
        Launch what = peer({"window", "Zähler 2/3, bereit", "PeerMainForm"});
        what.show = ShowMode::minimised;
        EXPECT_TRUE(launch(what));
        // The title and the class are both matched by their beginnings. If no window appears in
        // time, value() below throws.
        wait_until([] { return getwinhandleapi("Zähler 2/3,", "Peer").has_value(); }, 30s);
        return getwinhandleapi("Zähler", "Peer").value();
    }

    const QTemporaryDir folder{QDir::tempPath() + "/Büro Süd-XXXXXX"};
};

TEST_F(Processes, ArgumentsArriveAsTheyWereGiven)
{
    // Each one would change under careless quoting: the empty string would vanish, the final
    // backslash would escape a closing quote, and a shell would act on the $, ; and |.
    const QStringList arguments{"two words", "", R"(say "no")", R"(C:\Mein Club\)", "$HOME; a & b | c", "Müller €"};
    ASSERT_TRUE(launch(peer(QStringList("report") + arguments)));
    EXPECT_EQ(report(), arguments);
}

TEST_F(Processes, AMissingProgramIsNotStarted)
{
    EXPECT_FALSE(launch({}));
    EXPECT_FALSE(launch({.program = "absent.exe", .folder = folder.path()}));
    EXPECT_EQ(run({.program = "absent.exe"}, 1s).outcome, RunOutcome::not_started);
}

TEST_F(Processes, RunTellsHowTheProgramEnded)
{
    EXPECT_EQ(run(peer({"report"}), 30s).outcome, RunOutcome::succeeded);

    const RunResult failure =
        run({.program = "platform_peer.exe", .arguments = {"fail"}, .folder = program_folder()}, 30s);
    EXPECT_EQ(failure.outcome, RunOutcome::failed);
    EXPECT_EQ(failure.exit_code, 3);
    EXPECT_TRUE(failure.output.contains("no luck"));
}

TEST_F(Processes, ASlowProgramIsKilledWhileTimersGoOn)
{
    bool ticked = false;
    // The timer can fire only if run keeps the event loop going while it waits.
    QTimer::singleShot(0, [&] { ticked = true; });
    EXPECT_EQ(run(peer({"window", "Slow", "Slow"}), 200ms).outcome, RunOutcome::timed_out);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(progruns("platform_peer.exe"), 0);
}

TEST_F(Processes, AWindowIsFoundByBothPrefixesAndTakesMessages)
{
    const WindowHandle window = start_window();
    // "MainForm" and "bereit" occur in the class and the title, but not at their start.
    EXPECT_FALSE(getwinhandleapi("Zähler", "MainForm"));
    EXPECT_FALSE(getwinhandleapi("bereit", "Peer"));

    // The window starts minimised, so restoring comes first to be a real change; quit must come
    // last, as it ends the peer and lets report() return.
    for (const WindowMessage message : {WindowMessage::restore, WindowMessage::minimise, WindowMessage::quit})
        EXPECT_TRUE(post_message(window, message));
    EXPECT_EQ(report(), (QStringList{"restored", "minimised"}));
    EXPECT_FALSE(post_message(window, WindowMessage::quit));
}

TEST_F(Processes, AProcessIsFoundByItsWholeNameUntilItIsEnded)
{
    start_window();
    EXPECT_EQ(progruns("platform.exe"), 0);
    EXPECT_EQ(progruns(program_folder() + "/platform_peer.exe"), 0);

    // Case and surrounding spaces are ignored, whereas part of a name or a full path finds
    // nothing.
    ASSERT_TRUE(end_process(progruns(" PLATFORM_peer.EXE ")));
    EXPECT_TRUE(
        wait_until([] { return progruns("platform_peer.exe") == 0 && !getwinhandleapi("Zähler", "Peer"); }, 30s));
    // progruns returns 0 when nothing is found, so end_process has to refuse that value.
    EXPECT_FALSE(end_process(0));
}

} // namespace
} // namespace kovelmar::platform
