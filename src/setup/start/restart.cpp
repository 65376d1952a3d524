/*
 * Takes a started group back to the point before its start, once the director has agreed. The play
 * window closes first, then run state, results and rover are released, the devices forget the
 * group, and the movement is fetched again. The signals go out last, so receivers find the group
 * already reset.
 */
#include "setup/start/restart.h"

#include "core/club.h"
#include "devices/table_device.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/session.h"
#include "tournament/teams/team_start.h"
#include "ui/navigator.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

void reset_run_state(Group& group)
{
    // Both the row and the values held in memory must go back, or the next start would meet the
    // old movement or waiting flag.
    group.wait_for_paare = false;
    group.db_move.clear();
    group.change([](TurnierRow& turnier) {
        turnier.running = false;
        turnier.start_zeit.clear();
        turnier.end_zeit.clear();
        turnier.aussetzp = 0;
        turnier.turruntime = 0;
    });
}

void release_rover_pair(Group& group)
{
    change_entrants(group, [](TeilnehmRow& line) {
        // The rover's line stays in the list, but loses its seat and its mark.
        if (line.p_nummer == rover_pair) {
            unseat(line);
            line.rover = false;
        }
    });
}

void free_results(Group& group)
{
    if (group.form() == Form::teams) {
        detach_team_rows(group);
    } else if (group.session().has_score_table()) {
        // Score rows are not deleted. Their section becomes 0, so they no longer match this group,
        // and rows of other sections are left alone.
        group.session().results().change_where([&](const ResultRow& row) { return row.section == group.section(); },
                                               [](ResultRow& row) { row.section = 0; });
    }
}

} // namespace

void restart_group(Group& group, PlayWindows& windows, const std::vector<TableDevice*>& devices)
{
    if (!group.club().dialogs().ask("Wollen Sie wirklich alle bisherigen Ergebnisse der Gruppe " + group.gruppe() +
                                    " in diesem Durchgang verlieren?\nNur die Teilnehmer bleiben erhalten."))
        return;

    // The window goes first, since it stores the playing time when it closes.
    if (!group.row().dbl_boards)
        windows.close_play(group);
    reset_run_state(group);
    free_results(group);
    release_rover_pair(group);

    // Asked after reset_run_state(), so this group no longer counts as running. With groups A and
    // B, restarting A passes true only if B is still running.
    const bool others_run = std::ranges::any_of(group.session().groups(),
                                                [](const Group* other) { return other->state() == RunState::running; });
    for (TableDevice* device : devices)
        device->forget_group(group, others_run);

    get_movement(group);
    emit group.restarted();
    emit group.leader().results_changed();
}

} // namespace kovelmar::setup
