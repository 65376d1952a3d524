#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kovelmar::platform {

/// A running program that is spoken to in lines over its standard input and output, from one thread at a time.
class SolverProcess {
public:
    /// Starts `program` without a window. Nothing when it cannot be started.
    static std::unique_ptr<SolverProcess> start(const QString& program);
    /// Closes the program's input, which ends it, and kills it when it has not ended a moment later.
    ~SolverProcess();
    SolverProcess(const SolverProcess&) = delete;
    SolverProcess& operator=(const SolverProcess&) = delete;

    /// False when the program no longer reads.
    bool send(const QByteArray& line);
    /// The program's next line without its line end; nothing when it has ended or `limit` is over first.
    std::optional<QByteArray> receive(std::chrono::milliseconds limit);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    struct Handles;
    explicit SolverProcess(std::unique_ptr<Handles> handles);

    /// Adds what the program has written to `received_`. False when it has ended or `deadline` has passed first.
    bool read_more(Deadline deadline);

    std::unique_ptr<Handles> handles_;
    QByteArray received_;
};

} // namespace kovelmar::platform
