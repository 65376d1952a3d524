#pragma once

#include <QPoint>

namespace kovelmar {
class DealAnalyst;
}

namespace kovelmar::play {

/// What the play windows of one run of the program share.
struct PlayRoom {
    DealAnalyst& analyst;
    QPoint last_position{};      ///< where the last of them was closed
    bool editpaarnummer = false; ///< the director has confirmed that numbers of the movement may be changed
};

} // namespace kovelmar::play
