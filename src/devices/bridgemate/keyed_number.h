#pragma once

#include "core/tables/plnum.h"
#include "core/tables/teilnehm.h"
#include "devices/bridgemate/section.h"
#include "devices/bridgemate/table_status.h"
#include "xbase/table.h"

namespace kovelmar {
class Group;
struct MovementRow;
} // namespace kovelmar

namespace kovelmar::bridgemate {

/// What a player has keyed at his seat: his member number, or the running number of his line in the entrant list.
struct KeyedNumber {
    int section = 0;
    int table = 0;
    Seat seat = Seat::north;
    int number = 0;
    bool handled = false;
};

/// What the numbers of one poll mean for the entrants window.
struct SeatingNews {
    struct TableMark {
        int section;
        int table;
        TableState state;
    };

    std::vector<TableMark> marks;
    bool needs_director = false; ///< A number was rejected, and the pair number must be typed.
    bool stopped = false;        ///< A table is not in the movement. The director has been told.
};

/// Seats the entrants of one group by the numbers that one poll has read, and answers their terminals.
class FreeSeating {
public:
    FreeSeating(Section section, Group& group, xbase::Table<PlayerNumberRow>& log, std::span<KeyedNumber> poll,
                SeatingNews& news)
        : section_(section), group_(group), log_(log), poll_(poll), news_(news)
    {
    }

    /// Logs the number and deals with it. Whatever comes of it, it is not read again.
    void take(const KeyedNumber& keyed);

private:
    struct Match {
        TeilnehmRow line;
        bool by_member_number;
    };

    std::optional<Match> find_entrant(int number) const;
    void reject_unknown(const KeyedNumber& keyed);
    Seat settle_rivalry(const KeyedNumber& keyed, const Match& match, const MovementRow& table);
    bool was_keyed_for_east(const KeyedNumber& keyed) const;
    void reject_second_place(const KeyedNumber& keyed, const Match& match);
    void seat(const TeilnehmRow& line, int table, Seat seat, int p_nummer);
    void mark_doubles();
    void mark_table(int table, TableState state);
    int number_at(const MovementRow& table, Seat seat) const;

    Section section_;
    Group& group_;
    xbase::Table<PlayerNumberRow>& log_;
    std::span<KeyedNumber> poll_;
    SeatingNews& news_;
};

} // namespace kovelmar::bridgemate
