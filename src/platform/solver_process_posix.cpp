/*
 * Runs a helper program as a child process and talks to it over one connected socket pair. start()
 * keeps one end and gives the program the other as its standard input and output. send() writes a
 * line completely or fails, and read_more() appends to received_ what arrives before a deadline.
 * The destructor closes the sending direction first, so that the program can end by itself, and
 * kills it only after about two seconds.
 */
#include "platform/solver_process.h"

#include <QFile>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace kovelmar::platform {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// One socket stands for both of the program's channels: unlike a pipe it can be written without the risk of a
/// signal that ends us when the program has gone.
struct SolverProcess::Handles {
    pid_t id = 0;
    int socket = -1;
};

std::unique_ptr<SolverProcess> SolverProcess::start(const QString& program)
{
    int ends[2];
    // SOCK_CLOEXEC closes both original descriptors when the program starts. The copies made by
    // dup2 below lack that flag, so the program keeps just its two standard channels.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const QByteArray path = QFile::encodeName(program);
    char* arguments[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t id = 0;
    const int failure = posix_spawn(&id, path.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While we held a copy of the program's end, its exit would not end the stream, and
    // read_more() would wait until the deadline.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        return nullptr;
    }
    return std::unique_ptr<SolverProcess>(new SolverProcess(std::make_unique<Handles>(Handles{id, ends[0]})));
}

SolverProcess::SolverProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

SolverProcess::~SolverProcess()
{
    shutdown(handles_->socket, SHUT_WR);
    const Clock::time_point deadline = Clock::now() + 2s;
    // waitpid returns 0 while the program runs. Otherwise it has collected the exit status, so
    // that no zombie remains.
    while (waitpid(handles_->id, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(handles_->id, SIGKILL);
            waitpid(handles_->id, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    close(handles_->socket);
}

bool SolverProcess::send(const QByteArray& line)
{
    // The socket may take a part only: of 1000 bytes it takes 600, and the next turn starts at
    // byte 600. An interrupted call returns -1, which counts as 0 bytes and is repeated.
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t written = ::send(handles_->socket, line.constData() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR)
            return false;
        sent += std::max<ssize_t>(written, 0);
    }
    return true;
}

bool SolverProcess::read_more(Deadline deadline)
{
    // Rounded up, so that 0.3 ms left becomes a wait of 1 ms and not a poll that returns at once.
    // Past the deadline nothing is polled.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{.fd = handles_->socket, .events = POLLIN};
    const int ready = left > 0ms ? poll(&readable, 1, int(left.count())) : 0;
    // An interrupted wait returns true with nothing appended: true means that asking again is
    // worthwhile, not that bytes have come.
    if (ready <= 0)
        return ready < 0 && errno == EINTR;
    char buffer[512];
    const ssize_t got = recv(handles_->socket, buffer, sizeof buffer, 0);
    if (got > 0)
        received_.append(buffer, got);
    // Zero bytes mean that the program has closed its end, which is as final as an error.
    return got > 0 || (got < 0 && errno == EINTR);
}

} // namespace kovelmar::platform
