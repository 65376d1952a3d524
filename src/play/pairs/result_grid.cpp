// Which rows and columns the grid shows. Its keys are in result_grid_entry.cpp.
#include "play/pairs/result_grid.h"

#include "engine/bridge.h"
#include "engine/scoring/contract.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/field.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/session.h"
#include "ui/look.h"

namespace kovelmar::play {
namespace {

constexpr QColor entry_blue{228, 228, 255};
constexpr QColor even_section_grey{220, 220, 220};
constexpr QColor minus_ink{160, 0, 0};
constexpr QColor vulnerable_ink{192, 0, 0};
constexpr QColor no_deal_ink{255, 0, 0};

// These headers also serve as keys: formatgrid finds the positions of the three columns by them,
// so the column definitions have to use the same constants.
const QString score_header = QStringLiteral("Sco NS");
const QString east_west_header = QStringLiteral("Sco OW");
const QString declarer_header = QStringLiteral("von");

/// `colour` for the rows that meet a condition.
auto where(auto condition, QColor colour)
{
    // std::invoke accepts a lambda as well as a member function such as ResultRow::is_open. Rows
    // that miss the condition get an invalid QColor.
    return [=](const ResultRow& row) { return std::invoke(condition, row) ? colour : QColor(); };
}

double section_and_round(const ResultRow& row)
{
    // Puts both into one number: section 2, round 3 becomes 203. The order holds as long as round
    // numbers stay below 100.
    return row.section * 100 + row.round;
}

/// In a pairs event only North and East have one.
const ResultSeat& fields_of(Seat seat, Form form)
{
    // The numeric value of the seat is the index, so result_seats has to list its entries in the
    // order of the enumeration.
    return result_seats(form)[static_cast<std::size_t>(seat)];
}

// North and East stand for their lines where a column is wanted once per line, and for the
// vulnerability colour and the sorting by points.
bool leads_line(Seat seat)
{
    return seat == Seat::north || seat == Seat::east;
}

QString seat_name(Seat seat)
{
    constexpr std::array names{"Nord", "Ost", "Süd", "West"};
    // Indexed by the value of the seat, so the names must keep the order of the enumeration.
    return names[static_cast<std::size_t>(seat)];
}

QString line_name(Seat seat)
{
    return seat_name(seat) + '/' + seat_name(partner_of(seat));
}

QString line_letters(Seat seat)
{
    return seat_letter(seat) + seat_letter(partner_of(seat));
}

} // namespace

// Ties the grid to its group: each of the four signals leads to refresh, which reads the rows anew
// from the session. The columns come later, with formatgrid. The form of the event is taken over
// here, and the column functions below use this copy.
ResultGrid::ResultGrid(uni_form& form, Group& group, PlayRoom& room, Hooks hooks)
    : Grid(form, "gridakt_runde"), window_(form), group_(group), room_(room), hooks_(std::move(hooks)), entry_(group),
      form_of_event_(group.form()), order_(section_and_round)
{
    // The record number identifies a row; its position cannot, since sorting and filtering change
    // it.
    set_key(&ResultRow::recno);
    setMinimumWidth(form.px(300));
    connect_entry();
    reload_names();
    form.on(group, &Group::result_keyed, [this] { refresh(); });
    form.on(group, &Group::results_changed, [this] { refresh(); });
    form.on(group, &Group::results_arrived, [this] { refresh(); });
    form.on(group, &Group::deals_changed, [this] { refresh(); });
}

void ResultGrid::formatgrid(Layout layout)
{
    // Stored before the columns are built, so that questions about the layout on the way are
    // answered for the new one.
    layout_ = layout;
    std::vector<Column> columns = place_columns();
    std::ranges::move(entrant_columns(), std::back_inserter(columns));
    std::ranges::move(score_columns(), std::back_inserter(columns));

    const auto position_of_header = [&](const QString& header) {
        const auto found = std::ranges::find(columns, header, &Column::header);
        // -1 stands for a column that this grid lacks. An individual event outside manual entry,
        // for example, has no "Sco OW", so east_west_column_ becomes -1.
        return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
    };
    score_column_ = position_of_header(score_header);
    east_west_column_ = position_of_header(east_west_header);
    declarer_column_ = position_of_header(declarer_header);

    set_columns(columns);
    // Runs over every column, so that those hidden by an earlier discreet layout are shown again.
    // Discreet hides the score and what stands to its right: after four place columns and six
    // entrant columns, "Stat." is column 10 and stays, while 11 and up disappear.
    for (int column = 0; column < std::ssize(columns); ++column)
        setColumnHidden(column, layout == Layout::discreet && column >= score_column_);
    refresh();
    go_to(0, 0);
}

void ResultGrid::select(int round, int board)
{
    // Must come before the rows are exchanged, while an open entry still stands in the row it was
    // typed for.
    finish_entry();
    entry_.forget_last_score();
    // For both numbers 0 means no restriction: round 3 with board 0 shows the whole third round.
    fi_runde_ = round;
    fi_board_ = board;
    refresh();
    go_to(0);
}

QString ResultGrid::selection_text() const
{
    const QString groups = group_.row().dbl_boards ? "Alle Gruppen" : "Gruppe " + group_.gruppe();
    // The same condition as is_traveller in refresh. The two have to change together, or the
    // caption will not match the rows.
    return is_manual() && fi_board_ != 0 ? groups + ", ohne Aussetzpaar und nicht gespielte Boards" : groups;
}

void ResultGrid::order_by_board()
{
    order_by(&ResultRow::board);
}

void ResultGrid::order_by_round()
{
    order_by(section_and_round);
}

// Reads the rows from the session and applies the current filter and order, so it can be called
// after any change to the results. It leaves the filter, the sort key and the columns as they are.
void ResultGrid::refresh()
{
    const Sections field = group_.field();
    // One board in manual entry is treated like a paper traveller: rows of a sit-out and rows
    // marked as not played are left out, since there is nothing to key for them.
    const bool is_traveller = is_manual() && fi_board_ != 0;
    std::vector<ResultRow> shown = group_.session().results().select([&](const ResultRow& row) {
        return field.contains(row.section) && (fi_runde_ == 0 || row.round == fi_runde_) &&
               (fi_board_ == 0 || row.board == fi_board_) &&
               !(is_traveller && (entry_.sits_out(row) || row.contract == not_played));
    });
    // The stable sort keeps rows with equal keys in the order in which select returned them.
    // std::cref passes the stored key by reference instead of copying it.
    std::ranges::stable_sort(shown, {}, std::cref(order_));
    set_rows(std::move(shown));
}

void ResultGrid::reload_names()
{
    entrants_.clear();
    for (const TeilnehmRow& line : group_.session().teilnehm().rows()) {
        // Lines without a number cannot be found from a result. If two lines share section and
        // number, try_emplace keeps the first.
        if (line.p_nummer > 0)
            entrants_.try_emplace({section_of(line.gruppe), line.p_nummer}, line);
    }
    // The rows hold only numbers, and names_at looks the names up in entrants_, so a repaint is
    // enough and the rows can stay.
    viewport()->update();
}

void ResultGrid::focus_score()
{
    // Without a current row the first one is taken. The discreet layout hides the score column, so
    // the cursor goes to column 0 there.
    go_to(std::max(current_row(), 0), layout_ == Layout::discreet ? 0 : score_column_);
    // If a cell is being edited after go_to, the focus is left with its editor.
    if (!is_editing())
        setFocus();
}

void ResultGrid::order_by(SortKey key)
{
    // The key is kept, so later refreshes, such as after an arriving result, hold to the chosen
    // order.
    order_ = std::move(key);
    refresh();
    go_to(0);
}

Action ResultGrid::sorting_by(SortKey key)
{
    // The action owns its key and passes on a copy at each click, so the same header can be
    // clicked again.
    return [this, key = std::move(key)] { order_by(key); };
}

QString ResultGrid::names_at(const ResultRow& row, Seat seat) const
{
    const auto entrant_at = [&](Seat place) {
        // Section and number together form the key, because the same number can occur in several
        // sections. An unknown number gives an empty row, and so empty names.
        const auto found = entrants_.find({row.section, row.*fields_of(place, form_of_event_).entrant});
        return found == entrants_.end() ? TeilnehmRow() : found->second;
    };
    const TeilnehmRow entrant = entrant_at(seat);
    if (has_column_per_seat())
        return entrant.name1;
    // In a pairs event both names are on one line. In an individual event the partner is an
    // entrant of their own and is looked up through the opposite seat.
    const QString partner = form_of_event_ == Form::individual ? entrant_at(partner_of(seat)).name1 : entrant.name2;
    // With both names missing the cell stays empty instead of showing a lone dash. With one
    // missing the dash remains, as in "A - ".
    return entrant.name1.isEmpty() && partner.isEmpty() ? QString() : entrant.name1 + " - " + partner;
}

std::vector<ResultGrid::Column> ResultGrid::place_columns()
{
    // Both values are read now and captured by copy in the column functions, so a change shows
    // only after the next formatgrid.
    const bool shaded = group_.row().dbl_boards;
    const bool devices = tableinput(group_.club());
    return {
        {.header = "G",
         .width = 18,
         .text = [](const ResultRow& row) { return letter_of(row.section); },
         .tip = "Gruppe",
         .header_click = sorting_by(&ResultRow::section)},
        {.header = "Ti.",
         .width = 24,
         .text = number_text(&ResultRow::table),
         .align = Qt::AlignRight,
         .tip = "Tischnummer",
         .background = where([=](const ResultRow& row) { return shaded && row.section % 2 == 0; }, even_section_grey),
         .header_click = sorting_by(&ResultRow::table)},
        {.header = "Bo.",
         .width = 24,
         .text = number_text(&ResultRow::board),
         .align = Qt::AlignRight,
         .tip = "Boardnummer",
         .foreground = where([=](const ResultRow& row) { return devices && !row.dealready; }, no_deal_ink),
         .input = Input::number(3),
         .store = as_typed(&ResultRow::board),
         .header_click = sorting_by(&ResultRow::board)},
        {.header = "Rd.",
         .width = 24,
         .text = number_text(&ResultRow::round),
         .align = Qt::AlignRight,
         .tip = "Runde",
         .header_click = sorting_by(section_and_round)},
    };
}

std::vector<ResultGrid::Column> ResultGrid::entrant_columns()
{
    std::vector<Column> columns;
    if (has_column_per_seat()) {
        // Partners stand side by side here, unlike in the order of the enumeration. Four columns
        // for each seat make sixteen.
        for (const Seat seat : {Seat::north, Seat::south, Seat::east, Seat::west})
            columns.insert(columns.end(),
                           {number_column(seat), name_column(seat), remark_column(seat), mps_column(seat)});
        return columns;
    }
    // One group of columns per line. In an individual event the partner has a number of their own,
    // hence the second number column. Manual entry does without the names: in a pairs event that
    // leaves number and points, two columns per line instead of three.
    for (const Seat seat : {Seat::north, Seat::east}) {
        columns.push_back(number_column(seat));
        if (form_of_event_ == Form::individual)
            columns.push_back(number_column(partner_of(seat)));
        if (!is_manual())
            columns.push_back(name_column(seat));
        columns.push_back(mps_column(seat));
    }
    return columns;
}

std::vector<ResultGrid::Column> ResultGrid::score_columns()
{
    std::vector<Column> columns{{.header = "Stat.",
                                 .width = 28,
                                 .text = &ResultRow::status,
                                 .align = Qt::AlignHCenter,
                                 .tip = "Status",
                                 .background = where(&ResultRow::is_open, colour::rgbachtung),
                                 .input = Input::text(2),
                                 .store = as_typed(&ResultRow::status)},
                                score_column()};
    // An individual event outside manual entry gets neither the East-West score nor the two remark
    // columns of the lines.
    if (form_of_event_ != Form::individual || is_manual()) {
        // The typed value goes to entry_ as an East-West score instead of being written straight
        // into resval_ew, as as_typed would do.
        const auto store = [this](const ResultRow& row, const QString& typed) {
            entry_.type_east_west_score(row, leading_integer(typed));
        };
        columns.push_back({.header = east_west_header,
                           .width = 44,
                           .text = number_text(&ResultRow::resval_ew),
                           .align = Qt::AlignRight,
                           .tip = "Score Ost/West",
                           .input = Input::signed_number(4),
                           .store = on_change(store),
                           .editable = [](const ResultRow& row) { return row.board != 0; }});
        columns.insert(columns.end(), {remark_column(Seat::north), remark_column(Seat::east)});
    }
    const auto is_not_standard = [](const ResultRow& row) { return row.scoregrupp != standard_score_group; };
    // Contract, declarer and result each have a store function of their own, while the score group
    // is taken as typed. Only the contract column may grow, and only in manual entry.
    columns.insert(columns.end(), {{.header = "Kontrakt",
                                    .width = 56,
                                    .text = &ResultRow::contract,
                                    .grows = is_manual(),
                                    .tip = "Kontrakt",
                                    .input = Input::capitals(8),
                                    .store = on_change(&ResultGrid::store_contract)},
                                   {.header = declarer_header,
                                    .width = 24,
                                    .text = &ResultRow::ns_ew,
                                    .align = Qt::AlignHCenter,
                                    .tip = "gespielt von",
                                    .input = Input::capitals(1),
                                    .store = on_change(&ResultGrid::store_declarer)},
                                   {.header = "Erg.",
                                    .width = 28,
                                    .text = &ResultRow::result,
                                    .align = Qt::AlignHCenter,
                                    .tip = "Ergebnis",
                                    .input = Input::text(3),
                                    .store = on_change(&ResultGrid::store_result)},
                                   {.header = "SG",
                                    .width = 22,
                                    .text = number_text(&ResultRow::scoregrupp),
                                    .align = Qt::AlignHCenter,
                                    .tip = "Scoregruppe (0=künstlich, 1=Standard, 2 und größer=verfälschte Gruppe",
                                    .background = where(is_not_standard, colour::rgbachtung),
                                    .input = Input::number(1),
                                    .store = as_typed(&ResultRow::scoregrupp)}});
    return columns;
}

ResultGrid::Column ResultGrid::number_column(Seat seat)
{
    const bool player = form_of_event_ == Form::individual;
    // A pointer to the row's field for this seat. The text, the storing and the sorting below
    // share it, so they cannot end up on different fields.
    const auto number = fields_of(seat, form_of_event_).entrant;
    // Coloured at the leading seat only; the partner's column in an individual event stays plain,
    // although the side is the same.
    const auto vulnerable = [=](const ResultRow& row) {
        return leads_line(seat) && is_vulnerable(row.board, side_of(seat));
    };
    const auto store = [=, this](const ResultRow& row, const QString& typed) {
        const int wanted = leading_integer(typed);
        // The order of the tests matters: an unchanged number ends here without a call of
        // may_change_numbers. That call is made for North and East; the numbers of South and West
        // are stored without it.
        if (wanted != row.*number && (!leads_line(seat) || may_change_numbers()))
            entry_.change(row, [&](ResultRow& stored) { stored.*number = wanted; });
    };
    return {.header = player ? seat_letter(seat) : line_letters(seat),
            .width = player ? 22 : 32, // room for the numbers of the East-West line, 101 and up
            .text = number_text(number),
            .align = Qt::AlignRight,
            .tip = player ? "Spielernummer " + seat_name(seat) : "Paarnummer " + line_name(seat),
            .foreground = where(vulnerable, vulnerable_ink),
            .input = Input::number(3),
            .store = on_change(store),
            .header_click = [=, this] {
                // Sorts first, so the hook finds the grid in its new order.
                order_by(number);
                hooks_.sorted_by_number();
            }};
}

ResultGrid::Column ResultGrid::name_column(Seat seat)
{
    const bool player = form_of_event_ == Form::individual;
    return {.header = player ? seat_name(seat) : "Paar " + line_letters(seat),
            .width = has_column_per_seat() ? 90 : 150,
            .text = [=, this](const ResultRow& row) { return names_at(row, seat); },
            .grows = true,
            .tip = player ? (leads_line(seat) ? "Spieler " : "Name ") + seat_name(seat) : "Namen " + line_name(seat)};
}

ResultGrid::Column ResultGrid::mps_column(Seat seat)
{
    // Read when the columns are built. IMPs are shown without decimals and may be typed with a
    // sign, as one line's gain is the other's loss; matchpoints have one decimal and no sign.
    const bool imps = group_.row().method() != Method::matchpoints;
    const auto mps = fields_of(seat, form_of_event_).mps;
    // Only the leading seats sort on a header click; the others get an empty action.
    return {.header = imps ? "IMP" : "MPs",
            .width = 36,
            .text = number_text(mps, imps ? 0 : 1),
            .align = Qt::AlignRight,
            .tip = "Matchpunkte " + (has_column_per_seat() ? seat_name(seat) : line_name(seat)),
            .input = imps ? Input::signed_number(3) : Input::number(3, 1),
            .store = as_typed(mps),
            .header_click = leads_line(seat) ? sorting_by(mps) : Action()};
}

ResultGrid::Column ResultGrid::remark_column(Seat seat)
{
    // Only the wording of the tooltip depends on the layout. The remark shown belongs to the given
    // seat in every case.
    QString whose = "für " + line_name(seat) + " (siehe Hilfe)";
    if (has_column_per_seat())
        whose = leads_line(seat) ? seat_name(seat) : "für " + seat_name(seat);
    else if (form_of_event_ == Form::individual)
        whose = line_name(seat);
    // The remark goes through key_remark, together with its seat and whether entry is manual at
    // the time of typing, and not directly into the field.
    const auto store = [=, this](const ResultRow& row, const QString& typed) {
        entry_.key_remark(row, seat, typed, is_manual());
    };
    return {.header = "Ø" + (has_column_per_seat() ? seat_letter(seat) : line_letters(seat)),
            .width = 30,
            .text = fields_of(seat, form_of_event_).remark,
            .align = Qt::AlignHCenter,
            .tip = "Künstlicher Score " + whose,
            .input = Input::text(5),
            .store = on_change(store)};
}

ResultGrid::Column ResultGrid::score_column()
{
    // Decided row by row when the colour is asked for, so a changed man_error needs no new
    // columns. Outside manual entry the cell has no background of its own.
    const auto background = [this](const ResultRow& row) {
        return !is_manual() ? QColor() : row.man_error ? colour::rgbachtung : entry_blue;
    };
    // Positive scores stand at the left and the others at the right, so it is plain at a glance
    // which side scored: 420 goes left, -50 and 0 go right.
    return {.header = score_header,
            .width = is_manual() ? 64 : 44,
            .text = number_text(&ResultRow::resval_ns),
            .grows = is_manual(),
            .tip = "Score Nord/Süd",
            .background = background,
            .foreground = where([](const ResultRow& row) { return row.resval_ns < 0; }, minus_ink),
            .align_by_row = [](const ResultRow& row) { return row.resval_ns > 0 ? Qt::AlignLeft : Qt::AlignRight; },
            .input = Input::signed_number(4),
            .store = on_change(&ResultGrid::store_score)};
}

// Builds the store function for a field that takes its input without further rules. Text is kept
// as it is; a number is parsed and converted to the type of the field, and input that cannot be
// read as a number, such as an emptied cell, is stored as 0.
template <class Value>
ResultGrid::Store ResultGrid::as_typed(Value ResultRow::*field)
{
    return on_change([=, this](const ResultRow& row, const QString& typed) {
        // The row passed in is read-only. The change is made on the stored row that entry_ hands
        // to the inner function.
        entry_.change(row, [&](ResultRow& stored) {
            // Has to be decided at compile time: the template serves number and text fields, and
            // the branch for the other kind would not compile.
            if constexpr (std::is_arithmetic_v<Value>)
                stored.*field = static_cast<Value>(parse_number(typed).value_or(0));
            else
                stored.*field = typed;
        });
    });
}

} // namespace kovelmar::play
