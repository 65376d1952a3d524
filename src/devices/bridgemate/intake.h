#pragma once

#include "devices/bridgemate/received.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace kovelmar {
class Group;
}

namespace kovelmar::bridgemate {

/// What the director reads when the database fails the program.
inline constexpr char database_problem[] = "Es ist ein Problem mit der Datenbank aufgetreten.\n"
                                           "Bitte starten Sie Kovelmar und das Bridgemate-Steuerprogramm neu.";

/// A row that waits in the database and fits a board of the field.
struct WaitingResult {
    ReceivedRow sent;
    /// Of a team event: the home team and the visitors of the match the board belongs to.
    std::optional<std::pair<int, int>> match;
};

/// Brings the terminals' results into the score table.
///
/// A row is marked as processed only once its result is on the disk, and storing it again changes nothing, so the
/// program may be killed at any moment. A row that fits no result row stays in the database and is reported once.
class Intake {
public:
    Intake(Database& database, Group& leader) : database_(database), leader_(leader) {}

    /// Takes what has arrived for the leader's field and emits its `results_arrived` for each round touched, lowest
    /// first. The pairs of a table that has now finished its round are credited with `time_played`.
    /// False, after a message, when the database refuses the marking; `device_results_changed` then tells of what was
    /// stored all the same. One that cannot be read is simply tried again. Rows `left_for_later` are neither taken nor
    /// marked.
    bool take_results(std::chrono::seconds time_played,
                      const std::function<bool(const ReceivedRow&)>& left_for_later = {});

    /// What `take_results` would take now, in the order sent: the rows that fit a board of the field. Nothing when
    /// the database cannot be read. A row that names a round which the movement lacks, or in a team event one
    /// under which the database never holds a round, is marked processed on the way.
    std::optional<std::vector<WaitingResult>> waiting_results();
    /// Takes these rows as `take_results` does, but credits no playing time: the round has been timed when it ended.
    bool take_late_results(const std::vector<WaitingResult>& waiting);

private:
    using TableRound = std::tuple<int, int, int>; ///< section, table, round

    struct Harvest;

    bool take(const std::vector<ReceivedRow>& received, std::optional<std::chrono::seconds> time_played);
    bool take_team_results(const std::vector<ReceivedRow>& received);
    /// The rows that fit a board, and in `strays` those that name a round in which no result can be.
    std::vector<WaitingResult> waiting_field_results(const std::vector<ReceivedRow>& received,
                                                     std::vector<int>& strays);
    std::vector<WaitingResult> waiting_team_results(const std::vector<ReceivedRow>& received, std::vector<int>& strays);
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
