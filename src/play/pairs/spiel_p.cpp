// How the pairs play window is put together and what it opens on.
#include "play/pairs/spiel_p.h"

#include "core/club.h"
#include "core/heading.h"
#include "devices/bridgemate/link.h"
#include "tournament/session.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/printing.h"
#include "ui/score_table.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>

namespace kovelmar::play {
namespace {

constexpr int clock_digits = 2;

QString title_of(const Group& group)
{
    // With `dbl_boards` set the title names no group; otherwise a `gruppe()` of "B" gives
    // "Spielverlauf-B - " and the club's name.
    const QString letter = group.row().dbl_boards ? QString() : '-' + group.gruppe();
    return "Spielverlauf" + letter + " - " + group.club().basics().club;
}

// Both methods read the same field, `prozent`. Only the heading and the treatment of 0 depend on
// the method.
std::vector<GridColumn<LiveRankingRow>> ranking_columns(Method method)
{
    // A pair without a score stands at 50 %, so 0 % is shown; an IMP total stays blank at 0, as before its first score.
    std::function<QString(const LiveRankingRow&)> value = number_or_blank(&LiveRankingRow::prozent, 1);
    if (method == Method::matchpoints)
        value = number_text(&LiveRankingRow::prozent, 1);
    return {
        {.header = "Platz", .width = 30, .text = number_text(&LiveRankingRow::platz), .align = Qt::AlignRight},
        {.header = "Paar   (nur reguläre Scores!)", .width = 160, .text = &LiveRankingRow::paar, .grows = true},
        {.header = method == Method::matchpoints ? "Proz." : "IMPs",
         .width = 42,
         .text = value,
         .align = Qt::AlignRight},
    };
}

} // namespace

// The order counts. The spinners need their ranges before `find_where_play_stands()` sets their
// values, and that method also needs `boards_` from `adopt_boards()`. It in turn sets `aktround_`,
// from which the round time follows. `setheight()` measures the finished arrangement and so comes
// last.
spiel_p::spiel_p(Desk& desk, PlayRoom& room, Group& group) : PlayWindow(desk, room, group, "spiel_p", clock_digits)
{
    setWindowTitle(title_of(group));
    arrange_controls();
    connect_controls();
    follow_group();
    adopt_boards();
    find_where_play_stands();
    set_round_time(aktround_);
    zwischenergebnis();
    setheight();

    // Play that has ended brings neither the question for the sit-out pair nor the hint.
    if (!has_ended() && tableinput_)
        getaussetzpaar_.ask_if_unknown();
    else if (!has_ended())
        hints1_.showhint(Tip::play_without_terminals);
}

void spiel_p::come_forward()
{
    if (is_manual())
        present();
    else
        PlayWindow::come_forward();
}

bool spiel_p::event(QEvent* event)
{
    // The panel for the sit-out pair is not part of the layout built in `arrange_controls()`, so a
    // new window size has to be passed on to it by hand.
    if (event->type() == QEvent::Resize)
        getaussetzpaar_.centre();
    if (event->type() == QEvent::WindowActivate && !is_closed()) {
        act([this] {
            gridakt_runde_.reload_names();
            // Inside the grid the focus stays, since a message about a cell has to lead back to that cell.
            if (is_manual() && !gridakt_runde_.isAncestorOf(focusWidget()))
                gridakt_runde_.focus_score();
        });
    }
    return PlayWindow::event(event);
}

// Sees the events of the two spinners and two labels that `connect_controls()` registers, before
// they do. Returning true keeps an event from its control; a click on a label is answered here and
// still goes on to the label.
bool spiel_p::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == &lblboard_ || watched == &lblvorende_))
        act([this] { tell_selection(); });
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;

    // Key presses and shortcut overrides both arrive as `QKeyEvent`, and everything else has
    // returned above, which is what makes this cast valid.
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (event->type() == QEvent::ShortcutOverride)
        return key.key() == Qt::Key_Space; // a spinner would keep it from "Nächste Runde"
    // `click()` is used because it emits `clicked`, to which `toggle_pause()` is connected.
    // `setChecked()` would move the tick without pausing anything.
    if (watched == &spround_ && key.text() == "p" && clock_panel_.is_shown()) {
        clock_panel_.chkpause.click();
        return true;
    }
    // Enter leads from the board number to the score. The number is finished before the focus
    // moves, so that it is not left half typed.
    if (watched == &spboard_ && is_enter(key.key()) && is_manual()) {
        spboard_.finish_entry();
        gridakt_runde_.focus_score();
        return true;
    }
    return false;
}

void spiel_p::arrange_controls()
{
    // The order within this row matters: `show_mode()` changes the stretch of item 1, the column
    // with the digits and the ranking, against the 5 of the result grid.
    grids_ = row({grow(gridakt_runde_, 5), column({clock_panel_.digits, grid_ergebnis_})});
    set_content(column({
        row({label(*this, "Runde"), spround_, lblboard_, spboard_, chkeingabe_, seitentausch_, cmbaddline_, stretch,
             contnavi_, cmbhelp_}),
        row({clock_panel_, chkshowall_, grow(boardzeiger_, 100), stretch, cmbteilung_, cmbshowres_, cmbende_}),
        lblscrambeln_,
        lblspringen_,
        grow(grids_),
        row({cmbnextround_, stretch, lblvorende_, lblturende_}),
    }));
    set_design_size(group_.form() == Form::individual ? 1100 : 940, 520);

    for (schrift* warning : {&lblscrambeln_, &lblspringen_}) {
        warning->setAlignment(Qt::AlignCenter);
        warning->setMargin(px(8));
        set_background(*warning, colour::yellow);
        set_text_colour(*warning, colour::red_ink);
    }
    // These wait for their occasion: the warnings for `warn_of_next_move()`, the expected end for
    // `begin_round()`, the ranking for its button or for `show_mode()`.
    for (QWidget* later :
         std::initializer_list<QWidget*>{&lblscrambeln_, &lblspringen_, &lblvorende_, &lblturende_, &grid_ergebnis_})
        later->hide();

    // The checked state of this button is the mode itself: `is_manual()` reads it, and there is no
    // separate flag to keep in step.
    chkeingabe_.setCheckable(true);
    cmbaddline_.setToolTip("Neue Zeile einfügen");
    seitentausch_.setVisible(group_.form() != Form::individual);
    // Round 0 stands for all rounds, just as board 0 stands for all boards. `show_rows(0, 7)`
    // therefore lists board 7 across the rounds.
    spround_.set_range(0, group_.g_runden());
    grid_ergebnis_.set_columns(ranking_columns(group_.row().method()));
    grid_ergebnis_.setMinimumWidth(grid_ergebnis_.sizeHint().width());
    grid_ergebnis_.setFocusPolicy(Qt::NoFocus);
}

void spiel_p::connect_controls()
{
    contnavi_.cmb_ergebnis.set_action([this] { show_result(); });
    seitentausch_.set_action([this] {
        if (const auto row = gridakt_runde_.current())
            gridakt_runde_.entry().swap_pairs(*row);
    });
    // Both numbers are above 0 here, because `show_rows()` makes the button available only for a
    // single round and a single board.
    cmbaddline_.set_action([this] { gridakt_runde_.entry().add_row(spround_.value(), spboard_.value()); });
    cmbshowres_.set_action([this] {
        zwischenergebnis();
        grid_ergebnis_.show();
    });
    grid_ergebnis_.on_click = [this] { grid_ergebnis_.hide(); };
    boardzeiger_.on_click = [this](int board) { spboard_.setValue(board); };
    boardzeiger_.on_right_click = [this](int board) { clear_marks_of(board); };
    contteilung_.on_deleted = [this](int board) { navigator().bridgemate_link().forget_deal(group_, board); };
    cmbteilung_.set_action([this] { toggle_deal_display(); });
    contnavi_.cmb_drucken.set_action([this] { print_scores(); });
    // With table devices printing is opened later, by `show_mode()` once play has ended or by
    // `change_board()` when no round is open.
    contnavi_.cmb_drucken.set_available(!tableinput_);

    on(clock_panel_.chkpause, &QCheckBox::clicked, [this] { toggle_pause(); });
    clock_panel_.cmbreset.set_action([this] { reset_clock(); });
    clock_panel_.cmbuhr.set_action([this] { start_clock_by_hand(); });

    on_key(Qt::Key_PageUp, [this] { blatt(+1); });
    on_key(Qt::Key_PageDown, [this] { blatt(-1); });
    cmbnextround_.setShortcut(Qt::Key_Space);
    for (QWidget* control : std::initializer_list<QWidget*>{&spround_, &spboard_, &lblboard_, &lblvorende_})
        control->installEventFilter(this);
}

void spiel_p::follow_group()
{
    const auto show_entrants = [this] {
        gridakt_runde_.reload_names();
        show_ranking();
    };
    // The window serves every group of its field, so entrants, start of play and table reports are
    // followed for each of them. Result changes and pair numbers are followed on `group_` alone.
    for (Group* each : group_.session().groups()) {
        if (!group_.field().contains(each->section()))
            continue;
        on(*each, &Group::entrants_changed, show_entrants);
        on(*each, &Group::play_started, [this] { setheight(); });
        // `each` is captured by value, so the handler still knows which group reported after the
        // loop has moved on.
        on(*each, &Group::table_reported, [this, each] { start_with_first_table(*each); });
    }
    on(group_, &Group::results_changed, [this] { adopt_boards(); });
    on(group_, &Group::pair_numbers_known, [this] {
        clock_panel_.chkzoom.setChecked(true);
        clock_panel_.showtimeall();
        if (!is_manual() && !gridakt_runde_.is_editing())
            clock_panel_.chkzoom.setFocus();
    });
}

// Called from the initialiser of `gridakt_runde_`, while members declared after it do not exist
// yet. It may therefore only build lambdas over `this` and must not touch such members itself.
ResultGrid::Hooks spiel_p::grid_hooks()
{
    return {.board_keyed = [this] { complete_board(); },
            .scored = [this] { return end_if_nothing_is_open(); },
            .score_clicked = [this] { warn_against_keying(); },
            .sorted_by_number = [this] { chkeingabe_.setFocus(); },
            .showhint = [this](Tip tip) { hints1_.showhint(tip); }};
}

/// Further groups on shared boards, a rover pair or a corrected board number can change the range.
void spiel_p::adopt_boards()
{
    boards_ = board_range(group_);
    // The range starts at 0 for "all boards" even if the first board is, say, 5. `change_board()`
    // deals with the numbers 1 to 4 in between.
    spboard_.set_range(0, boards_.maxboard);
    boardzeiger_.set_boards(boards_);
}

void spiel_p::find_where_play_stands()
{
    group_.change([this](TurnierRow& row) { row.firstboard = boards_.firstboard; });
    const std::set<int> rounds = open_rounds(group_);
    const std::set<int> boards = open_boards(group_);
    for (const int board : boards)
        boardzeiger_.set_ready(board, false);
    // Done before `has_ended()` is asked below, so that a field without open rows is closed before
    // its display is chosen.
    if (rounds.empty())
        end_field_play(group_);

    chkeingabe_.setChecked(!tableinput_);
    chkshowall_.setChecked(!tableinput_ || has_ended());
    if (tableinput_)
        gridakt_runde_.order_by_board();
    // With devices the lowest open round is shown with all its boards: open rounds 3 and 4 give
    // `show_rows(3, 0)`. Otherwise one board is shown over all rounds: open boards 7 and 9 give
    // `show_rows(0, 7)`, and none open gives the first board.
    if (tableinput_ && !rounds.empty())
        show_rows(*rounds.begin(), 0);
    else
        show_rows(0, boards.empty() ? boards_.firstboard : *boards.begin());
    // This is 0 when the window opens on a board, and then `checkforcomplete()` takes no round for
    // an earlier one.
    aktround_ = spround_.value();
    show_mode();
}

/// Makes room for all rows of a large round: with the window's height first, then with lower rows.
void spiel_p::setheight()
{
    constexpr int many_rows = 20;
    constexpr int lowest_row = 15;
    const Sections field = group_.field();
    // The rows of round 1 in all sections of the field serve as the measure for the other rounds
    // too.
    const int rows =
        static_cast<int>(std::ranges::count_if(group_.session().results().rows(), [&](const ResultRow& row) {
            return field.contains(row.section) && row.round == 1;
        }));
    if (rows < many_rows)
        return;

    // Without this the heights read below could be those from before a pending layout change.
    layout()->activate();
    const int surroundings =
        height() - gridakt_runde_.height() + gridakt_runde_.horizontalHeader()->sizeHint().height();
    // One row more than needed is allowed for. With 24 rows of 20 pixels and 200 pixels of
    // surroundings, 200 + 25 * 20 = 700 are wanted.
    const int wanted = surroundings + (rows + 1) * gridakt_runde_.verticalHeader()->defaultSectionSize();
    const int room = height_to_free_bottom();
    // The outer `max` keeps the window from shrinking. If 700 are wanted and 600 are free, it
    // grows to 600, and with `ff()` at 1 the rows become (600 - 200) / 24 = 16 high. A result
    // below 15 is raised to 15, and the grid then has to scroll.
    resize(width(), std::max(height(), std::min(wanted, room)));
    if (wanted > room)
        gridakt_runde_.set_row_height(std::max(static_cast<int>((room - surroundings) / ff() / rows), lowest_row));
}

void spiel_p::print_scores()
{
    // Sorting works on a copy, so the order in the grid is untouched. Being stable, it leaves rows
    // of the same board and round in their former order.
    std::vector<ResultRow> db_druck = group_.results();
    std::ranges::stable_sort(db_druck, {}, [](const ResultRow& row) { return std::pair(row.board, row.round); });
    const QString e_titel = pr_titel(club().basics(), group_.row()) +
                            "   Dateiname: " + score_table_name(group_.session().db_id()) + ".dbf";
    printreport(*this, scores_report(group_, db_druck, e_titel), PrintTo::preview);
}

void spiel_p::toggle_deal_display()
{
    if (contteilung_.isVisible())
        contteilung_.hide();
    else
        contteilung_.open(gridakt_runde_.current().value_or(ResultRow()).board);
}

} // namespace kovelmar::play
