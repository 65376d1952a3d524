#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A line of the ranking of a pairs or individual group, in its table "res_<id><G>".
struct ErgebnisRow : xbase::Row {
    int platz = 0;
    int paarnr = 0;
    QString paar;       ///< Both names with " - " between them.
    double prozent = 0; ///< -1 under cross-IMPs and Butler.
    double punkte = 0;
    int runden = 0;
    int cps = 0;
    int dbv_nr_s1 = 0;
    int dbv_nr_s2 = 0;
    int zahl = 0; ///< Boards counted.
    QString gruppe;
    double prozlang = 0; ///< The unrounded percentage by which the field is ranked.

    bool operator==(const ErgebnisRow&) const = default;
    static const xbase::Layout<ErgebnisRow>& layout();
};

} // namespace kovelmar
