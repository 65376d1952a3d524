/*
 * Shows the tournaments in a grid and passes the director's choices on to the application. Typed
 * cells go through `store()`, which changes one field of the row and reads the list anew; a click
 * on a header changes `order_`, which every later `refresh()` uses. Opening, creating and deleting
 * are done by the application, which calls back to have the right line shown. Closing the window
 * is never granted directly but led to the "Beenden" button.
 */
#include "app/main_window.h"

#include "app/application.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/schema.h"
#include "devices/score_server/queue.h"
#include "tournament/tournament.h"
#include "tournament/transfer/transfer.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/scale.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFile>

#include <algorithm>

namespace kovelmar {
namespace {

/// A director may type it for a larger screen than this one.
constexpr int largest_typed_font_size = 18;

// Rounds up to whole tables of four: 12 gives 3, 13 gives 4, and 0 stays 0.
int tables_of(const TurnierRow& line)
{
    return (line.teilnehmer + 3) / 4;
}

/// Whether opening the tournament of this line would connect to its Bridgemate database.
bool opens_bridgemate_database(const Club& club, const TurnierRow& line)
{
    return club.basics().bridgemate && !line.start_zeit.isEmpty() &&
           QFile::exists(bridgemate::database_path(club.data(), line.id));
}

} // namespace

FontSizeSpinner::FontSizeSpinner(uni_form& form, Action on_change)
    : meinspinner(form, "Meinspinner1", design_font_size, largest_typed_font_size, std::move(on_change))
{
}

int FontSizeSpinner::screen_limit()
{
    return largest_font_size(usable_screen());
}

void FontSizeSpinner::stepBy(int steps)
{
    // Cuts upward steps at the screen's limit: at 14 with a limit of 16, five steps become two. A
    // typed size already above the limit gives a negative difference, which is clamped to 0, so
    // the arrow does not pull it down. Downward steps pass unchanged.
    meinspinner::stepBy(steps > 0 ? std::clamp(screen_limit() - value(), 0, steps) : steps);
}

QAbstractSpinBox::StepEnabled FontSizeSpinner::stepEnabled() const
{
    StepEnabled enabled = meinspinner::stepEnabled();
    // Also true for a typed size above the limit; stepping down stays as the base class has it.
    if (value() >= screen_limit())
        enabled &= ~StepUpEnabled;
    return enabled;
}

MainWindow::MainWindow(Application& application)
    : uni_form(application.desk(), "start", QString("Kovelmar ") + kvversion), application_(application),
      font_size_(*this, [this] { setsize(); })
{
    // Runs before the opening steps fill the grid, so the first list shown has the repaired rows.
    list_.repair_old_rows();
    connect_controls();
    arrange();
    run_opening_steps();
}

void MainWindow::connect_controls()
{
    cmbfortsetzen_.set_action([this] { application_.continue_newest_tournament(); });
    cmbneu_.set_action([this] { application_.create_tournament(); });
    cmbexport_.set_action([this] { export_tournament(); });
    cmbauswert_.set_action([this] { application_.show_evaluations(); });
    cmbimport_.set_action([this] { import_tournament(); });
    cmbbasics_.set_action([this] { application_.show_settings(); });
    quick_start_.set_action([this] { navigator().show_help("schnellstart.html"); });
    help_.set_action([this] { navigator().show_help("index.html"); });
    quit_.set_action([this] { application_.quit(); });
    quit_.setShortcut(Qt::ALT | Qt::Key_B); // in every language

    grid_turnier_.set_key(&TurnierRow::id);
    grid_turnier_.set_columns(columns());
    // A click and the Enter key share one action, which takes the grid's current line.
    grid_turnier_.on_click = grid_turnier_.on_enter = [this] { open_current_line(); };
    grid_turnier_.on_double_click = [] {}; // its first click has opened the line
}

void MainWindow::arrange()
{
    set_bold(cmbfortsetzen_);
    set_bold(cmbneu_);
    grid_turnier_.set_row_height(22);
    grid_turnier_.mark_current_row(colour::light_yellow);
    set_content(column({
        row({cmbfortsetzen_, cmbneu_, stretch, quick_start_, help_}),
        grow(grid_turnier_),
        list_hint_,
        meinelinie(),
        row({cmbimport_, cmbexport_, cmbauswert_, cmbbasics_, stretch, font_size_label_, font_size_, quit_}),
    }));
    set_design_size(940, 520);
}

void MainWindow::run_opening_steps()
{
    font_size_.set_value(club().basics().myfontsize);
    show_last_tournament();
    // The line that was just marked, which is the last one. Without an end time the focus goes to
    // continuing it; with one, or with an empty list, to a new tournament.
    const auto latest = grid_turnier_.current();
    (latest && latest->end_zeit.isEmpty() ? cmbfortsetzen_ : cmbneu_).setFocus();
    if (club().basics().bridgemate && club().basics().bmpropath.isEmpty())
        hints1_.showhint(Tip::control_program_path_missing);
}

// Writes a single field, chosen by member pointer, and leaves the rest of the row alone. The list
// is read again because the new value can change its order or the text shown. The result is true
// in every case.
template <typename Value>
bool MainWindow::store(const TurnierRow& line, Value TurnierRow::*field, const Value& value)
{
    club().data().turnier().change(line, [&](TurnierRow& row) { row.*field = value; });
    refresh();
    return true;
}

std::vector<GridColumn<TurnierRow>> MainWindow::columns()
{
    using Line = TurnierRow;
    using Column = GridColumn<Line>;
    // Shared form of the narrow, right-aligned columns; `value` may be a field or a function such
    // as `tables_of`.
    const auto number = [this](const QString& header, const QString& tip, auto value, ListOrder order) {
        return Column{.header = header,
                      .width = 34,
                      .text = number_text(value),
                      .align = Qt::AlignRight,
                      .tip = tip,
                      .header_click = sorting_by(order)};
    };
    // One member pointer serves both for showing the cell and for storing it, so the two cannot
    // drift apart. `name` has to be the database column of the same field, since it sets how much
    // can be typed.
    const auto editable = [this](Column column, const QString& name, QString Line::*field) {
        column.text = field;
        column.input = Input::text(club().data().turnier().width_of(name));
        column.store = [this, field](const Line& line, const QString& typed) { return store(line, field, typed); };
        return column;
    };
    Column sessions = number("Du.", "Anzahl der Durchgänge", &Line::dgaenge, ListOrder::dgaenge);
    sessions.input = Input::number(1);
    sessions.store = [this](const Line& line, const QString& typed) {
        // `toInt()` makes 0 of a text that is no number.
        return store(line, &Line::dgaenge, typed.toInt());
    };
    return {
        number("Id", {}, &Line::id, ListOrder::id),
        {.header = "Art",
         .width = 68,
         .text = [](const Line& line) { return form_name(line.t_form); },
         .tip = "Turnierform",
         .header_click = sorting_by(ListOrder::t_form)},
        {.header = "Datum",
         .width = 78,
         .text = [](const Line& line) { return format_date(line.datum); },
         .input = Input::date(),
         .store =
             [this](const Line& line, const QString& typed) {
                 // A text that does not parse is stored as a null date, not refused.
                 return store(line, &Line::datum, parse_date(typed).value_or(QDate()));
             },
         .header_click = sorting_by(ListOrder::datum)},
        number("Tische", {}, tables_of, ListOrder::teilnehmer),
        number("Rd.", "Runden im Durchgang 1", &Line::runden, ListOrder::runden),
        {.header = "Movement",
         .width = 80,
         .text = &Line::movement,
         .tip = "Movement",
         .header_click = sorting_by(ListOrder::movement)},
        number("Gru.", "Anzahl der Gruppen", &Line::gruppen, ListOrder::gruppen),
        sessions,
        editable({.header = "Beginn", .width = 64}, "start_zeit", &Line::start_zeit),
        editable({.header = "Ende", .width = 64}, "end_zeit", &Line::end_zeit),
        editable({.header = "Turnier", .width = 170, .grows = true, .header_click = sorting_by(ListOrder::t_name)},
                 "t_name", &Line::t_name),
        editable(
            {.header = "Turnierleiter", .width = 120, .grows = true, .header_click = sorting_by(ListOrder::leiter)},
            "leiter", &Line::leiter),
        {.width = 66,
         .text = [](const Line&) { return "Löschen"; },
         .press = [this](const Line& line) { application_.delete_tournament(line.id); }},
    };
}

// Returns an action for later; nothing is sorted until the header is clicked.
Action MainWindow::sorting_by(ListOrder order)
{
    return [this, order] {
        order_ = order;
        refresh();
        grid_turnier_.go_to(grid_turnier_.current_row());
    };
}

void MainWindow::refresh()
{
    grid_turnier_.set_rows(list_.t_gruppe_a(order_));
}

void MainWindow::show_tournament(int key)
{
    refresh();
    // The position is looked up after the refresh, so that a tournament just created or imported
    // is found, and at its place in the current order.
    grid_turnier_.go_to(grid_turnier_.position_of(key));
}

void MainWindow::show_last_tournament()
{
    refresh();
    grid_turnier_.go_to(grid_turnier_.row_count() - 1, 0); // away from "Löschen"
}

void MainWindow::open_current_line()
{
    // An empty list has no current line, and then nothing happens.
    if (const auto line = grid_turnier_.current())
        application_.get_turnier(*line);
}

void MainWindow::set_entrants_window_open(bool open)
{
    for (schaltflaeche* button : {&cmbimport_, &cmbbasics_, &cmbauswert_})
        button->set_available(!open);
    refresh();
}

void MainWindow::export_tournament()
{
    ExportRequest request;
    if (Tournament* open = application_.tournament()) {
        // What the server wrote after the end of play leaves complete, as it would be counted.
        bring_rows_whole(*open);
        // For an open tournament the live connection decides on `with_bws`; for a closed one,
        // further down, whether opening it would connect.
        request = {.zumturnier = open->zumturnier(), .with_bws = application_.bridgemate_link().is_connected()};
    } else if (const std::optional<TurnierRow> line = grid_turnier_.current()) {
        // A tournament that is not open travels as its opening would find it, with the phones' rows whole.
        if (club().basics().kvsmart && DataFolder::has_table(club().data().turniere(), entrants_table_name(line->id))) {
            // Open only within this statement: `closed` is destroyed before the export begins. If
            // opening fails, the export goes on with the rows as they are.
            if (const auto closed = Tournament::open(club(), line->id, &score_server::complete_rows))
                bring_rows_whole(*closed);
        }
        request = {.zumturnier = line->id, .with_bws = opens_bridgemate_database(club(), *line)};
    }
    // With neither an open tournament nor a current line, the request goes out with its default
    // values.
    turnierexport(club(), request);
}

void MainWindow::import_tournament()
{
    // The open tournament and its windows are closed before the import starts, even if it then
    // yields no key.
    application_.t_init();
    if (const std::optional<int> key = turnierimport(club()))
        show_tournament(*key);
}

void MainWindow::setsize()
{
    const int size = font_size_.value();
    // Saved before the limit is checked: 18 typed on a screen that allows 14 is stored as 18,
    // while the scale stays as it was.
    club().change_basics([size](BasicsRow& basics) { basics.myfontsize = size; });
    // A size beyond this screen is kept for a larger one, and the windows here stay as they are.
    if (size > FontSizeSpinner::screen_limit())
        return;
    // The desk gets the factor first, then this window is rescaled with the same value.
    desk().ff = screen_scale(size);
    rescale(desk().ff);
}

bool MainWindow::myShutDown()
{
    // Reads the flag and clears it in one step. The first call warns and returns true, later ones
    // return false, and nothing here sets the flag again. Session end and the close button share
    // it, so a warning from one also counts for the other.
    if (!std::exchange(guards_shutdown_, false))
        return false;
    dialogs().tell("Bitte benutzen Sie den Schaltknopf 'Beenden' im Hauptfenster von Kovelmar oder drücken Sie Alt+b",
                   Icon::warning);
    return true;
}

// The first attempt only brings the warning. A later one queues a click on "Beenden", which runs
// `Application::quit()` after this event is over. The answer is false both times, since `quit()`
// closes the window itself.
bool MainWindow::may_close()
{
    // Ending the program closes this window, which cannot happen inside its own close event.
    if (!myShutDown())
        QMetaObject::invokeMethod(&quit_, &QAbstractButton::click, Qt::QueuedConnection);
    return false;
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) // other windows change what the list shows
        act([this] { refresh(); });
    // The base class still gets every event, after the list has been refreshed.
    return uni_form::event(event);
}

} // namespace kovelmar
