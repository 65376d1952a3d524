#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace kovelmar {
class DealAnalyst;
}

namespace kovelmar::play {

/// What the play windows of one run of the program share.
struct PlayRoom {
    DealAnalyst& analyst;
    QPoint last_position{};      ///< where the last of them was closed
    QPointer<QWidget> ospiel{};  ///< the one activated last
    bool editpaarnummer = false; ///< the director has confirmed that numbers of the movement may be changed

    QPointer<QWidget> ot_paarung{};           ///< the one window that announces a team round
    std::optional<QPoint> pairing_position{}; ///< where that was last closed
};

} // namespace kovelmar::play
