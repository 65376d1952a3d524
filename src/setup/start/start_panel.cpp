/*
 * Runs the start, restart and rover buttons for whichever group the entrants window shows.
 * refresh() derives captions and availability from the group's state, the play window and the
 * devices, and both press handlers call it after acting. A start goes to GroupStart; a restart
 * goes to a device's server if one offers it, otherwise to restart_group(). The public actions let
 * the owning window join in around a start.
 */
#include "setup/start/start_panel.h"

#include "core/club.h"
#include "devices/table_device.h"
#include "setup/start/group_start.h"
#include "setup/start/restart.h"
#include "tournament/field.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>

#include <algorithm>

namespace kovelmar::setup {
namespace {

QString start_caption(RunState state)
{
    if (state == RunState::not_running)
        return "Starten";
    return state == RunState::running ? "Fortsetzen" : "Ergebnis";
}

} // namespace

// The group is asked for anew at each use, so the panel follows a change of the shown group
// without being told.
StartPanel::StartPanel(uni_form& form, std::function<Group&()> group)
    : QWidget(&form), form_(form), group_(std::move(group))
{
    set_bold(cmbstart_);
    setLayout(column({row({grow(cmbstart_), grow(cmbneustart_)}), cmbrover_}));
    layout()->setContentsMargins({});
}

void StartPanel::refresh()
{
    const Group& group = group_();
    const TurnierRow turnier = group.row();
    const RunState state = group.state();
    // With duplicated boards this is false even while the window is open, so the start and restart
    // buttons stay available.
    const bool playing = state == RunState::running && !turnier.dbl_boards && form_.navigator().is_play_open(group);
    const bool server = server_to_restart() != nullptr;

    cmbstart_.setText(start_caption(state));
    // While the play window is open, "Fortsetzen" could only say that a restart is needed, which is disabled then.
    cmbstart_.set_available(state == RunState::not_running ? !turnier.movement.isEmpty() : !playing);
    cmbneustart_.setText(server ? "Neustart Server" : "Neustart Gruppe " + group.gruppe());
    // An open play window blocks the restart of the group, but not that of a server.
    cmbneustart_.set_available(state == RunState::running && (server || !playing));
    cmbrover_.refresh();
}

void StartPanel::press_start()
{
    Group& group = group_();
    // A finished group is neither started nor resumed: before_start and after_start are not run
    // for it.
    if (group.state() == RunState::finished)
        return show_result();

    before_start();
    const bool started = GroupStart(group, form_.navigator(), form_.navigator().table_devices()).run();
    // Refreshed after a refusal too, since run() may have marked the group running before it
    // refused.
    refresh();
    if (started)
        after_start();
}

void StartPanel::press_restart()
{
    if (TableDevice* device = server_to_restart())
        device->restart_server();
    else
        restart_group(group_(), form_.navigator(), form_.navigator().table_devices());
    refresh();
}

TableDevice* StartPanel::server_to_restart() const
{
    const Group& group = group_();
    // The first device that offers a restart wins. refresh() and press_restart() both ask here, so
    // the caption matches what the button does; nullptr means that the group itself is restarted.
    for (TableDevice* device : form_.navigator().table_devices()) {
        if (group.state() == RunState::running && device->offers_server_restart(group))
            return device;
    }
    return nullptr;
}

} // namespace kovelmar::setup
