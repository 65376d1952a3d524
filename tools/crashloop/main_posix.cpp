// Plays an evening, and at each write of each step kills the program, and again lets that write fail.
// See docs/robustness.md.

#include "crashloop/evening.h"
#include "crashloop/mishap.h"
#include "crashloop/program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace kovelmar::crashloop {
namespace {

// How a disturbed run ended: the step reported success, it was killed or reported failure, or it
// ended in some way that was not arranged.
enum Ending { acknowledged, unacknowledged, crashed };

// A missing entry gets a text of its own, so that loss can be compared like a change.
QString held(const Holdings& holdings, const QString& name)
{
    const auto found = holdings.find(name);
    return found == holdings.end() ? "nothing" : found->second;
}

/// Describes the first thing found that is neither as in `one` nor as in `other`.
std::optional<QString> deviation(const Holdings& found, const Holdings& one, const Holdings& other)
{
    // Names are taken from all three, so an entry that has vanished is noticed as well as one that
    // should not exist. Each entry is judged by itself: if `one` says 2 and `other` says 3, both
    // pass, while 4 or a missing entry is a deviation.
    for (const Holdings* holdings : {&found, &one, &other}) {
        for (const auto& [name, ignored] : *holdings) {
            const QString text = held(found, name);
            if (text != held(one, name) && text != held(other, name))
                return QString("%1 is %2, not %3 or %4").arg(name, text, held(one, name), held(other, name));
        }
    }
    return std::nullopt;
}

void copy_folder(const QString& from, const QString& to)
{
    // Without this, files left by an earlier try would stay in the folder or stand in the way of
    // the copy.
    std::filesystem::remove_all(to.toStdString());
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
}

bool perform(Program& program, const Step& step)
{
    bool done = false;
    return program.start() && program.club.attempt([&] { done = step.act(program); }) && done;
}

// Works on one live data folder, `datapath_`, with copies of it from before and after the current
// step. Between steps the live folder and `after_` are both as the last undisturbed step left
// them.
class CrashLoop {
public:
    explicit CrashLoop(int every) : every_(every) { QDir().mkpath(datapath_); }

    /// Plays the step undisturbed, to learn what it writes, and then once for each mishap.
    void play(const Step& step)
    {
        copy_folder(datapath_, folder_before_);
        const int writes = count_writes(step);
        // The result of the previous step becomes the starting point of this one. For the first
        // step that is an empty collection.
        before_ = std::exchange(after_, holdings_at_next_start());
        copy_folder(datapath_, folder_after_);

        for (int write = 0; write < writes && !step.by_terminals; ++write) {
            // The count runs on across steps. With K = 3, a step of four writes is disturbed at
            // its first and fourth, and the next step at its third.
            if (writes_passed_++ % every_ != 0)
                continue;
            for (const Mishap mishap : {Mishap::killed, Mishap::write_fails})
                try_mishap(step, mishap, write);
        }
        // The tries have left the live folder in the state of the last one, but the next step must
        // start from the undisturbed result.
        copy_folder(folder_after_, datapath_);
    }

    int crash_points = 0;
    int lost = 0;

private:
    // Includes the writes of starting and closing the program, as `repeat` does both. The mishap
    // is armed only in child processes, so nothing is disturbed here.
    int count_writes(const Step& step) const
    {
        const int earlier = writes_so_far();
        repeat(step);
        return writes_so_far() - earlier;
    }

    void repeat(const Step& step) const
    {
        if (Program program(datapath_); !perform(program, step))
            throw Failure(step.name + " is refused: " + program.director.told.join(" / "));
    }

    Holdings holdings_at_next_start() const
    {
        Program program(datapath_);
        const bool started = program.start();
        const Holdings holdings = started ? program.holdings() : Holdings();
        // A start that succeeds but has something to tell counts as a failure too. The check comes
        // after the reading, so that complaints made while reading are caught.
        if (!started || !program.director.told.isEmpty())
            throw Failure("the next start says: " + program.director.told.join(" / "));
        return holdings;
    }

    Ending run_in_child(const Step& step, Mishap mishap, int write) const
    {
        const pid_t child = fork();
        if (child == 0) {
            // Qt would complain of every failure that is arranged here.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            arm(mishap, write);
            // The program is destroyed when this function ends, so its closing writes can still
            // meet the mishap before the process leaves.
            const auto run = [&] {
                Program program(datapath_);
                return perform(program, step);
            };
            // Unlike `exit`, this runs no exit handlers and does not flush output buffers
            // inherited from the parent.
            _exit(run() ? acknowledged : unacknowledged_exit);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return crashed;
        // SIGKILL is the arranged death. A segmentation fault or an exit status of 1 counts as a
        // crash, while status 3 is a reported failure.
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == SIGKILL ? unacknowledged : crashed;
        return status == 0 ? acknowledged : WEXITSTATUS(status) == unacknowledged_exit ? unacknowledged : crashed;
    }

    void check_recovery(const Step& step, Ending ending) const
    {
        if (ending == crashed)
            throw Failure("the program has crashed");
        // A step that reported success must be there in full, even if a write failed on the way.
        // Otherwise each entry may be as before or as after.
        if (const auto fault = deviation(holdings_at_next_start(), ending == acknowledged ? after_ : before_, after_))
            throw Failure(*fault);
        // Doing the step again must succeed and lead to exactly the undisturbed result, with
        // nothing missing or doubled.
        repeat(step);
        if (const auto fault = deviation(holdings_at_next_start(), after_, after_))
            throw Failure("done again, " + *fault);
    }

    void try_mishap(const Step& step, Mishap mishap, int write)
    {
        ++crash_points;
        copy_folder(folder_before_, datapath_);
        // A failed check is counted and the evening goes on. A `Failure` in the undisturbed run is
        // not caught here and ends the whole program.
        try {
            check_recovery(step, run_in_child(step, mishap, write));
        } catch (const Failure& failure) {
            ++lost;
            std::fprintf(stderr, "%s, %s write %d: %s\n", qPrintable(step.name),
                         mishap == Mishap::killed ? "killed at" : "failing", write + 1, failure.what());
        }
    }

    /// Not 1, with which the sanitizers end a program.
    static constexpr int unacknowledged_exit = 3;

    int every_;
    int writes_passed_ = 0;
    // Must be declared before the paths below, which are built from it. Memory-backed storage is
    // preferred where it is writable, since the folders are copied for each try.
    QTemporaryDir root_{(QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/crashloop"};
    QString datapath_ = root_.filePath("Kovelmar/");
    QString folder_before_ = root_.filePath("before");
    QString folder_after_ = root_.filePath("after");
    Holdings before_;
    Holdings after_;
};

} // namespace
} // namespace kovelmar::crashloop

int main(int argc, char** argv)
{
    using namespace kovelmar::crashloop;

    const QCoreApplication application(argc, argv);
    const QCommandLineOption every("every", "Disturbs only every Kth write.", "K", "1");
    QCommandLineParser parser;
    parser.setApplicationDescription("Kills the program at each write of an evening, and lets each write fail.");
    parser.addHelpOption();
    parser.addOption(every);
    parser.process(application);

    try {
        // Text that is not a number gives 0, which is raised to 1 because the value is used as a
        // divisor.
        CrashLoop loop(std::max(parser.value(every).toInt(), 1));
        for (const Step& step : evening())
            loop.play(step);
        std::printf("crash_points %d\nlost %d\n", loop.crash_points, loop.lost);
        return loop.lost == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The undisturbed evening fails: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
