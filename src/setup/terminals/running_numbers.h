#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// "Setze P-Nr.=Nr.": numbers the entrants in the order of their lines. In a Mitchell the first half sits North-South
/// and the second East-West, each counting on from the number that its line has at table 1. Changes nothing, after a
/// message, when the two lines would then overlap.
void number_by_running_numbers(Group& group);

} // namespace kovelmar::setup
