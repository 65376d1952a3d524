#pragma once

#include "devices/bridgemate/received.h"

#include <chrono>
#include <set>
#include <tuple>

namespace kovelmar {
class Group;
}

namespace kovelmar::bridgemate {

/// Brings the terminals' results into the score table.
///
/// A row is marked as processed only once its result is on the disk, and storing it again changes nothing, so the
/// program may be killed at any moment. A row that fits no result row stays in the database and is reported once.
class Intake {
public:
    Intake(Database& database, Group& leader) : database_(database), leader_(leader) {}

    /// Takes what has arrived for the leader's field and emits its `results_arrived` for each round touched, lowest
    /// first. The pairs of a table that has now finished its round are credited with `time_played`.
    /// False, after a message, when the database refuses the marking. One that cannot be read is simply tried again.
    bool take_results(std::chrono::seconds time_played);

private:
    using TableRound = std::tuple<int, int, int>; ///< section, table, round

    struct Harvest;

    bool take_team_results();
    void gather(const ReceivedRow& received, Harvest& harvest);
    void report(const ReceivedRow& received, const QString& fault);
    void credit_playing_time(const Harvest& harvest, std::chrono::seconds time_played);
    void report_misfit(const ReceivedRow& received);
    bool acknowledge(std::span<const int> ids, const std::set<int>& rounds);

    Database& database_;
    Group& leader_;
    std::set<int> reported_;
    std::set<TableRound> credited_;
    bool refusal_told_ = false;
};

} // namespace kovelmar::bridgemate
