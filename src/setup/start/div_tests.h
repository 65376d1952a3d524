#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Checks the field and the settings of a group before its first start. False after telling the director the first
/// thing that is wrong.
bool div_tests(const Group& group);

/// Whether about half the entrants are marked North-South. If not, the director is told.
bool lines_are_balanced(const Group& group);

} // namespace kovelmar::setup
