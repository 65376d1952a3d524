#pragma once

#include "core/tables/results.h"

#include <span>

namespace kovelmar {

/// Where a result row keeps what belongs to one pair, or to one player of an individual.
struct ResultSeat {
    Seat seat;
    int ResultRow::*entrant;
    QString ResultRow::*remark;
    double ResultRow::*mps;
};

/// North and East, who stand for their pairs; in an individual followed by South and West.
inline std::span<const ResultSeat> result_seats(Form form)
{
    using R = ResultRow;
    static constexpr std::array pairs{ResultSeat{Seat::north, &R::pairns, &R::rem_ns, &R::mps_ns},
                                      ResultSeat{Seat::east, &R::pairew, &R::rem_ew, &R::mps_ew}};
    static constexpr std::array players{
        ResultSeat{Seat::north, &R::n, &R::rem_ns, &R::mps_ns}, ResultSeat{Seat::east, &R::e, &R::rem_ew, &R::mps_ew},
        ResultSeat{Seat::south, &R::s, &R::rem_s, &R::mps_s}, ResultSeat{Seat::west, &R::w, &R::rem_w, &R::mps_w}};
    if (form == Form::individual)
        return players;
    return pairs;
}

} // namespace kovelmar
