#pragma once

#include "core/tables/teammove.h"
#include "results/common/result_window.h"
#include "results/teams/ranking.h"
#include "tournament/teams/team_names.h"
#include "ui/grid.h"

namespace kovelmar::results {

/// The result window of a team group: its standings as a cross table or round by round, or its overall result.
/// The printed list and the certificates are of what is shown; the page and the upload are always the session's.
class ergebnis_t : public ResultWindow {
public:
    /// The group has matches.
    ergebnis_t(Desk& desk, ResultRoom& room, Group& group);

    /// Ranks the group anew, which books its club points, and shows the standings.
    void rank();

private:
    using StandingsGrid = Grid<TeamStandingRow>;

    bool makeexport() override;
    bool lacks_results(Sections sections) const override;
    void sending_postponed() override;
    void print_ranking() override;
    void write_pages() override;
    std::vector<Placed> places() const override;

    void lay_out();
    StandingsGrid::Column names_column() const;
    void set_up_list();
    void set_up_matrix();
    void set_up_overall_grid();

    void read_standings();
    void show_session();
    void show_overall_result();
    void show_grid(const meingrid& shown);
    bool shows_overall_result() const { return !grid_gesamt_.isHidden(); }
    TeamRanking shown_ranking() const;

    TeamNames teammembers_;
    std::map<std::pair<int, int>, QString> matrix_; ///< A match as the first of its two teams sees it.

    StandingsGrid grid_movement_{*this, "grid_movement"};
    StandingsGrid grid_matrix_{*this, "grid_matrix"};
    Grid<TeamRankingRow> grid_gesamt_{*this, "grid_gesamt"};
    meinecheckbox chkmatrix_{*this, "chkmatrix", "zeige Matrix", [this] { show_session(); }};
    schaltflaeche cmb_gesamt_{*this, "cmb_gesamt", "Gesamt", [this] { show_overall_result(); }};
};

} // namespace kovelmar::results
