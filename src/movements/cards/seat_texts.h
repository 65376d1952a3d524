#pragma once

#include "engine/movements/movement.h"

namespace kovelmar::movements {

/// What a table card tells one seat about the next round. Empty where no rule holds for the whole session.
struct SeatText {
    QString text;
    bool has_several_destinations = false; ///< The text names one table, but the pairs go to others too.
};

/// For a seat of a pairs movement. The scramble and skip rounds are a Mitchell's, and 0 otherwise.
SeatText makego(const Movement& movement, int table, Seat seat, int scram_nach = 0, int hamm_nach = 0);

/// For a seat of an individual movement.
QString makegoi(const Movement& movement, int table, Seat seat);

} // namespace kovelmar::movements
