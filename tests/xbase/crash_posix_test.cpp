/*
 * Runs table operations in forked children and interrupts them at a chosen write, after which the
 * parent reads back what is left on disk. The pwrite() defined here counts down
 * `writes_until_mishap`; the variable is set after the fork, so the parent's own writes go through
 * untouched. The children report through their exit code, which is 0 or the number of the error
 * thrown. A second test lets two processes write at once, without any mishap.
 */
#include "fixture.h"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace {

// `killed` ends the process before the write takes place, `disk_full` lets the call fail and the
// program carry on with the error.
enum class Mishap { killed, disk_full };

// Must not be 0, which the loop below takes for a run that got through.
constexpr int exit_killed = 9;

/// Set in a child process only.
int writes_until_mishap = -1;
Mishap mishap = Mishap::killed;

} // namespace

/// Takes the place of the C library's function in this test program.
extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    // The count is the number of writes that still succeed. With 2, two calls pass and the third
    // meets the mishap, which leaves -1, so later writes pass again. At -1 the first condition
    // stops the countdown.
    if (writes_until_mishap >= 0 && writes_until_mishap-- == 0) {
        // _exit() runs no destructors and flushes nothing, so the table gets no chance to tidy up,
        // as with a real kill.
        if (mishap == Mishap::killed)
            _exit(exit_killed);
        // A full disk takes what still has room.
        if (const off_t end = lseek(descriptor, 0, SEEK_END); offset + static_cast<off_t>(size) > end)
            syscall(SYS_pwrite64, descriptor, bytes, size / 2, offset);
        // Set after lseek() and syscall(), because both may change errno themselves. A write that
        // stays within the file has stored nothing by now, one that extends it has stored half.
        errno = ENOSPC;
        return -1;
    }
    // The system call is made directly, because calling pwrite() here would only call this
    // function again.
    return syscall(SYS_pwrite64, descriptor, bytes, size, offset);
}

namespace kovelmar::test {
namespace {

using namespace xbase;
using testing::AnyOf;

// The child leaves through _exit(), so it neither returns into the test runner nor destroys the
// fixture, whose temporary folder the parent still needs.
pid_t in_child(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    return child;
}

// Waits for the child to end. A child ended by a signal gives -1. An exit code keeps only eight
// bits, so this suits error numbers up to 255.
int exit_code_of(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TableTest, AMishapAtAnyWriteLeavesTheOldOrTheNewContent)
{
    const std::vector<Specimen> many(5, {.id = 8, .note = "Neu"});
    const std::pair<const char*, std::function<void(Specimens&)>> actions[] = {
        {"append", [&](Specimens& table) { table.append_all(many); }},
        {"change", [](Specimens& table) { table.change(2, [](Specimen& row) { row.note = "Anders"; }); }},
        {"grow", [&](Specimens& table) { table.replace_all(many); }},
        {"shrink", [&](Specimens& table) { table.replace_all(std::span(many).first(1)); }},
        {"pack", [](Specimens& table) { table.pack(); }},
        {"upgrade", [](Specimens& table) { table.upgrade([](Specimen& row) { row.done = true; }); }},
    };
    // Three records let five rows grow the table and one row shrink it. The missing "done" gives
    // upgrade a field to add, and the removed record gives pack something to do.
    const auto prepare = [&] { filled(3, Specimen::layout().schema().without({"done"})).remove(1); };
    const auto content = [&] { return Specimens::open(path).rows().to_vector(); };

    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        const auto run = [&, &action = action] {
            auto table = Specimens::open(path);
            action(table);
            table.sync();
        };
        prepare();
        const auto old_content = content();
        run();
        const auto new_content = content();
        // If both contents were equal, the check after a mishap would prove nothing. Record
        // numbers take part in the comparison, so pack counts as a change too.
        ASSERT_NE(old_content, new_content);

        for (const auto& [kind, expected] : {std::pair{Mishap::killed, exit_killed}, {Mishap::disk_full, 56}}) {
            int nth = 0;
            // Moves the mishap one write further each time until a run finishes without meeting
            // it. An action with four writes fails for 0 to 3 and ends the loop at 4.
            for (;; ++nth) {
                // Every attempt starts from a fresh table, since the last one may have left either
                // content behind.
                prepare();
                const int code = exit_code_of(in_child([&, kind = kind] {
                    writes_until_mishap = nth;
                    mishap = kind;
                    return error_of(run);
                }));
                if (code == 0)
                    break;
                ASSERT_EQ(code, expected) << "write " << nth;
                EXPECT_THAT(content(), AnyOf(old_content, new_content)) << "write " << nth;
            }
            // Shows that the pwrite() above was really reached at least once.
            EXPECT_GT(nth, 0);
            EXPECT_EQ(content(), new_content);
        }
    }
}

TEST_F(TableTest, TwoProcessesLoseNothingOfEachOther)
{
    constexpr int rounds = 400;
    filled(1);
    const auto work = [&](int first_id, const std::function<void(Specimen&)>& count_up) {
        auto table = Specimens::open(path);
        for (int id = first_id; id < first_id + rounds; ++id) {
            table.append({.id = id, .note = QString::number(id)});
            table.change(1, count_up);
        }
    };
    // The peer counts up `share` while this process counts up `level` in the same record. If a
    // change wrote back a stale copy of the row, counts of the other side would be lost.
    const pid_t peer = in_child([&] { return error_of([&] { work(1000, [](Specimen& row) { ++row.share; }); }); });
    work(2000, [](Specimen& row) { ++row.level; });
    ASSERT_EQ(exit_code_of(peer), 0);

    const auto table = Specimens::open(path);
    std::set<int> whole;
    // Each appended note repeats the id, so a row with another row's memo is left out. Record 1
    // with "Notiz" is left out as well, which leaves 400 ids from each process.
    for (const Specimen& row : table.select([](const Specimen& row) { return row.note.toInt() == row.id; }))
        whole.insert(row.id);
    EXPECT_EQ(std::ssize(whole), 2 * rounds);
    EXPECT_EQ(table.get(1).share, rounds);
    EXPECT_EQ(table.get(1).level, 7 + rounds);
    // `table` is still open here, so the child must be refused exclusive access.
    EXPECT_EQ(exit_code_of(in_child([&] { return error_of([&] { Specimens::open(path, Access::exclusive); }); })), 3);
}

} // namespace
} // namespace kovelmar::test
