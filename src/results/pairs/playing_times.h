#pragma once

#include "ui/grid.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::results {

struct PlayingTime {
    QString names;
    double minutes = 0; ///< What all rounds take at the entrant's average pace.
};

/// The timed entrants of all groups of the session, slowest first.
std::vector<PlayingTime> playing_times(const Group& group);

/// Lists the `playing_times`.
class PlayingTimeWindow : public uni_form {
public:
    PlayingTimeWindow(Desk& desk, const Group& group);

private:
    Grid<PlayingTime> grid_zeit_{*this, "grid_zeit"};
};

} // namespace kovelmar::results
