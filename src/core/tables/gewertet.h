#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// One regular score whose points were given, in a group's note "gewertet_<session><group>". Every row of a note names
/// the group it was made for, so that a note copied from elsewhere vouches for nothing.
struct GewertetRow : xbase::Row {
    int turnierid = 0;
    int section = 0;
    int id = 0; ///< The running number of the score's row, 0 for a row that the director added.
    int board = 0;
    int resval_ns = 0;

    bool operator==(const GewertetRow&) const = default;
    static const xbase::Layout<GewertetRow>& layout();
};

} // namespace kovelmar
