#pragma once

#include <dds/dll.h>

#include <optional>

namespace kovelmar::platform {

/// The calls of the double-dummy library that the program uses.
struct SolverLibrary {
    decltype(&SetResources) set_resources = nullptr;
    decltype(&CalcDDtablePBN) calculate_table = nullptr;
};

/// Nothing where the library is not installed.
std::optional<SolverLibrary> load_solver_library();

} // namespace kovelmar::platform
