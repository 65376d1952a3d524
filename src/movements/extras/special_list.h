#pragma once

#include "print/report.h"

#include <optional>

namespace kovelmar {
class Group;
}

namespace kovelmar::movements {

/// With the numbers of the dialog's options.
enum class ListSort { first_name = 1, table, number, lower_name, running_number };

/// The entrants with their first seats, for the notice board. Nothing, after telling the director, while the seats are
/// not known.
std::optional<print::Report> special_entrant_list(Group& group, ListSort sort);

} // namespace kovelmar::movements
