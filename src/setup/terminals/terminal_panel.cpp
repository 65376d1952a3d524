/*
 * Keeps a watch for each running group with table input and drives two timers, one that polls the
 * tables and one that polls the keyed numbers. Both polls lead to `refresh`, which matches the
 * watches to the run states, redraws the panel for the shown group and then decides which timers
 * run. Buttons, clicks on tables and signals from the devices change the same `watches_` and
 * `polling_` and redraw from them.
 */
#include "setup/terminals/terminal_panel.h"

#include "devices/bridgemate/link.h"
#include "devices/hub/link.h"
#include "setup/terminals/number_log_window.h"
#include "tournament/field.h"
#include "tournament/tournament.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>

#include <algorithm>

namespace kovelmar::setup {
namespace {

using namespace std::chrono_literals;
using bridgemate::TableState;

constexpr auto poll_interval = 1s;

// A timer that already runs is not started again, so a refresh leaves the wait under way alone.
void run_if(PollTimer& timer, bool wanted)
{
    if (!wanted)
        timer.stop();
    else if (!timer.is_running())
        timer.start();
}

} // namespace

TerminalPanel::TerminalPanel(uni_form& form, std::function<Group&()> group)
    : QWidget(&form), form_(form), group_(std::move(group)), link_(form.navigator().bridgemate_link()),
      cmbbmhelp_(form, "cmbbmhelp", "Hilfe", [&form] { form.navigator().show_help("waitforbmpro.html"); }),
      waitforbmpro_(form, "waitforbmpro", poll_interval, [this] { poll_tables(); }),
      waitforpaare_(form, "waitforpaare", poll_interval, [this] { poll_numbers(); })
{
    setLayout(column({lblwarten_, row({grow(cmbpause_), grow(cmbbmhelp_)}), cmbspnum_, conttigr_}));
    layout()->setContentsMargins({});
    lblwarten_.setMinimumHeight(form.px(20));
    form.on(link_, &bridgemate::Link::launched, [this] { poll_afresh(); });
    connect(&form.navigator().hub_link(), &hub::Link::players_seated, this, &TerminalPanel::mark_seated_tables);
    connect(&form, &uni_form::closing, this, [this] { obrowseForm_.close(); });
}

void TerminalPanel::refresh()
{
    // The order matters: `show_state` and `run_timers` both read `watches_`, which this call
    // brings up to date.
    follow_run_states();
    show_state();
    run_timers();
}

void TerminalPanel::poll_afresh()
{
    polling_ = Polling::on;
    // Clears the flags of all watched groups, not just the shown one, so that finished tables are
    // polled again and hidden ones reappear.
    for (auto& [turnierid, watch] : watches_)
        watch.done = watch.hidden = false;
    waitforbmpro_.set_interval(poll_interval);
    waitforpaare_.set_interval(poll_interval);
    refresh();
}

void TerminalPanel::hold_for_name()
{
    // The longer interval holds for one poll: `poll_numbers` and `poll_tables` both go back to
    // `poll_interval` as they begin.
    waitforpaare_.set_interval(10s);
    waitforbmpro_.set_interval(20s);
}

void TerminalPanel::hold_for_pair_number()
{
    waitforpaare_.set_interval(5s);
    waitforbmpro_.set_interval(2s);
}

void TerminalPanel::after_guide_card()
{
    if (!tableinput(form_.club()))
        return;
    waitforbmpro_.set_interval(poll_interval);
    if (const auto found = watches_.find(group_().turnierid()); found != watches_.end())
        found->second.hidden = true;
    show_state();
}

void TerminalPanel::show_tables()
{
    if (const auto found = watches_.find(group_().turnierid()); found != watches_.end())
        found->second.hidden = false;
    show_state();
}

void TerminalPanel::follow_run_states()
{
    std::map<int, Watch> running;
    for (Group* group : group_().session().groups()) {
        if (!tableinput(form_.club()) || group->state() != RunState::running)
            continue;
        // Extracting the entry carries its status and flags over, so only a newly running group
        // starts with a fresh status. What stays behind belongs to groups that no longer qualify
        // and is dropped by the assignment below.
        if (auto known = watches_.extract(group->turnierid()))
            running.insert(std::move(known));
        else
            running.emplace(group->turnierid(), Watch{{link_, *group}});
    }
    watches_ = std::move(running);
}

void TerminalPanel::show_state()
{
    Group& group = group_();
    const bridgemate::TableStatus* status = status_of(&group);
    const bool waiting = status && any_group_waits();

    lblwarten_.setVisible(status && group.wait_for_paare);
    cmbpause_.setText(polling_ == Polling::on ? "Unterbrechen" : "Fortfahren");
    // A pause keeps the button in sight even when no group waits any more; without it the director
    // could not resume the table polls from here.
    cmbpause_.setVisible(waiting || (status && polling_ == Polling::paused));
    cmbbmhelp_.setVisible(waiting);
    // The log depends on the run state and not on a watch, so it can keep the panel visible for a
    // group that is not watched.
    const bool has_log = group.state() != RunState::not_running && bridgemate::has_number_log(group.tournament());
    cmbspnum_.setVisible(waiting || has_log);

    conttigr_.setObjectName("conttigr_" + group.gruppe());
    // `status` is set only for a group that has a watch, so `at` finds its entry.
    conttigr_.setVisible(status && !watches_.at(group.turnierid()).hidden);
    if (status)
        conttigr_.showtables(*status);
    setVisible(status || has_log);
}

void TerminalPanel::run_timers()
{
    // A pause halts both timers, while `numbers_stopped` halts only the number poll and leaves the
    // tables watched.
    run_if(waitforbmpro_, polling_ != Polling::paused && !watches_.empty());
    run_if(waitforpaare_, polling_ == Polling::on && any_group_waits());
}

bool TerminalPanel::any_group_waits() const
{
    return std::ranges::any_of(group_().session().groups(), [this](const Group* group) {
        return group->wait_for_paare && watches_.contains(group->turnierid());
    });
}

bridgemate::TableStatus* TerminalPanel::status_of(const Group* group)
{
    // Gives null for a null group as well as for one without a watch, so callers need just one
    // test.
    const auto found = group ? watches_.find(group->turnierid()) : watches_.end();
    return found == watches_.end() ? nullptr : &found->second.status;
}

void TerminalPanel::poll_tables()
{
    waitforbmpro_.set_interval(poll_interval);
    follow_run_states();
    for (Group* group : group_().session().groups()) {
        const auto found = watches_.find(group->turnierid());
        if (found == watches_.end())
            continue;
        // A play window that is opened later must still hear that the tables are ready.
        Watch& watch = found->second;
        const bool has_listener = form_.navigator().is_play_open(group->leader());
        if (!watch.done || !has_listener)
            watch.status.poll();
        // `done` falls back to false as soon as the play window is found closed, and the polling
        // of that group resumes.
        watch.done = has_listener && watch.status.fertig();
    }
    refresh();
}

void TerminalPanel::poll_numbers()
{
    // Reset at the start and not at the end, so that a longer interval set while the news is
    // handled, for instance from `ask_for_pair_number`, stays in force.
    waitforpaare_.set_interval(poll_interval);
    Session& session = group_().session();
    const bridgemate::SeatingNews news = numbers_.poll(session);
    // The form can be closed by the time the poll returns; its controls are then left alone.
    if (form_.is_closed())
        return;

    for (const auto& [section, table, state] : news.marks) {
        // The marks can concern any group of the session, not just the shown one; a section
        // without a watch is skipped.
        if (bridgemate::TableStatus* status = status_of(session.group(section)))
            status->mark(table, state);
    }
    if (news.stopped)
        polling_ = Polling::numbers_stopped;
    if (news.needs_director && ask_for_pair_number)
        ask_for_pair_number();

    blink_ = !blink_;
    set_background(lblwarten_, blink_ ? colour::yellow : QColor());
    fill_log();
    refresh();
}

void TerminalPanel::toggle_pause()
{
    // Leaves `paused` and `numbers_stopped` alike, so "Fortfahren" also restarts a number poll
    // that a table had stopped.
    if (polling_ != Polling::on)
        return poll_afresh();
    polling_ = Polling::paused;
    refresh();
}

void TerminalPanel::mark_seated_tables(const Group& group)
{
    // Updates the status of a watched group even while another is shown; it appears once that
    // group is selected.
    if (bridgemate::TableStatus* status = status_of(&group)) {
        status->mark_seated_by_phones();
        show_state();
    }
}

void TerminalPanel::mark_ready(int table)
{
    if (bridgemate::TableStatus* status = status_of(&group_()))
        status->mark(table, TableState::ready);
    show_state();
}

void TerminalPanel::show_log()
{
    // The window has to be open first, because `fill_log` does nothing for a closed one.
    obrowseForm_.show(form_.desk());
    fill_log();
}

void TerminalPanel::fill_log()
{
    if (obrowseForm_.is_open())
        obrowseForm_->set_rows(bridgemate::number_log(group_().tournament()));
}

} // namespace kovelmar::setup
