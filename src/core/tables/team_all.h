#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// One board of a team match or, with board 0, the summary of the match.
/// What ends in `_h` is the half at the home team's table or that team's share, `_v` the same for the visitors.
struct TeamScoreRow : xbase::Row {
    int id = 0;      ///< The record number, by which the phones name a row.
    int section = 0; ///< 0 for a free row.
    int runde = 0;   ///< The round of the home half.
    int rueckru = 0; ///< The round of the visiting half.
    int board = 0;
    QString boards; ///< The match's range, such as "5-8".
    int home_ns = 0;
    int home_ew = 0;
    int visit_ns = 0;
    int visit_ew = 0;
    int tisch_h = 0;
    int tisch_v = 0;
    bool sandkasten = false; ///< The halves lie in different rounds.

    QString ns_ew_h;
    QString contract_h; ///< On a summary row "ok" once the half is complete.
    QString result_h;
    int resval_h = 0; ///< For North-South at that table.
    QString lc_h;

    QString ns_ew_v;
    QString contract_v;
    QString result_v;
    int resval_v = 0;
    QString lc_v;

    int imps_h = 0;
    int imps_v = 0;
    double spielp_h = 0; ///< Victory points.
    double spielp_v = 0;
    QString status;
    QDate datum;

    bool is_summary() const { return board == 0; }
    bool belongs_to_round(int round) const { return runde == round || rueckru == round; }

    bool operator==(const TeamScoreRow&) const = default;
    static const xbase::Layout<TeamScoreRow>& layout();
};

} // namespace kovelmar
