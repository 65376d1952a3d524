#pragma once

#include "engine/movements/movement.h"

#include <optional>

namespace kovelmar {

/// The first fault that makes a movement unplayable, in words for the director; nothing for a sound one.
///
/// The rows may come in any order, and a fault of single rows is reported for the first of them. Only the checks of a
/// pairs movement look at `tables`.
std::optional<QString> movement_fault(const Movement& movement, Form form, int tables);

/// What was checked, for the director who asked and had no fault. Empty for teams.
QString movement_check_summary(Form form);

} // namespace kovelmar
