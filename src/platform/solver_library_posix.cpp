#include "platform/solver_library.h"

#include <QLibrary>

namespace kovelmar::platform {

// The library takes 50 MB and longer than the rest of the start-up as soon as it is loaded, so it is not linked.
std::optional<SolverLibrary> load_solver_library()
{
    QLibrary dds("dds", 0);
    const SolverLibrary calls{reinterpret_cast<decltype(&SetResources)>(dds.resolve("SetResources")),
                              reinterpret_cast<decltype(&CalcDDtablePBN)>(dds.resolve("CalcDDtablePBN"))};
    return calls.set_resources && calls.calculate_table ? std::optional(calls) : std::nullopt;
}

} // namespace kovelmar::platform
