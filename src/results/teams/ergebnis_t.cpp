/*
 * Ranks a team group's session and shows the result in one of three grids: a cross table, a list
 * round by round, or the result over several sessions. calcall writes places and club points into
 * the stored standings; read_standings then copies these, with names and matches, into the two
 * session grids. Each such read empties the overall grid, so show_overall_result has to compute it
 * again. Which grid is visible is itself state: printing and certificates follow it.
 */
#include "results/teams/ergebnis_t.h"

#include "core/club.h"
#include "results/common/upload_file.h"
#include "results/teams/publishing.h"
#include "tournament/ranked_on.h"
#include "tournament/teams/team_group.h"
#include "tournament/tournament.h"
#include "ui/layout.h"
#include "ui/sandbox_colour.h"

#include <QBoxLayout>

namespace kovelmar::results {
namespace {

/// The columns that the three grids share, for either kind of row.
template <typename Row>
struct Columns {
    using Column = GridColumn<Row>;

    static Column number(const QString& header, int width, std::function<QString(const Row&)> text)
    {
        return {.header = header, .width = width, .text = std::move(text), .align = Qt::AlignRight};
    }

    static Column platz() { return number("Platz", 40, number_or_blank(&Row::platz)); }
    static Column punkte() { return number("Punkte", 54, number_text(&Row::punkte, 2)); }
    static Column team() { return number("Team", 40, number_text(&Row::team_nr)); }
    static Column cps() { return number("CPs", 36, number_or_blank(&Row::cps)); }
    static Column v_flag() { return {.header = "G", .width = 24, .text = &Row::v_flag, .align = Qt::AlignHCenter}; }
};

using Standings = Columns<TeamStandingRow>;
using Overall = Columns<TeamRankingRow>;

// The points stand above the IMPs, so a cell needs the two lines that set_up_matrix allows for in
// its row height. The two-argument arg fills %1 and %2 in one pass; each later call takes the
// lowest marker left, %3 and then %4.
QString match_text(double points, double other_points, int imps, int other_imps)
{
    return QString("%1:%2\n(%3:%4)")
        .arg(format_number(points, 1), format_number(other_points, 1))
        .arg(imps)
        .arg(other_imps);
}

// The column functions outlive this call, so they capture the round by value. Round 3 gives the
// headers Geg3 and Pu3.
std::vector<Standings::Column> round_columns(int round)
{
    const auto gegner = [round](const TeamStandingRow& team) { return team.round(round).gegner; };
    const auto punkte = [round](const TeamStandingRow& team) {
        const TeamStandingRow::Round& played = team.round(round);
        // Without an opponent the cell stays empty, while a match lost with no points still shows
        // its zero.
        return played.gegner > 0 ? format_number(played.punkte, 2) : QString();
    };
    std::vector columns{Standings::number(QString("Geg%1").arg(round), 36, number_or_blank(gegner)),
                        Standings::number(QString("Pu%1").arg(round), 44, punkte)};
    for (Standings::Column& column : columns)
        column.background = [round](const TeamStandingRow& team) {
            return team.round(round).sk ? sandbox_colour : QColor();
        };
    return columns;
}

} // namespace

ergebnis_t::ergebnis_t(Desk& desk, ResultRoom& room, Group& group)
    : ResultWindow(desk, room, group,
                   {.window = "ergebnis_t",
                    .html_button = "Command2",
                    .homepage_button = "Command3",
                    .withdraw_button = "Command4",
                    .preview_caption = "Vorschau",
                    .help_page = "ergebnisset.html"})
{
    setWindowTitle("Ergebnisse-" + group.gruppe() + " - " + club().basics().club.trimmed());
    // Comes before the columns are built: set_up_matrix counts the rows that this puts into the
    // matrix grid.
    rank();
    set_up_list();
    set_up_matrix();
    set_up_overall_grid();
    chkmatrix_.setChecked(true);
    lay_out();
    show_session();

    const bool several_sessions = group.tournament().sessions().size() > 1;
    cmb_gesamt_.setVisible(several_sessions);
    // Leads back from the overall result to the list by rounds. If the box was off already,
    // setChecked changes nothing, so the grid has to be switched by the call that follows.
    contnavi_.cmb_ergebnis.set_action([this] {
        chkmatrix_.setChecked(false);
        show_session();
    });
    contnavi_.cmb_ergebnis.set_available(several_sessions);

    on(group, &Group::results_changed, [this] { rank(); });
    // What the devices send during play has been scored without a tie-break or club points, as the next round is
    // paired by that order: the ranking shown no longer holds, as after a score keyed in the play window. Once play is
    // over the ranking is final: the play window, which may hear the result first, has brought this window forward to
    // show it, and it stays.
    const auto follow_devices = [this] { this->group().state() == RunState::finished ? rank() : release(); };
    on(group, &Group::results_arrived, follow_devices);
    on(group, &Group::device_results_changed, follow_devices);
    on(group, &Group::entrants_changed, [this] { read_standings(); });
}

void ergebnis_t::rank()
{
    // Has to come first, as read_standings takes the places from what this stores. Club points are
    // booked only once the session has a first result, and not here if the tournament gives them
    // for the overall result alone.
    calcall(group());
    read_standings();
}

void ergebnis_t::lay_out()
{
    QBoxLayout* side = column({
        contnavi_,
        row({chkpreview_, stretch, cmbhelp_}),
        chkmatrix_,
        row({cmburkunde_, cmb_gesamt_}),
        export_controls(),
        stretch,
    });
    QBoxLayout* standings =
        column({grow(grid_matrix_), grow(grid_movement_), grow(grid_gesamt_), row({lblanalyse_, stretch, txtupload_})});
    set_content(row({grow(standings), side}));
    set_design_size(1180, 480);
}

ergebnis_t::StandingsGrid::Column ergebnis_t::names_column() const
{
    return {.header = "Namen",
            .width = 190,
            .text = [this](const TeamStandingRow& team) { return names_of(teammembers_, team.team_nr); },
            .grows = true};
}

void ergebnis_t::set_up_list()
{
    // Four columns lead, two follow for each round and two close the row: three rounds make 4 + 6
    // + 2 = 12 columns.
    std::vector columns{Standings::platz(), Standings::punkte(), Standings::team(), names_column()};
    for (int round = 1; round <= group().g_runden(); ++round)
        std::ranges::move(round_columns(round), std::back_inserter(columns));
    columns.insert(columns.end(), {Standings::v_flag(), Standings::cps()});
    grid_movement_.set_columns(columns);
}

void ergebnis_t::set_up_matrix()
{
    constexpr int two_lines = 36;
    std::vector columns{Standings::platz(), Standings::cps(), Standings::punkte(), Standings::team(), names_column()};
    // Opponents run from 1 to the number of rows, so eight teams give T 1 to T 8. The count is
    // taken once, here; reading the standings later adds no column.
    for (int opponent = 1; opponent <= std::ssize(grid_matrix_.rows()); ++opponent) {
        const auto match = [this, opponent](const TeamStandingRow& team) {
            // Looked up when the cell's text is asked for, so a refilled matrix_ needs no new
            // columns. A pairing without a summary row, such as a team against itself, gives an
            // empty cell.
            const auto found = matrix_.find({team.team_nr, opponent});
            return found == matrix_.end() ? QString() : found->second;
        };
        columns.push_back({.header = QString("T %1").arg(opponent),
                           .width = 62,
                           .text = match,
                           .align = Qt::AlignHCenter,
                           .look = [](const TeamStandingRow&) { return TextLook::smaller; }});
    }
    grid_matrix_.set_columns(columns);
    grid_matrix_.set_row_height(two_lines);
}

void ergebnis_t::set_up_overall_grid()
{
    grid_gesamt_.set_columns({Overall::platz(),
                              Overall::punkte(),
                              Overall::team(),
                              Overall::cps(),
                              Overall::v_flag(),
                              {.header = "Namen", .width = 400, .text = &TeamRankingRow::namen, .grows = true}});
}

void ergebnis_t::read_standings()
{
    // A restart takes the matches away before it closes this window.
    if (!has_matches(group()))
        return;
    const TeamGroup session = team_group(group());
    // Names and matches are renewed before the rows are set, because the column functions read
    // them from these members.
    teammembers_ = maketeamnames(group());
    matrix_.clear();
    // Each match is entered from both sides: 16:4 under {1, 5} also stands as 4:16 under {5, 1}.
    // If two teams meet again, the later row replaces the earlier.
    for (const TeamScoreRow& match : session.summaries()) {
        matrix_[{match.home_ns, match.visit_ew}] =
            match_text(match.spielp_h, match.spielp_v, match.imps_h, match.imps_v);
        matrix_[{match.visit_ew, match.home_ns}] =
            match_text(match.spielp_v, match.spielp_h, match.imps_v, match.imps_h);
    }
    const std::vector<TeamStandingRow> standings = session.standings();
    grid_movement_.set_rows(standings);
    grid_matrix_.set_rows(standings);

    // The overall result is out of date now.
    grid_gesamt_.set_rows({});
    // Also hides the overall grid, which is empty now and which shown_ranking would otherwise
    // read.
    show_session();
}

void ergebnis_t::show_session()
{
    show_grid(chkmatrix_.isChecked() ? grid_matrix_ : grid_movement_);
}

void ergebnis_t::show_overall_result()
{
    // Shown again as it is, unless a session that it adds up has changed since; what the phones bring whole now is
    // such a change, and may have closed a ranking of play that goes on.
    bring_rows_whole(group().tournament());
    if (is_closed())
        return;
    const auto sessions = group().tournament().sessions();
    const bool changed = std::ranges::any_of(sessions, [this](const Session* session) {
        Group* played = session->group(group().section());
        return played && changed_since_ranked(*played);
    });
    if (grid_gesamt_.rows().empty() || changed) {
        // The function is asked again after the dialog about sessions to rank anew, so that a
        // window closed meanwhile stops the work before anything is ranked or booked. No ranking
        // comes back either if a session is missing or has no first result; the grid on show then
        // stays.
        std::optional<TeamRanking> ges_ergeb = rank_teams_overall(group(), [this] { return !is_closed(); });
        if (!ges_ergeb || is_closed())
            return;
        // This session's standings may have been ranked again on the way.
        read_standings();
        // Has to follow read_standings, which empties this grid and switches back to a session
        // grid.
        grid_gesamt_.set_rows(std::move(*ges_ergeb));
    }
    show_grid(grid_gesamt_);
}

void ergebnis_t::show_grid(const meingrid& shown)
{
    // The grids are told apart by address, so the argument must be one of these three members; a
    // copy would leave them all hidden.
    for (meingrid* grid : std::initializer_list<meingrid*>{&grid_movement_, &grid_matrix_, &grid_gesamt_}) {
        grid->setVisible(grid == &shown);
        grid->scrollToTop();
    }
}

TeamRanking ergebnis_t::shown_ranking() const
{
    return shows_overall_result() ? grid_gesamt_.rows() : session_ranking(group());
}

bool ergebnis_t::makeexport()
{
    if (lacks_results(Sections::only(group().section())) && !confirm_export_with_missing_results())
        return false;
    return write_team_upload(group());
}

bool ergebnis_t::lacks_results(Sections sections) const
{
    return has_open_matches(group(), sections);
}

void ergebnis_t::sending_postponed()
{
    const QString mark = " - Zwischenergebnis";
    if (!windowTitle().endsWith(mark))
        setWindowTitle(windowTitle() + mark);
}

void ergebnis_t::print_ranking()
{
    print(team_ranking_list(group(), shown_ranking(),
                            shows_overall_result() ? HeadingFor::overall_result : HeadingFor::group));
}

void ergebnis_t::write_pages()
{
    publish_team_page(group());
}

std::vector<Placed> ergebnis_t::places() const
{
    // Before a first result calcall stores place 0 for every team, and that 0 is passed on as it
    // is.
    std::vector<Placed> places;
    for (const TeamRankingRow& team : shown_ranking())
        places.push_back({names_of(teammembers_, team.team_nr), team.platz});
    return places;
}

} // namespace kovelmar::results
