#pragma once

namespace kovelmar {
class Group;
struct TeilnehmRow;
} // namespace kovelmar

/// Pair numbers, tables and directions as the director types them. Where the movement is known, each follows from the
/// others. What cannot be is said and taken back.
namespace kovelmar::setup {

void set_table(Group& group, const TeilnehmRow& line, int t_nummer);
void set_direction(Group& group, const TeilnehmRow& line, bool ns);
/// Another line with that number loses it. In a team event this is the team's number.
void set_number(Group& group, const TeilnehmRow& line, int p_nummer);

/// Numbers the field in the order of the list: a Mitchell's first half at North-South, its second at East-West.
/// The placeholder of an individual exchanges numbers with the player whose seat never moves.
void number_in_order(Group& group);

void clear_numbers(Group& group);
void clear_tables(Group& group);

} // namespace kovelmar::setup
