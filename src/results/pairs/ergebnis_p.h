#pragma once

#include "results/common/result_window.h"
#include "results/pairs/selection.h"
#include "results/pairs/shown_result.h"
#include "ui/res_grid.h"

namespace kovelmar::results {

/// The result window of a pairs or individual group.
class ergebnis_p : public ResultWindow {
public:
    /// `ranking` is what the scoring run has just given, for North-South where the lines are ranked apart.
    ergebnis_p(Desk& desk, ResultRoom& room, Group& group, Ranking ranking);

private:
    bool makeexport() override;
    bool lacks_results(Sections sections) const override;
    QString linie() const override { return shown_.linie(); }
    void activated() override;
    void print_ranking() override;
    void write_pages() override;
    std::vector<Placed> places() const override;

    void lay_out();
    void set_up_grid();
    void set_up_choices();
    void offer_what_applies();
    void show_ranking();
    RowSelection selection() const;

    void switch_line();
    void show_overall_result();
    /// After a session ranked again on the way to the overall result, shows the ranking as "Ergebnis" would.
    void take_new_ranking(const Ranking& ranking);
    void print_score_table();
    void print_private_scores();
    void show_playing_times();

    ShownResult shown_;
    std::vector<EntrantChoice> a_teilnehm_;

    Grid<ErgebnisRow> grid_ergebnis_{*this, "grid_ergebnis"};
    res_grid<ErgebnisRow> gesres_;
    schrift lblmitchell_{*this, "lblmitchell", "Mitchell"};
    meineoptiongroup optnsow_{*this, "optnsow", {"NS", "OW"}, [this] { switch_line(); }};
    meinspinner spround_{*this, "spround", 0, 0};
    meinspinner spboard_{*this, "spboard", 0, 0};
    meinecombobox compaar_{*this, "compaar"};
    meinecombobox comsort_{*this, "comsort", {"Board, Runde", "Runde, Board", "Tisch, Runde"}};
    schaltflaeche cmbscoretab_{*this, "cmbscoretab", "Scoretabelle drucken", [this] { print_score_table(); }};
    schaltflaeche cmbprivscore_{*this, "cmbprivscore", "Privatscores drucken", [this] { print_private_scores(); }};
    schaltflaeche cmbgesamt_{*this, "cmbgesamt", "Gesamtergebnis", [this] { show_overall_result(); }};
    meinecheckbox chkgetrennt_{*this, "chkgetrennt", "Gruppen getrennt"};
    schaltflaeche cmbzeit_{*this, "cmbzeit", "Zeit", [this] { show_playing_times(); }};
};

} // namespace kovelmar::results
