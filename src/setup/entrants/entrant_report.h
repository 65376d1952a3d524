#pragma once

#include "print/report.h"

namespace kovelmar {
class Group;
struct TeilnehmRow;
} // namespace kovelmar

namespace kovelmar::setup {

/// The named ones among `lines`, in their order, with the table money taken.
print::Report entrant_report(const Group& group, const std::vector<TeilnehmRow>& lines);

} // namespace kovelmar::setup
