#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A number that was keyed at a terminal, in the tournament's log "plnum_<zumturnier>".
struct PlayerNumberRow : xbase::Row {
    int tischnr = 0;
    QString richtung; ///< "N", "S", "E" or "W"
    int nummer = 0;
    double sekunden = 0; ///< Since midnight.
    QString gruppe;
    bool numfound = false; ///< It gave the entrant `teilnid` its pair number.
    int teilnid = 0;
    bool founddbv = false; ///< It is that entrant's member number, not its running number.

    bool operator==(const PlayerNumberRow&) const = default;
    static const xbase::Layout<PlayerNumberRow>& layout();
};

} // namespace kovelmar
