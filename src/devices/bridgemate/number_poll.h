#pragma once

#include "devices/bridgemate/keyed_number.h"

namespace kovelmar {
class Session;
class Tournament;
} // namespace kovelmar

namespace kovelmar::bridgemate {

class Link;

/// The log of the keyed numbers exists from the first one on.
bool has_number_log(const Tournament& tournament);
/// All numbers keyed in the tournament, in the order in which they were read.
std::vector<PlayerNumberRow> number_log(const Tournament& tournament);

/// Lets the groups of a session that were started without their numbers get them from the tables.
class NumberPoll {
public:
    explicit NumberPoll(Link& link) : link_(link) {}

    /// Seats those who have keyed a number and those whose table the director has typed. A waiting group whose
    /// numbers are then complete and sound stops waiting.
    SeatingNews poll(Session& session);

private:
    void take_keyed_numbers(Session& session, SeatingNews& news);
    void complete(Group& group);

    Link& link_;
    /// By `turnierid`, the entrants that failed their checks. They are not checked again until they change.
    std::map<int, std::vector<TeilnehmRow>> refused_;
    /// Whether the director has been told that the database keeps refusing to mark the numbers as read.
    bool refusal_told_ = false;
};

} // namespace kovelmar::bridgemate
