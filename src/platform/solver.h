#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kovelmar::platform {

/// Declarer's tricks by strain (spades, hearts, diamonds, clubs, no trump), then by hand (North, East, South, West).
using SolverTable = std::array<std::array<int, 4>, 5>;

/// Solves the deal in the text of a PBN Deal tag double dummy; nothing when the solver refuses it.
/// Takes up to a few seconds, so it is not for the windows' thread; calls from several threads take turns.
/// The deal must be valid: the solver answers some bad deals with nonsense and others with a dump file.
std::optional<SolverTable> solve_deal(const QString& pbn);

} // namespace kovelmar::platform
