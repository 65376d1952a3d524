#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace kovelmar::platform {

/// Declarer's tricks by strain (spades, hearts, diamonds, clubs, no trump), then by hand (North, East, South, West).
using SolverTable = std::array<std::array<int, 4>, 5>;

class SolverProcess;

/// The double-dummy solver. It works in a program of its own, `ddsolver`, which the first deal starts: the library
/// takes some hundred megabytes and much of a start-up as soon as it is loaded, and a deal that it chokes on ends that
/// program instead of ours. Calls from several threads take turns.
class Solver {
public:
    /// `program` is the solver's path; by default `ddsolver` in the program folder.
    explicit Solver(QString program = {});
    /// Ends the solver's program.
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    /// Solves the deal in the text of a PBN Deal tag. Nothing when the solver refuses the deal, cannot be started, ends
    /// or takes longer than a minute; the next deal starts it again. Takes up to a few seconds, so it is not for the
    /// windows' thread. The deal must be valid: the solver answers some bad deals with nonsense.
    std::optional<SolverTable> solve(const QString& pbn);

    /// Ends the solver's program, which gives back its memory, until the next deal.
    void rest();

private:
    /// The program's answer to `deal`, which it starts where needed; nothing when it failed, and then it is ended.
    std::optional<QByteArray> ask(const QByteArray& deal);

    QString program_;
    std::mutex mutex_;
    std::unique_ptr<SolverProcess> process_;
};

} // namespace kovelmar::platform
