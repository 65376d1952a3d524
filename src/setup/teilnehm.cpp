/*
 * Builds the entrants window and ties its parts together: the grid, the event settings, the start
 * panel and the table terminals. The parts do not call each other; they report through signals and
 * callbacks that are connected here. group_ holds the shown group, and its changed signal leads to
 * refresh(), which derives titles, buttons and totals afresh from the group's state. Switching
 * groups and opening the window both go through enter_group().
 */
#include "setup/teilnehm.h"

#include "core/club.h"
#include "devices/bridgemate/link.h"
#include "devices/hub/link.h"
#include "setup/entrants/entrant_report.h"
#include "setup/entrants/event_form.h"
#include "setup/entrants/numbering.h"
#include "tournament/field.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/tournament.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/printing.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>

namespace kovelmar::setup {
namespace {

QString wintitel(const Group& group)
{
    const TurnierRow turnier = group.row();
    const char* form = turnier.t_form == Form::pairs   ? "Paar-"
                       : turnier.t_form == Form::teams ? "Team-"
                                                       : "Individual-";
    return QString("Teilnehmerliste, %1Turnier am %2 - %3")
        .arg(form, format_date(turnier.datum), group.club().basics().club);
}

} // namespace

teilnehm::teilnehm(Desk& desk, Tournament& tournament, DealAnalyst& analyst)
    : uni_form(desk, "teilnehm", "Teilnehmer"), group_(tournament.first_group()),
      cmbsetpnr_(*this, "cmbsetpnr", {}, renumbering(number_in_order)),
      cmbdeltn_(*this, "cmbdeltn", "X", renumbering(clear_tables)),
      cmbdelpn_(*this, "cmbdelpn", "X", renumbering(clear_numbers)), deals_(*this, group_, analyst)
{
    // The marks are cleared for the whole session, not just for the group shown first.
    group().session().teilnehm().change_where(&TeilnehmRow::sitztisch1,
                                              [](TeilnehmRow& line) { line.sitztisch1 = false; });
    // Connections must stand before enter_group(), whose changed signal brings about the first
    // refresh().
    connect_components();
    arrange();
    enter_group();
    if (!tournament.is_new())
        working_movement(group());
}

void teilnehm::connect_components()
{
    on(group_, &ShownGroup::changed, [this] { refresh(); });
    // Results keyed by hand complete rounds without the round check that the devices' results go through.
    on(group_, &ShownGroup::result_keyed, [this] { start_.rover_button().refresh(); });
    connect_terminals();

    names_.on_typing = [this] {
        navigator().slowtimer();
        terminals_.hold_for_name();
    };
    names_.on_late_player = [this] { terminals_.show_tables(); };

    // StartPanel calls these without knowing the window: show_result for a finished group,
    // before_start ahead of each attempt, after_start only when the attempt succeeded.
    start_.show_result = [this] { contnavi_.show_result(); };
    start_.before_start = [this] { event_.close_chooser(); };
    start_.after_start = [this] { after_start(); };
    start_.rover_button().guide_card_closed = [this] { terminals_.after_guide_card(); };

    contnavi_.cmb_teilnehmer.setEnabled(false);
    // Group and rows are read when the button is pressed, so the printed list is that of the group
    // shown then.
    contnavi_.cmb_drucken.set_action(
        [this] { printreport(*this, entrant_report(group(), gridteilnehm_.rows()), PrintTo::preview); });
    cmbhelp_.set_action([this] { navigator().show_help("teilnehm.html"); });
}

void teilnehm::connect_terminals()
{
    on(navigator().bridgemate_link(), &bridgemate::Link::state_changed, [this] { refresh(); });
    // The control program may take the front when it starts, even minimised.
    on(navigator().bridgemate_link(), &bridgemate::Link::launched, [this] { present(); });
    // refresh() puts the hub's address into the window title, so it has to run again once the
    // address is known.
    on(navigator().hub_link(), &hub::Link::address_known, [this] { refresh(); });
    // A changed number goes to both links, whichever kind of device is in use, and it is left to
    // them what to do with it.
    gridteilnehm_.on_renumbered = [this](const TeilnehmRow& line) {
        navigator().bridgemate_link().send_entrant(group(), line);
        navigator().hub_link().send_seat(group(), line);
    };
    // Entering the number column by mouse or keyboard counts as the start of an entry, so the
    // terminals are held back from that moment.
    on(*gridteilnehm_.selectionModel(), &QItemSelectionModel::currentChanged, [this] {
        if (gridteilnehm_.current_column() == EntrantGrid::number_column)
            terminals_.hold_for_pair_number();
    });
    terminals_.ask_for_pair_number = [this] {
        // A request that arrives during typing is dropped, since moving the cursor would break off
        // the entry. Otherwise the cursor stays in its row and changes just the column.
        if (gridteilnehm_.is_editing())
            return;
        gridteilnehm_.go_to(gridteilnehm_.current_row(), EntrantGrid::number_column);
        gridteilnehm_.setFocus();
    };
}

void teilnehm::arrange()
{
    cmbdeltn_.setToolTip("Alle Tischnummern löschen");
    cmbdelpn_.setToolTip("Alle Paarnummern löschen");
    // The sum is worked out in refresh(), so it takes neither input nor focus.
    summe_.setReadOnly(true);
    summe_.setFocusPolicy(Qt::NoFocus);

    QBoxLayout* side = column({
        grow(names_, 100),
        grow(penalties_, 100),
        terminals_,
        stretch,
        meinelinie(),
        row({grow(turnierart_), event_.cmbextras}),
        event_,
        start_,
    });
    // In a column a strut sets the least width, so the side keeps px(250) even if its parts need
    // less.
    side->addStrut(px(250));
    set_content(column({
        row({
            grow(column(
                {selectors_, grow(gridteilnehm_),
                 row({cmbsetpnr_, cmbdeltn_, cmbdelpn_, deals_.cmdvxquick, stretch, summe_, label(*this, "€")})})),
            side,
        }),
        row({contnavi_, stretch, cmbhelp_}),
    }));
    set_design_size(980, 600);

    // The numbers depend on the movement, so their buttons come between it and the start.
    QWidget* previous = tab_stops(*event_.layout()).back();
    // exchange() hands over the old stop and keeps the new one, which chains the buttons: last
    // stop of event_, then cmbsetpnr_, cmbdeltn_, cmbdelpn_ and cmdvxquick.
    for (QWidget* button : {&cmbsetpnr_, &cmbdeltn_, &cmbdelpn_, &deals_.cmdvxquick})
        setTabOrder(std::exchange(previous, button), button);
}

void teilnehm::show_group(Group& group)
{
    // An entry still open belongs to the old group, so it must be finished before the switch. If
    // finish_entry() returns false, the window stays with that group.
    if (&group == &group_() || !finish_entry())
        return;
    event_.close_chooser();
    group_.show(group);
    enter_group();
}

void teilnehm::enter_group()
{
    // Must be reset before changed is emitted: refresh() only ever sets the flag, so the previous
    // group's value would stick.
    was_started_ = false;
    set_turnierform(group());
    emit group_.changed();
    gridteilnehm_.go_to(0, gridteilnehm_.name_column(EntrantGrid::first));
    gridteilnehm_.setFocus();
}

void teilnehm::refresh()
{
    const Form form = group().form();
    const RunState state = group().state();
    const bool numbers_by_hand = state == RunState::not_running && form != Form::teams;
    // The flag outlasts a restart. A group that was never started hides the two clearing buttons;
    // one that was started and then restarted is not running again, yet shows them, as its lines
    // may still hold numbers from the first start.
    was_started_ |= state != RunState::not_running;

    const QString& hub_address = navigator().hub_link().browser_address();
    setWindowTitle(hub_address.isEmpty() ? wintitel(group()) : "Teilnehmer: " + hub_address);
    // Form counts from 1 and the list from 0, so Form 1 is entry 0. choose_form() adds the 1 back.
    turnierart_.setCurrentIndex(static_cast<int>(form) - 1);
    turnierart_.setEnabled(may_change_form(group()));
    turnierart_.setVisible(group().session().groups().size() == 1);
    summe_.set_number(total_table_money(group()));
    cmbsetpnr_.setText(form == Form::individual ? "Setze S-Nr.=Nr." : "Setze P-Nr.=Nr.");
    cmbsetpnr_.setVisible(numbers_by_hand);
    cmbdeltn_.setVisible(numbers_by_hand && was_started_);
    cmbdelpn_.setVisible(numbers_by_hand && was_started_);
    contnavi_.cmb_spiel.set_available(state != RunState::not_running);
    // While play is running, the result is offered only without table input; once play has
    // finished it is offered in both cases.
    contnavi_.cmb_ergebnis.set_available(state == RunState::finished ||
                                         (state == RunState::running && !tableinput(club())));

    event_.refresh();
    start_.refresh();
    terminals_.refresh();
    setheight();
}

void teilnehm::choose_form()
{
    constexpr int barometer = 3;
    event_.close_chooser();
    // The barometer entry has no Form of its own and only brings up the hint. The refresh() below
    // then sets the list back to the form that the group really has.
    if (turnierart_.currentIndex() == barometer)
        dialogs().tell("Barometerturniere müssen Sie unter 'Extras' aktivieren.\nWählen Sie dafür hier 'Paarturnier' "
                       "oder 'Individual'");
    else
        change_form(group(), Form{turnierart_.currentIndex() + 1});
    refresh();
    gridteilnehm_.go_to(0, gridteilnehm_.name_column(EntrantGrid::first));
}

void teilnehm::after_start()
{
    gridteilnehm_.go_to(0);
    terminals_.poll_afresh();
    // open_play() has just shown the play window. If the devices still owe numbers, this window
    // comes to the front again, since the numbers are shown here, and the focus waits on the
    // button that leads to play.
    if (tableinput(club()) && group().form() != Form::teams && lacks_numbers(group())) {
        present();
        contnavi_.cmb_spiel.setFocus();
    }
}

/// Grows the window, as far as the screen allows, until it shows the whole field and a line for the next entrant.
void teilnehm::setheight()
{
    constexpr int lowest_row = 15;
    const auto& lines = gridteilnehm_.rows();
    const int wanted_rows =
        1 +
        static_cast<int>(std::ranges::count_if(lines, [](const TeilnehmRow& line) { return !line.name1.isEmpty(); }));
    // With 20 names, rows of 24 pixels and a viewport of 408, 21 rows are wanted and 21 * 24 - 408
    // = 96 pixels are lacking.
    const int lacking = wanted_rows * gridteilnehm_.rowHeight(0) - gridteilnehm_.viewport()->height();
    // A result of 0 or less means there is room enough, so the window is not made smaller here.
    if (!isVisible() || isMaximized() || lacking <= 0)
        return;

    // The lower bound of 0 covers a window that already reaches past the free area.
    const int growth = std::clamp(height_to_free_bottom() - height(), 0, lacking);
    // If the screen allows 60 of the 96 pixels, the rows shrink instead: 468 / 21 gives 22 when
    // ff() is 1. Below lowest_row they do not shrink, and part of the field then stays out of
    // view.
    if (growth < lacking) {
        const double fitting = (gridteilnehm_.viewport()->height() + growth) / ff() / wanted_rows;
        gridteilnehm_.set_row_height(std::max(static_cast<int>(fitting), lowest_row));
    }
    resize(width(), height() + growth);
}

Action teilnehm::renumbering(void (*procedure)(Group&))
{
    // The constructor calls this while members are still being built, so the group is looked up at
    // the press and not here. That also makes the button act on the group shown at that time.
    return [this, procedure] {
        procedure(group());
        gridteilnehm_.go_to(0);
    };
}

bool teilnehm::event(QEvent* event)
{
    // Other windows can change the group while this one is in the background, so coming to the
    // front refreshes it. A closed window is left out, and the event goes on to uni_form either
    // way.
    if (event->type() == QEvent::WindowActivate && !is_closed())
        act([this] { refresh(); });
    return uni_form::event(event);
}

} // namespace kovelmar::setup
