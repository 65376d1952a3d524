/*
 * Runs the result window of a pairs or individual group, from the choices on its side to printing,
 * web pages and upload. shown_ is the state that the parts share: switching the line or asking for
 * the overall result changes it, and show_ranking then brings the grids and the export buttons in
 * line with it. A scoring run can close the window while it is under way, so both of these actions
 * check is_closed before they touch shown_ or a control again.
 */
#include "results/pairs/ergebnis_p.h"

#include "core/club.h"
#include "results/common/upload_file.h"
#include "results/pairs/overall_result.h"
#include "results/pairs/pairs_upload.h"
#include "results/pairs/playing_times.h"
#include "results/pairs/printouts.h"
#include "results/pairs/web_pages.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>

namespace kovelmar::results {
namespace {

constexpr int option_north_south = 1;
constexpr int option_east_west = 2;

QString session_caption(const TurnierRow& turnier)
{
    const QString durchgang = QString("Durchgang %1").arg(turnier.durchgang);
    return turnier.dbl_boards ? "Ergebnis für alle Gruppen; " + durchgang
                              : "Ergebnis für Gruppe " + turnier.gruppe + ";  " + durchgang;
}

// Any session after the first counts, not just the one on show. The window of session 1 therefore
// offers the overall result too, once this section has a session 2.
bool plays_later_session(const Group& group)
{
    return std::ranges::any_of(group.tournament().sessions(), [&](const Session* session) {
        return session->durchgang() > 1 && session->group(group.section());
    });
}

} // namespace

ergebnis_p::ergebnis_p(Desk& desk, ResultRoom& room, Group& group, Ranking ranking)
    : ResultWindow(desk, room, group,
                   {.window = "ergebnis_p",
                    .html_button = "cmbhtml",
                    .homepage_button = "cmbhomepage",
                    .withdraw_button = "Command1",
                    .preview_caption = "Druckvorschau",
                    .help_page = "ergebnissep.html"}),
      shown_{.ergebnis_p = std::move(ranking)}, a_teilnehm_(a_teilnehm(group)),
      gesres_(*this, group.row().method() != Method::matchpoints)
{
    // Has to be set before offer_what_applies and show_ranking, which read it to show the line
    // choice and to release the export. Without a value the group has one common ranking.
    if (ranks_lines_apart(group.row()))
        shown_.line = Side::north_south;
    setWindowTitle(session_caption(group.row()));
    set_up_grid();
    set_up_choices();
    lay_out();
    offer_what_applies();
    show_ranking();
}

void ergebnis_p::lay_out()
{
    cmbwithdraw_.setText({});
    cmbwithdraw_.setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // Makes a new label on each call, because a widget can stand in only one place of a layout.
    const auto all = [this] { return label(*this, "0=alle", schrift::Look::note); };
    QGridLayout* choices = aligned({{label(*this, "Runde"), spround_, all()},
                                    {label(*this, "Board"), spboard_, all()},
                                    {label(*this, "Paar"), compaar_},
                                    {label(*this, "Ordnen"), comsort_}});
    QBoxLayout* side = column({
        contnavi_,
        row({chkpreview_, stretch, cmbhelp_}),
        row({lblmitchell_, optnsow_, stretch}),
        framed(" Details ", column({choices, cmbscoretab_, cmbprivscore_})),
        row({cmburkunde_, cmbzeit_}),
        row({cmbgesamt_, chkgetrennt_}),
        export_controls(),
        stretch,
    });
    QBoxLayout* rankings = column({grow(grid_ergebnis_), grow(gesres_), row({lblanalyse_, stretch, txtupload_})});
    set_content(row({grow(rankings), side}));
    set_design_size(860, 540);
}

void ergebnis_p::set_up_grid()
{
    using Column = GridColumn<ErgebnisRow>;
    const TurnierRow turnier = group().row();
    const bool imps = turnier.method() != Method::matchpoints;
    const auto number = [](const char* header, auto text) {
        return Column{.header = header, .width = 48, .text = text, .align = Qt::AlignRight};
    };

    std::vector<Column> columns{number("Platz", number_text(&ErgebnisRow::platz)),
                                {.header = "Paar", .width = 240, .text = &ErgebnisRow::paar, .grows = true}};
    // Only matchpoints have a percentage column. It is added here, between the pair and the
    // points, so the columns have to be pushed in the order in which they are to appear.
    if (!imps)
        columns.push_back(number("Prozent", number_or_blank(&ErgebnisRow::prozent, 1)));
    columns.insert(
        columns.end(),
        {number(imps ? "IMPs" : "MPs", number_or_blank(&ErgebnisRow::punkte, 1)),
         number("Runden", number_or_blank(&ErgebnisRow::runden)), number("CPs", number_or_blank(&ErgebnisRow::cps)),
         number(turnier.t_form == Form::individual ? "S-Nr." : "P-Nr.", number_or_blank(&ErgebnisRow::paarnr))});
    grid_ergebnis_.set_columns(columns);
}

void ergebnis_p::set_up_choices()
{
    // Stays 0 when the field has no results; the spinner then offers nothing but 0, which stands
    // for all boards.
    int last_board = 0;
    for (const ResultRow& result : group().field_results())
        last_board = std::max(last_board, result.board);
    spround_.set_range(0, group().g_runden());
    spboard_.set_range(0, last_board);
    spround_.setMinimumWidth(spboard_.sizeHint().width());

    QStringList entrants;
    for (const EntrantChoice& choice : a_teilnehm_)
        entrants << choice.text;
    // Long names widen the open list, not the window.
    compaar_.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Starts on the last entry, which needs a list with at least one: back() must not be called on
    // an empty one.
    compaar_.set_items(entrants, entrants.back());
    compaar_.view()->setMinimumWidth(compaar_.view()->sizeHintForColumn(0));
    comsort_.setCurrentIndex(0);
    optnsow_.set_value(option_north_south);
}

void ergebnis_p::offer_what_applies()
{
    const TurnierRow turnier = group().row();
    Session& session = group().session();
    const bool several_groups = session.groups().size() > 1;
    lblmitchell_.setVisible(shown_.line.has_value());
    optnsow_.setVisible(shown_.line.has_value());
    cmbprivscore_.set_available(turnier.t_form != Form::individual);
    cmbgesamt_.set_available(plays_later_session(group()));
    chkgetrennt_.setVisible(several_groups);
    // Starts ticked where several groups play without shared boards. show_overall_result reads it
    // even when it is hidden, and with a single group unticked means the same as ticked.
    chkgetrennt_.setChecked(several_groups && !turnier.dbl_boards);
    // Playing times are offered as soon as one entrant of the session has a time above 0.
    cmbzeit_.setVisible(session.teilnehm().find([](const TeilnehmRow& line) { return line.playtime > 0; }).has_value());
}

void ergebnis_p::show_ranking()
{
    // Both grids are filled every time and just one is visible. Without an overall result gesres_
    // gets an empty ranking, so no rows of an earlier one stay behind in it.
    grid_ergebnis_.set_rows(shown_.ergebnis_p);
    grid_ergebnis_.setVisible(!shown_.ges_ergeb);
    gesres_.set_rows(shown_.ges_ergeb.value_or(Ranking()));
    gesres_.setVisible(shown_.ges_ergeb.has_value());

    // The upload takes the North-South line that the window kept when East-West was chosen; the web site wants both.
    const bool is_whole = shown_.line != Side::north_south;
    cmbdirekt_.set_available(is_whole);
    cmbhomepage_.set_available(is_whole);
}

void ergebnis_p::activated()
{
    // An empty ranking has no cell to go to.
    if (grid_ergebnis_.row_count() > 0)
        grid_ergebnis_.go_to(0, 0);
}

RowSelection ergebnis_p::selection() const
{
    // Positions carry the meaning here: the captions of comsort_ must stand in the order of the
    // RowOrder values, and a_teilnehm_ must keep the order in which compaar_ was filled from it.
    return {.round = spround_.value(),
            .board = spboard_.value(),
            .entrant = a_teilnehm_.at(compaar_.currentIndex()).entrant,
            .order = static_cast<RowOrder>(comsort_.currentIndex())};
}

void ergebnis_p::switch_line()
{
    const Side line = optnsow_.value() == option_east_west ? Side::east_west : Side::north_south;
    // Choosing the line that is already on show starts no new run.
    if (line == shown_.line)
        return;
    std::optional<Ranking> ranking = startscoren(group(), line, OverallAwardOfGroup::keep);
    // A row that the run brought whole first has closed the window: the line it kept no longer holds.
    if (is_closed())
        return;
    // The run gave no ranking and shown_ is unchanged, so the option goes back to the line still
    // on show: after a failed choice of OW it reads NS again.
    if (!ranking)
        return optnsow_.set_value(line == Side::east_west ? option_north_south : option_east_west);

    // On the way to East-West the North-South ranking moves to cu_erg_ns, from where the upload
    // can take it. On the way back the East-West ranking is dropped and cu_erg_ns keeps what it
    // held.
    Ranking before = std::exchange(shown_.ergebnis_p, std::move(*ranking));
    if (line == Side::east_west)
        shown_.cu_erg_ns = std::move(before);
    shown_.line = line;
    setWindowTitle("Ergebnisse - " + group().gruppe() + (line == Side::east_west ? " OW " : " NS ") +
                   club().basics().club.trimmed());
    show_ranking();
}

void ergebnis_p::show_overall_result()
{
    // Both callbacks use this window while rank_overall runs. own_ranked is called when the
    // session on show had to be ranked again, and that can happen even if no overall result comes
    // of it.
    const OverallAsker asker{.still_open = [this] { return !is_closed(); },
                             .own_ranked = [this](const Ranking& ranking) { take_new_ranking(ranking); }};
    std::optional<Ranking> ges_ergeb =
        rank_overall(group(), chkgetrennt_.isChecked() ? OverallField::own_group : OverallField::all_groups, asker);
    if (is_closed())
        return;
    // Empty if a session has no ranking yet or ranking again did not succeed. The window then
    // returns to the session's own ranking and caption, with any ranking that own_ranked has
    // brought in the meantime.
    shown_.ges_ergeb = std::move(ges_ergeb);
    setWindowTitle(shown_.ges_ergeb ? overall_caption(group()) : session_caption(group().row()));
    show_ranking();
}

void ergebnis_p::take_new_ranking(const Ranking& ranking)
{
    // Copied, as the caller keeps its ranking. The kept North-South line belonged to the former
    // ranking and goes with it, and the option returns to NS. Nothing is drawn here;
    // show_overall_result calls show_ranking afterwards.
    shown_.ergebnis_p = ranking;
    shown_.cu_erg_ns.clear();
    if (shown_.line) {
        shown_.line = Side::north_south;
        optnsow_.set_value(option_north_south);
    }
}

bool ergebnis_p::makeexport()
{
    // The question comes only when results are open; a no ends the export before anything is
    // written.
    if (has_open_rows(group().field_results()) && !confirm_export_with_missing_results())
        return false;
    // Takes the whole of shown_ and not just the visible ranking, since the other line is in it as
    // well.
    return write_pairs_upload(group(), shown_);
}

bool ergebnis_p::lacks_results(Sections sections) const
{
    // Looks at the sections asked for within the session, whereas makeexport looks at the group's
    // own field.
    return has_open_rows(group().session().results_of(sections));
}

void ergebnis_p::print_ranking()
{
    print(ranking_list(group(), shown_));
}

void ergebnis_p::print_score_table()
{
    if (counts_everything())
        print(score_table(group(), shown_, selection()));
}

void ergebnis_p::print_private_scores()
{
    if (!counts_everything())
        return;
    const print::Report cards = private_score_cards(group(), shown_, selection());
    // The cards are built before it is known whether there are any, so an empty choice brings a
    // message and no blank printout.
    if (cards.values["cards"].toList().isEmpty())
        dialogs().tell("Für diese Auswahl gibt es keine Privatscores.");
    else
        print(cards);
}

std::vector<Placed> ergebnis_p::places() const
{
    std::vector<Placed> places;
    for (const ErgebnisRow& line : shown_.foremost())
        places.push_back({line.paar, line.platz});
    return places;
}

void ergebnis_p::show_playing_times()
{
    // The window is a temporary that lives until run_modal has returned.
    PlayingTimeWindow(desk(), group()).run_modal();
}

void ergebnis_p::write_pages()
{
    // The pages get the session's ranking even while the overall result is on show. Of the choices
    // in the window only round and board go along.
    publish_pages(group(), shown_.ergebnis_p, {.round = spround_.value(), .board = spboard_.value()});
}

} // namespace kovelmar::results
