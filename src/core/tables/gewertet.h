#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// One score whose points were given, with all that its points depend on, in a group's note
/// "gewertet_<session><group>". Every row of a note names the group it was made for, so that a note copied from
/// elsewhere vouches for nothing.
struct GewertetRow : xbase::Row {
    int turnierid = 0;
    int section = 0;
    int id = 0; ///< The running number of the score's row, 0 for a row that the director added.
    int board = 0;
    int resval_ns = 0;
    // The note of the version before ends here: it held only the North-South score of each regular row.
    int resval_ew = 0;
    int scoregrupp = 0;
    bool falsch = false;
    QString status;
    int pairns = 0;
    int pairew = 0;
    int n = 0;
    int e = 0;
    int s = 0;
    int w = 0;
    QString rem_ns;
    QString rem_ew;
    QString rem_s;
    QString rem_w;

    bool operator==(const GewertetRow&) const = default;
    static const xbase::Layout<GewertetRow>& layout();
    /// How many of the fields the note of the version before had.
    static constexpr std::size_t fields_before = 5;
};

} // namespace kovelmar
