/*
 * Cuts the program's output into lines; whatever follows a line end stays in `received_` for the
 * next call.
 */
#include "platform/solver_process.h"

namespace kovelmar::platform {

std::optional<QByteArray> SolverProcess::receive(std::chrono::milliseconds limit)
{
    // Fixed once, so the limit covers the whole line however many pieces it arrives in.
    const Deadline deadline = std::chrono::steady_clock::now() + limit;
    while (!received_.contains('\n')) {
        if (!read_more(deadline))
            return std::nullopt;
    }
    const qsizetype end = received_.indexOf('\n');
    QByteArray line = received_.first(end);
    received_.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace kovelmar::platform
