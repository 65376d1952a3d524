/*
 * Takes the addresses of the library's calls directly, so the result always has a value.
 */
#include "platform/solver_library.h"

namespace kovelmar::platform {

std::optional<SolverLibrary> load_solver_library()
{
    return SolverLibrary{&SetResources, &CalcDDtablePBN};
}

} // namespace kovelmar::platform
