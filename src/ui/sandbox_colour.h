#pragma once

#include <QColor>

namespace kovelmar {

/// Marks the matches whose halves are played in different rounds.
inline constexpr QColor sandbox_colour{223, 207, 153};

} // namespace kovelmar
