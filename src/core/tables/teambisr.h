#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// A result as a terminal sent it, in "teambisr_<round>": the copy that is kept when a team round is cleared from the
/// Bridgemate database. The program never reads it.
struct TeambisrRow : xbase::Row {
    int id = 0;
    int section = 0;
    int table = 0;
    int round = 0;
    int board = 0;
    int pairns = 0;
    int pairew = 0;
    int declarer = 0;
    QString ns_ew;
    QString contract;
    QString result;
    QString leadcard;
    QString remarks;
    QDateTime datelog;
    QDateTime timelog;
    bool processed = false;
    bool erased = false;

    static const xbase::Layout<TeambisrRow>& layout();
};

} // namespace kovelmar
