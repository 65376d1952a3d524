#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A text in the shipped languages. A table may have more columns "cstring_<code>".
struct KvlangRow : xbase::Row {
    int nid = 0;
    QString cstring_de;
    QString cstring_en;

    bool operator==(const KvlangRow&) const = default;
    static const xbase::Layout<KvlangRow>& layout();
};

} // namespace kovelmar
