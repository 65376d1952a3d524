#include "devices/bridgemate/intake.h"
#include "fixture.h"
#include "platform/file.h"

#include <QFile>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr int exit_killed = 9;

/// Set in a child process only.
int writes_until_kill = -1;

ssize_t write_or_die(int descriptor, const void* bytes, size_t size, off_t offset)
{
    if (writes_until_kill >= 0 && writes_until_kill-- == 0)
        _exit(exit_killed);
    return syscall(SYS_pwrite64, descriptor, bytes, size, offset);
}

/// Runs `work` in a child process that is killed at its first write, then at its second and so on, until it ends by
/// itself. Before each run `prepare` sets the scene, and after it `check` looks at what the kill left. Returns the
/// number of runs.
int kill_at_each_write(const std::function<void()>& prepare, const std::function<bool()>& work,
                       const std::function<void(int kills)>& check)
{
    for (int kills = 0;; ++kills) {
        prepare();
        const pid_t child = fork();
        if (child == 0) {
            writes_until_kill = kills;
            _exit(work() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int ending = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_THAT(ending, testing::AnyOf(0, exit_killed)) << "at write " << kills;
        check(kills);
        if (ending != exit_killed || testing::Test::HasFatalFailure())
            return kills + 1;
    }
}

} // namespace

// These take the place of the C library's functions in this test program: the tables use the one, SQLite the other.

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    return write_or_die(descriptor, bytes, size, offset);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    return write_or_die(descriptor, bytes, size, offset);
}

namespace kovelmar::test {
namespace {

TEST_F(BridgemateTest, KilledAtAnyWriteTheIntakeEndsWithTheSameResults)
{
    begin({.entrants = 4, .runden = 3});
    terminals->play_round(1);
    const tools::BoardPlace corrected = terminals->boards_of_round(1).front();
    terminals->key_result(corrected, {.remarks = "Result erased"});
    terminals->key_result(corrected, {.remarks = "60%-40%"});
    terminals.reset();
    link.close();

    const QByteArray database = platform::read_file(file());
    const std::vector<ResultRow> open_rows = group().results();
    const auto take = [&] {
        Database connection;
        return connection.open(file()) && Intake(connection, group()).take_results({});
    };
    ASSERT_TRUE(take());
    const std::vector<ResultRow> expected = group().results();
    ASSERT_NE(expected, open_rows);

    const int kills = kill_at_each_write(
        [&] {
            platform::write_file_atomically(file(), database);
            group().session().results().replace_all(open_rows);
        },
        take,
        [&](int kills) {
            ASSERT_TRUE(take());
            ASSERT_EQ(group().results(), expected) << "killed at write " << kills;
        });
    EXPECT_GT(kills, 4);
}

TEST_F(BridgemateTest, AStartKilledAtAnyWriteIsCompletedByTheResume)
{
    create();
    const auto contents = [&] {
        QStringList rows;
        for (const char* table : {"Section", "Tables", "RoundData", "PlayerNumbers", "PlayerNames"})
            rows << table << query(QString("SELECT * FROM [%1] ORDER BY 1, 2, 3").arg(table));
        // Without this table the control program takes the options that the start has set.
        rows << (link.con_hand().select("SELECT COUNT(*) FROM [Settings]") ? "Settings" : "");
        return rows;
    };
    const auto load = [&] { return link.init_db(group()) && load_movement(*link.section(group()), group()); };
    const auto resume = [&] {
        link.close();
        dialogs.expect_question("BMPro ist nicht gestartet", Answer::no);
        return link.resume_group(group());
    };
    ASSERT_TRUE(load() && resume());
    const QStringList expected = contents();
    ASSERT_GT(count("[RoundData]"), 0);

    const int kills = kill_at_each_write(
        [&] {
            link.close();
            QFile::remove(file());
        },
        load,
        [&](int kills) {
            ASSERT_TRUE(resume()) << "killed at write " << kills;
            ASSERT_EQ(contents(), expected) << "killed at write " << kills;
            ASSERT_THAT(dialogs.take_messages(), IsEmpty());
        });
    EXPECT_GT(kills, 4);
}

} // namespace
} // namespace kovelmar::test
