#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// The cards of one board of one `turnier` row.
struct DealRow : xbase::Row {
    int turnierid = 0;
    int board = 0;
    QString deal;
    int inround = 0; ///< The round in which it was keyed at a device.
    int ready = 0;   ///< This and the next four belong to the dealing program.
    int pn = 0;
    int ps = 0;
    int pe = 0;
    int pw = 0;
    bool dda_ready = false; ///< Its analysis is in `poscon`.

    bool operator==(const DealRow&) const = default;
    static const xbase::Layout<DealRow>& layout();
};

} // namespace kovelmar
