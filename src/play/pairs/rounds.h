#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <set>

// Where the play of a pairs or individual group stands. On shared boards all of this covers the whole session.

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

struct BoardRange {
    int firstboard = 1;
    int maxboard = 1;

    bool operator==(const BoardRange&) const = default;
};

/// From the group's own lowest board to the highest of its field.
BoardRange board_range(const Group& group);

/// The rounds and the boards that still lack a result.
std::set<int> open_rounds(const Group& group);
std::set<int> open_boards(const Group& group);
int open_results(const Group& group, int round);
/// The boards with a score that looks like a typing error.
std::set<int> suspicious_boards(const Group& group);

/// The planned length of a round, with time for shuffling where the round needs it.
std::chrono::seconds planned_time(const Group& group, int round);

/// Adds to `turruntime`, the account of the time that the finished rounds have taken.
void add_running_time(Group& group, std::chrono::seconds time);

/// When play will end at the pace of the rounds up to this one: "21:40", and "24:05" after midnight.
QString expected_end(const Group& group, int completed_round);

/// Marks what is open from this round on as not played, and tells the devices.
void drop_rounds(Group& group, int from_round);

/// Stamps the end time of every group of the field that has none.
void end_field_play(Group& group);

} // namespace kovelmar::play
