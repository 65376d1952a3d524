#pragma once

#include "core/tables/spieler.h"

#include <optional>

namespace kovelmar::settings {

/// The player that a line of the federation's member list describes. Nothing for a line without member number or
/// surname, such as the head line.
std::optional<SpielerRow> parse_member(QStringView line);

} // namespace kovelmar::settings
