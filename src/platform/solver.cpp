#include "platform/solver.h"

#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/solver_process.h"

#include <QDir>

#include <utility>

namespace kovelmar::platform {
namespace {

using namespace std::chrono_literals;

/// A hard deal takes two seconds. One that takes this long has hung the solver.
constexpr auto deal_limit = 1min;

/// The program answers a deal with the 20 numbers of its table, or with the library's negative error code.
std::optional<SolverTable> table_of(const QByteArray& answer)
{
    const QList<QByteArray> numbers = answer.simplified().split(' ');
    SolverTable table{};
    if (numbers.size() != qsizetype(table.size() * table[0].size()))
        return std::nullopt;
    auto number = numbers.begin();
    for (auto& by_hand : table) {
        for (int& tricks : by_hand) {
            bool ok = false;
            tricks = (number++)->toInt(&ok);
            if (!ok || tricks < 0 || tricks > 13)
                return std::nullopt;
        }
    }
    return table;
}

} // namespace

Solver::Solver(QString program)
    : program_(program.isEmpty() ? find_program(program_folder(), "ddsolver.exe").value_or(QString())
                                 : std::move(program))
{
}

Solver::~Solver() = default;

std::optional<SolverTable> Solver::solve(const QString& pbn)
{
    const QByteArray deal = pbn.toLatin1();
    if (deal.isEmpty() || deal.contains('\n') || deal.contains('\r') || program_.isEmpty())
        return std::nullopt;

    const std::scoped_lock turn(mutex_);
    // A program that has solved before may have ended since, so it gets one more try with a fresh one.
    const bool fresh = !process_;
    std::optional<QByteArray> answer = ask(deal);
    if (!answer && !fresh)
        answer = ask(deal);
    return answer ? table_of(*answer) : std::nullopt;
}

std::optional<QByteArray> Solver::ask(const QByteArray& deal)
{
    if (!process_)
        process_ = SolverProcess::start(program_);
    std::optional<QByteArray> answer;
    if (process_ && process_->send(deal + '\n'))
        answer = process_->receive(deal_limit);
    if (!answer)
        process_.reset();
    return answer;
}

void Solver::rest()
{
    const std::scoped_lock turn(mutex_);
    process_.reset();
}

} // namespace kovelmar::platform
