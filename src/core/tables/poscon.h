#pragma once

#include "engine/bridge.h"
#include "xbase/layout.h"

namespace kovelmar {

/// The double-dummy result of one board.
struct PosconRow : xbase::Row {
    int board = 0;
    /// By `Seat`, then by `Strain`: the fields `ns`, `nh`, `nd`, `nc`, `nn`, `es`, ... `wn`.
    std::array<std::array<int, 5>, 4> tricks{};
    QString bestplayer;
    QString bestcon;
    int bestscoren = 0;
    QString bdefplayer;
    QString bdefcon;
    int bdefscore = 0;
    int turnierid = 0;

    int tricks_of(Seat declarer, Strain strain) const
    {
        return tricks[static_cast<int>(declarer)][static_cast<int>(strain)];
    }

    bool operator==(const PosconRow&) const = default;
    static const xbase::Layout<PosconRow>& layout();
};

} // namespace kovelmar
