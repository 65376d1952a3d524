#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// The place of an error that was reported to the maker.
struct SentErrorRow : xbase::Row {
    QString programm;
    int zeile = 0;

    bool operator==(const SentErrorRow&) const = default;
    static const xbase::Layout<SentErrorRow>& layout();
};

} // namespace kovelmar
