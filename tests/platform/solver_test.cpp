/*
 * Checks the trick tables that the solver gives for known deals and how it copes with bad input
 * and with a solver process that misbehaves. The first tests use the default solver; those for
 * POSIX put a shell script in its place, which can end early, answer nonsense or count its own
 * starts. A failure shows as an empty optional, and the next good deal must still be solved.
 */
#include "platform/solver.h"
#include "support/sandbox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <thread>

namespace kovelmar::platform {
namespace {

using testing::Optional;

// Two deals with their trick tables, as another solver gave them.
const QString first_deal = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";
// Five rows of four numbers. The scripts below print the same table as one line of twenty numbers,
// row after row.
const SolverTable first_tricks{{{5, 8, 5, 8}, {6, 6, 6, 6}, {5, 7, 5, 7}, {7, 5, 7, 5}, {6, 6, 6, 6}}};
const QString second_deal = "E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63";
const SolverTable second_tricks{{{4, 9, 4, 9}, {10, 2, 10, 2}, {8, 3, 8, 3}, {6, 7, 6, 7}, {9, 3, 9, 3}}};

TEST(Solver, SolvesDealAfterDealAndAgainAfterARest)
{
    Solver solver;
    EXPECT_THAT(solver.solve(first_deal), Optional(first_tricks));
    EXPECT_THAT(solver.solve(second_deal), Optional(second_tricks));
    solver.rest();
    EXPECT_THAT(solver.solve(first_deal), Optional(first_tricks));
}

TEST(Solver, CallsFromTwoThreadsTakeTurns)
{
    Solver solver;
    std::optional<SolverTable> other;
    // The second deal is solved while the main thread asks for the first, so mixed-up answers
    // would show in one of the tables. The join has to come before `other` is read, as the thread
    // writes it.
    std::thread thread([&] { other = solver.solve(second_deal); });
    EXPECT_THAT(solver.solve(first_deal), Optional(first_tricks));
    thread.join();
    EXPECT_THAT(other, Optional(second_tricks));
}

TEST(Solver, ARefusedDealGivesNothingAndTheNextIsSolved)
{
    Solver solver;
    // The last of these starts with a good deal but carries a line break. A script below reads its
    // deal as one line, so such a text would reach the solver as more than one.
    for (const QString& refused : {QString("N:nonsense"), QString(200, 'A'), first_deal + "\nN:"})
        EXPECT_EQ(solver.solve(refused), std::nullopt) << refused.toStdString();
    EXPECT_THAT(solver.solve(second_deal), Optional(second_tricks));
}

#ifndef _WIN32
/// A program in place of the solver that behaves as `script` says.
QString stand_in(const QTemporaryDir& folder, const QByteArray& script)
{
    const QString path = folder.filePath("solver");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + '\n');
    // Closing flushes the script to disk and must come before it is run, since Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

TEST(Solver, ASolverThatIsMissingEndsOrAnswersNonsenseGivesNothing)
{
    const QTemporaryDir folder;
    // In turn: an end without an answer, death by a signal, too few numbers, and the right count
    // of twenty with numbers above the 13 tricks of a deal.
    for (const QByteArray& script : {QByteArray("exit 0"), QByteArray("kill -9 $$"), QByteArray("echo 1 2 3"),
                                     QByteArray("echo 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 99")}) {
        Solver solver(stand_in(folder, script));
        EXPECT_EQ(solver.solve(first_deal), std::nullopt) << script.toStdString();
    }
    EXPECT_EQ(Solver(folder.filePath("absent")).solve(first_deal), std::nullopt);
}

TEST(Solver, ASolverThatHasEndedSinceItsLastDealIsStartedAgain)
{
    const QTemporaryDir folder;
    const QString counter = folder.filePath("starts");
    // Answers one deal, then ends.
    Solver solver(stand_in(folder, "echo x >>'" + QFile::encodeName(counter) +
                                       "'; read deal; echo 5 8 5 8 6 6 6 6 5 7 5 7 7 5 7 5 6 6 6 6"));
    for (int deal = 1; deal <= 3; ++deal)
        EXPECT_THAT(solver.solve(first_deal), Optional(first_tricks));
    QFile starts(counter);
    ASSERT_TRUE(starts.open(QIODevice::ReadOnly));
    // One 'x' is added for each start, so three deals must have taken three processes.
    EXPECT_EQ(starts.readAll().count('x'), 3);
}
#endif

} // namespace
} // namespace kovelmar::platform
