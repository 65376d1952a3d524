#include "platform/solver.h"

#include <dds/dll.h>

#include <algorithm>
#include <mutex>

namespace kovelmar::platform {
namespace {

// Left alone the library takes 650 MB. This is almost as fast; with much less it ends the process.
constexpr int memory_limit_mb = 160;
constexpr int thread_limit = 4;

/// The library keeps its working memory in globals, so there is one of these and one call at a time.
class Library {
public:
    Library() { SetResources(memory_limit_mb, thread_limit); }

    bool solve(const ddTableDealPBN& deal, ddTableResults& results)
    {
        const std::scoped_lock turn(mutex_);
        return CalcDDtablePBN(deal, &results) == RETURN_NO_FAULT;
    }

private:
    std::mutex mutex_;
};

} // namespace

std::optional<SolverTable> solve_deal(const QString& pbn)
{
    static Library library;

    ddTableDealPBN deal{};
    const QByteArray text = pbn.toLatin1();
    if (text.isEmpty() || text.size() >= std::ssize(deal.cards))
        return std::nullopt;
    std::ranges::copy(text, deal.cards);

    ddTableResults results{};
    if (!library.solve(deal, results))
        return std::nullopt;

    SolverTable table{};
    for (std::size_t strain = 0; strain < table.size(); ++strain)
        std::ranges::copy(results.resTable[strain], table[strain].begin());
    return table;
}

} // namespace kovelmar::platform
