/*
 * Lays out a team round as a table with the home half left of the board number and the visiting
 * half right of it, and passes what is typed there to a TeamEntry. Both halves come from the same
 * column builders, which differ by the fields they read. The cells look up the shown round, the
 * players' names and the entry mode through the grid itself, so show_round and refresh need not
 * rebuild the columns. Whether a cell is stored depends on was_typed_, which the key handlers,
 * when_typed and flip_sign share. Enter and minus also steer the focus from column to column.
 */
#include "play/teams/team_grid.h"

#include "play/common/keying.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_results.h"
#include "ui/look.h"
#include "ui/sandbox_colour.h"

#include <QKeyEvent>

namespace kovelmar::play {
namespace {

using Row = TeamScoreRow;

/// The positions of the columns that keys and clicks treat specially.
namespace at {
// These count from 0 in the order of the set_columns call: the home half takes 0 to 8, the board
// number 9, the visiting half 10 to 18. Moving a column there means changing the numbers here, or
// keys act on the wrong cell.
constexpr int home_score = 6;
constexpr int home_imps = 7;
constexpr int boards = 9;
constexpr int visiting_imps = 11;
constexpr int visiting_score = 12;
constexpr int visiting_result = 15;
} // namespace at

constexpr QColor light_green{200, 255, 200};
constexpr QColor light_blue{228, 228, 255};
constexpr QColor no_points_here{208, 208, 208};
constexpr QColor no_contract_here{220, 220, 220};

bool is_board(const Row& row)
{
    return !row.is_summary();
}

Half half_at(int column)
{
    // The board column itself would count as visiting, but the callers ask about score and IMP
    // columns alone.
    return column < at::boards ? Half::home : Half::visiting;
}

bool is_score_column(int column)
{
    return column == at::home_score || column == at::visiting_score;
}

} // namespace

// The nine columns of one half by name, so that the constructor can place them in a different
// order on each side.
struct TeamGrid::HalfColumns {
    Column round, players, team, contract, declarer, result, score, imps, points;
};

TeamGrid::TeamGrid(uni_form& form, Group& group, TeamEntry& entry)
    : Grid(form, "gridakt_runde"), group_(group), entry_(entry)
{
    const HalfColumns h = columns_of(Half::home);
    const HalfColumns v = columns_of(Half::visiting);
    const Column boards{
        .header = "Boards",
        .width = 52,
        .text = [](const Row& row) { return row.is_summary() ? row.boards : QString::number(row.board); },
        .align = Qt::AlignHCenter,
        .tip = "Boardnummer",
        .background = [](const Row& row) { return row.runde != row.rueckru ? sandbox_colour : QColor(); },
        .look = [](const Row& row) { return row.is_summary() ? TextLook::smaller : TextLook::plain; }};
    // The visiting half mirrors the home half around the board number, except that contract,
    // declarer and result keep their reading order on both sides.
    set_columns({h.round, h.players, h.team, h.contract, h.declarer, h.result, h.score, h.imps, h.points, boards,
                 v.points, v.imps, v.score, v.contract, v.declarer, v.result, v.team, v.players, v.round});
    set_key(&Row::recno);

    on_typed = [this] { was_typed_ = true; };
    on_key = [this](const QKeyEvent& key) {
        // Escape, or a key pressed while no cell is being edited, drops the mark. If it stayed,
        // the next cell that was merely opened would be stored as if typed.
        was_typed_ = was_typed_ && is_editing() && key.key() != Qt::Key_Escape;
        return flip_sign(key);
    };
    on_enter = [this] { enter(); };
    on_click = [this] {
        // A summary row stands for several boards, so the lowest board of its match is shown.
        if (const auto row = current(); row && current_column() == at::boards)
            showdeal(row->is_summary() ? match_of(*row).boards.low : row->board);
    };
}

TeamGrid::HalfColumns TeamGrid::columns_of(Half half)
{
    // The lambdas below keep a reference to these fields long after this call has returned, so
    // fields_of must hand out an object that outlives the grid.
    const HalfFields& fields = fields_of(half);
    const bool home = half == Half::home;
    // Reads the shown round at each call. While all rounds are shown, with fi_runde_ at 0, no row
    // belongs to another round.
    const auto is_other_round = [this, &fields](const Row& row) {
        return fi_runde_ > 0 && row.*fields.round != fi_runde_;
    };

    HalfColumns columns;
    columns.round = {.header = "Rd.",
                     .width = 28,
                     .text = number_text(fields.round),
                     .align = Qt::AlignHCenter,
                     .tip = home ? "Runde bzw. Hinrunde im Sandkasten" : "Rückrunde",
                     .background = [=](const Row& row) { return is_other_round(row) ? colour::yellow : light_green; },
                     .header_click = [this, &fields] { setorder(fields.round); }};
    // The names are looked up by the half's north-south team number in teammembers_, which refresh
    // has to fill before the rows are set.
    columns.players = {
        .header = "Spieler",
        .width = 110,
        .text = [this, &fields](const Row& row) { return names_of(teammembers_, row.*fields.north_south); },
        .grows = true,
        .tip = home ? "Spieler Home Team" : "Spieler Visiting Team"};
    columns.team = {.header = "NS",
                    .width = 28,
                    .text = number_text(fields.north_south),
                    .align = Qt::AlignHCenter,
                    .tip = "Teamnummer Nord/Süd oder Ost/West in der Rückrunde",
                    .background = [this, half](const Row& row) { return nscolor(row, half); },
                    .header_click = [this, &fields] { setorder(fields.north_south); }};
    add_contract_columns(columns, half);
    add_number_columns(columns, half);
    return columns;
}

void TeamGrid::add_contract_columns(HalfColumns& columns, Half half)
{
    using Keying = bool (TeamEntry::*)(const Row&, Half, const QString&);
    const auto keyed = [&](const char* header, const char* tip, int width, QString Row::*field, Input input,
                           Keying key) {
        // The inner store function copies the half and the method pointer, because it lives on in
        // the column after both functions have returned. A refusal by the key method reaches the
        // grid as false.
        return Column{.header = header,
                      .width = width,
                      .text = field,
                      .tip = tip,
                      .background = [](const Row& row) { return row.is_summary() ? no_contract_here : QColor(); },
                      .input = input,
                      .store = when_typed(
                          [=, this](const Row& row, const QString& typed) { return (entry_.*key)(row, half, typed); }),
                      .editable = is_board};
    };
    const HalfFields& fields = fields_of(half);
    columns.contract = keyed("Kontr.", "Kontrakt", 62, fields.contract, Input::capitals(7), &TeamEntry::key_contract);
    columns.declarer = keyed("von", "gespielt von", 30, fields.ns_ew, Input::capitals(1), &TeamEntry::key_declarer);
    columns.result = keyed("Erg.", "Ergebnis", 32, fields.result, Input::text(3), &TeamEntry::key_result);
}

void TeamGrid::add_number_columns(HalfColumns& columns, Half half)
{
    const HalfFields& fields = fields_of(half);
    const auto tint_when = [this](Handmodus mode, bool summary) {
        // With Handmodus::score the score cells of boards turn blue, with imps the IMPS cells of
        // summary rows; the other two modes tint neither column.
        return [=, this](const Row& row) {
            return entry_.handmodus() == mode && row.is_summary() == summary ? light_blue : QColor();
        };
    };

    // The store reports success whatever was typed, since key_score keeps even an illegal score. A
    // typed number passes through keyed_score with the board number first.
    columns.score = {.header = "ScoNS",
                     .width = 48,
                     .text = number_or_blank(fields.resval),
                     .align = Qt::AlignRight,
                     .tip = half == Half::home ? "Score Nord/Süd Hinrunde" : "Score Nord/Süd Rückrunde",
                     .background = tint_when(Handmodus::score, false),
                     .input = Input::signed_number(5),
                     .store = when_typed([this, half](const Row& row, const QString& typed) {
                         entry_.key_score(row, half, keyed_score(leading_integer(typed), row.board));
                         return true;
                     }),
                     .editable = is_board};
    // Typing the value that already stands there writes nothing from this column; confirming an
    // unchanged value is left to enter.
    columns.imps = {.header = "IMPS",
                    .width = 38,
                    .text = number_text(fields.imps),
                    .align = Qt::AlignRight,
                    .background = tint_when(Handmodus::imps, true),
                    .input = Input::number(3),
                    .store = when_typed([this, half, &fields](const Row& row, const QString& typed) {
                        if (leading_integer(typed) != row.*fields.imps)
                            entry_.key_imps(row, half, leading_integer(typed));
                        return true;
                    })};
    // These cells open for editing when this half's points are not 0 while the IMPs of both halves
    // are 0.
    columns.points = {
        .header = "SP",
        .width = 44,
        .text = number_or_blank(fields.spielp, 2),
        .align = Qt::AlignRight,
        .tip = "Siegpunkte",
        .background = [](const Row& row) { return row.is_summary() ? light_green : no_points_here; },
        .input = Input::number(2, 2),
        .store = when_typed([this](const Row& row, const QString&) {
            entry_.handscore(row);
            return true;
        }),
        .editable =
            [&fields](const Row& row) { return row.*fields.spielp != 0 && row.imps_h == 0 && row.imps_v == 0; }};
}

TeamGrid::Store TeamGrid::when_typed(Store store)
{
    return [this, store = std::move(store)](const Row& row, const QString& typed) {
        // A refused text keeps the mark, so the corrected entry is checked again. A cell that was
        // not typed in counts as accepted without its store being called.
        if (was_typed_ && !store(row, typed))
            return false;
        was_typed_ = false;
        return true;
    };
}

QColor TeamGrid::nscolor(const Row& row, Half half) const
{
    const HalfFields& fields = fields_of(half);
    // A half with a contract keeps the default background. With round 3 shown, an empty half of
    // round 3 gets the attention colour and an empty one of round 4 yellow; with all rounds shown
    // both get the attention colour.
    if (!(row.*fields.contract).isEmpty())
        return {};
    return fi_runde_ == 0 || row.*fields.round == fi_runde_ ? colour::rgbachtung : colour::yellow;
}

void TeamGrid::show_round(int fi_runde, bool boards)
{
    fi_runde_ = fi_runde;
    shows_boards_ = boards;
    // The bold header tells that the column holds the board ranges of whole matches.
    set_header_look(at::boards, boards ? TextLook::plain : TextLook::bold);
    // The rows have to be loaded before the jump, which goes to the first of the new ones.
    refresh();
    go_to(0);
}

void TeamGrid::setorder(int Row::*key)
{
    order_ = key;
    show_round(fi_runde_, shows_boards_);
}

void TeamGrid::refresh()
{
    std::vector<Row> shown = team_rows(group_);
    // Drops the rows of other rounds while a single round is shown, and the boards while one row
    // per match is wanted.
    std::erase_if(shown, [this](const Row& row) {
        return (fi_runde_ > 0 && !row.belongs_to_round(fi_runde_)) || (is_board(row) && !shows_boards_);
    });
    // The stable sort keeps rows with equal numbers in the order of team_rows. Without a chosen
    // key that order stands as it is.
    if (order_)
        std::ranges::stable_sort(shown, {}, order_);
    // Replaced before the rows are set, since the player columns take their text from it.
    teammembers_ = maketeamnames(group_);
    set_rows(std::move(shown));
}

void TeamGrid::focus_home_imps()
{
    setFocus();
    go_to(0, at::home_imps);
}

bool TeamGrid::flip_sign(const QKeyEvent& key)
{
    const int column = current_column();
    // Read before cancel_entry, which gives up the typed text. With no positive number in front of
    // it, a minus is not handled here and can begin a negative entry.
    const int value = leading_integer(typed_text());
    if (key.text() != "-" || !is_score_column(column) || value <= 0)
        return false;

    // Taken as a copy, so it holds whatever the announcement in key_score sets off in the grid.
    const Row row = *current();
    cancel_entry();
    // A typed 42 goes through keyed_score as -42, while a stored 420 in a cell that was only
    // opened becomes -420 directly. Clearing the mark in the same step keeps the entry from being
    // stored twice.
    entry_.key_score(row, half_at(column), std::exchange(was_typed_, false) ? keyed_score(-value, row.board) : -value);
    go_to_next_board(column);
    return true;
}

void TeamGrid::enter()
{
    const int column = current_column();
    // Enter in a score column goes down to the same column of the next board, so the scores of one
    // half can be keyed in a run.
    if (is_score_column(column))
        return go_to_next_board(column);

    // Enter confirms whatever stands there, which is how 0 IMPs are keyed.
    if (const auto row = current(); row && (column == at::home_imps || column == at::visiting_imps))
        entry_.key_imps(*row, half_at(column), (*row).*fields_of(half_at(column)).imps);
    if (move_on())
        pass_focus_on();
}

/// Keeps Enter among the columns that the director is filling.
void TeamGrid::pass_focus_on()
{
    // Enter has already moved on, so row and column are those the focus has reached, not those
    // just filled.
    const Row row = *current();
    const Handmodus mode = entry_.handmodus();
    if (row.is_summary())
        return;
    // While scores are being keyed, the home IMPs are passed over in favour of the visiting score.
    if (current_column() == at::home_imps && mode == Handmodus::score) {
        go_to(current_row(), at::visiting_score);
    } else if (current_column() == at::visiting_score && mode == Handmodus::imps) {
        entry_.complete_board(row);
        go_to(current_row(), at::home_imps);
    } else if (current_column() == at::visiting_result && mode == Handmodus::score) {
        // Reaching the visiting result in score mode finishes the board, so empty contracts are
        // filled and the focus goes to the home score of the next one.
        entry_.complete_board(row);
        go_to_next_board(at::home_score);
    }
}

void TeamGrid::go_to_next_board(int column)
{
    // The search starts one row below and skips summaries: from a board in row 0 followed by a
    // summary, it lands on the board in row 2. After the last board the focus stays where it is.
    const auto next = std::find_if(rows().begin() + current_row() + 1, rows().end(), is_board);
    if (next != rows().end())
        go_to(static_cast<int>(next - rows().begin()), column);
}

} // namespace kovelmar::play
