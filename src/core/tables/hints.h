#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A tip.
struct HintRow : xbase::Row {
    int id = 0;
    QString text;
    bool lhide = false; ///< Hidden in a new data folder.

    bool operator==(const HintRow&) const = default;
    static const xbase::Layout<HintRow>& layout();
};

/// A row of `hidehints`: a tip that the director does not want to see again.
struct HiddenHintRow : xbase::Row {
    int id = 0;

    bool operator==(const HiddenHintRow&) const = default;
    static const xbase::Layout<HiddenHintRow>& layout();
};

} // namespace kovelmar
