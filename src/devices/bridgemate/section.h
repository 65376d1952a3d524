#pragma once

#include "devices/bridgemate/database.h"
#include "engine/bridge.h"

#include <span>

namespace kovelmar::bridgemate {

/// A row of `RoundData`: who plays which boards at a table in a round.
struct RoundData {
    int table = 0;
    int round = 0;
    int ns_pair = 0;
    int ew_pair = 0;
    int low_board = 0;
    int high_board = 0;
};

/// How far a table's terminal has come.
struct TerminalState {
    int table = 0;
    bool uploaded = false; ///< The terminals' server has its movement.
    bool logged_on = false;
};

/// What a terminal is to show at a seat.
struct SeatText {
    QString number;
    QString name;
    bool only_if_nameless = false; ///< Leaves a seat alone that has a name.
};

/// The order in which a table's seats are listed.
inline constexpr std::array seats_by_line{Seat::north, Seat::south, Seat::east, Seat::west};

/// One group's rows in the database. The calls that return a bool say whether the database has taken the change.
class Section {
public:
    Section(Database& database, int id) : database_(&database), id_(id) {}

    Database& database() const { return *database_; }
    int id() const { return id_; }

    /// Deletes the section with its tables, rounds, seats, results and hands.
    bool remove();

    // Tables and movement

    bool add_table(int table);
    /// Four seats without number or name.
    bool add_seats(int table);
    bool add_rounds(std::span<const RoundData> rounds);
    /// Deletes the rounds of one table or of all, with the results that were sent for them.
    bool clear_rounds(std::optional<int> table = {});
    std::optional<std::vector<TerminalState>> terminals() const;
    /// For a table whose players score on their phones, so that it waits for no terminal.
    bool mark_logged_on(int table);

    /// Has the control program send the movement again from this round on, to one table or to all. 0 withdraws that.
    bool reload_from(int round, std::optional<int> table = {});
    /// Deletes the rounds from this one on and tells the terminals that play ends before it.
    bool end_before(int round);

    std::optional<int> missing_pair() const;
    bool set_missing_pair(int pair);

    // Seats

    /// Whatever the program writes at a seat is marked taken, so that it is never read as a number a player keyed.
    bool write_seat(int table, Seat seat, const SeatText& text);
    bool mark_seat_processed(int table, Seat seat);
    /// Has the terminals fetch the names of all seats again.
    bool resend_seats();

private:
    Database* database_;
    int id_;
};

} // namespace kovelmar::bridgemate
