#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// Two players of a player group who have played together.
struct PaarungRow : xbase::Row {
    QString name1;
    QString name2;
    QString spielertab;

    bool operator==(const PaarungRow&) const = default;
    static const xbase::Layout<PaarungRow>& layout();
};

} // namespace kovelmar
