#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A penalty.
struct StrafscoreRow : xbase::Row {
    int turnierid = 0; ///< 0 marks a spare row.
    QString gruppe;
    int p_nummer = 0;
    int board = 0;
    int runde = 0;
    double prozent = 0; ///< Of a top.
    double mps = 0;     ///< The points that are deducted.
    QString grund;

    bool operator==(const StrafscoreRow&) const = default;
    static const xbase::Layout<StrafscoreRow>& layout();
};

} // namespace kovelmar
