#pragma once

#include <map>

namespace kovelmar {
class Group;
}

namespace kovelmar::bridgemate {

class Link;
struct TerminalState;

enum class TableState {
    absent,         ///< Its terminal has not logged on.
    awaiting_pairs, ///< It has, but the players have not all keyed their numbers.
    ready,
    faulty, ///< A number keyed there was rejected.
};

/// How far the tables of one group are from being ready for play.
class TableStatus {
public:
    TableStatus(Link& link, Group& group) : link_(link), group_(group) {}

    /// The tables are numbered from 1. The rover's does not count.
    int table_count() const;
    TableState state(int table) const;
    void mark(int table, TableState state) { states_[table] = state; }
    /// The tables of the pairs that the phones have seated are ready. Those that have both their pairs stay so while
    /// the terminals are polled.
    void mark_seated_by_phones();

    /// Whether every table has logged on.
    bool fertig() const { return fertig_; }

    /// Reads who has logged on, and emits `table_reported` if results can come.
    void poll();

private:
    void follow(const TerminalState& terminal);

    Link& link_;
    Group& group_;
    std::map<int, TableState> states_;
    bool fertig_ = false;
};

/// Whether everybody who belongs at this table in round 1 has his number.
bool is_fully_seated(const Group& group, int table);

/// Makes this moment the group's starting time, unless it has a result already.
void stamp_start_of_play(Group& group);

} // namespace kovelmar::bridgemate
