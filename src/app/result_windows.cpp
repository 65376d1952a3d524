#include "app/application.h"
#include "app/main_window.h"
#include "devices/bridgemate/late_results.h"
#include "results/pairs/ergebnis_p.h"
#include "results/teams/ergebnis_t.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/row_completion.h"
#include "tournament/session.h"
#include "tournament/teams/team_group.h"

namespace kovelmar {

namespace {

bool show_team_result(WindowSlot<>& oergebnis, Desk& desk, results::ResultRoom& room, Group& group)
{
    if (!has_matches(group))
        return false;
    results::end_play_if_over(group);
    auto* open = dynamic_cast<results::ergebnis_t*>(oergebnis.get());
    if (open && &open->group() == &group) {
        open->rank();
        open->present();
    } else {
        oergebnis.open<results::ergebnis_t>(desk, room, group);
    }
    return true;
}

} // namespace

bool Application::show_result(Group& group)
{
    // What the devices sent after the end of play counts before anything is ranked: the server has written its
    // results already, the terminals' wait for the director's word.
    bring_rows_whole(group);
    bridgemate::offer_late_results(*bridgemate_link_, group);
    if (group.form() == Form::teams)
        return show_team_result(oergebnis_, desk_, result_room_, group);
    return show_pairs_result(group);
}

bool Application::show_pairs_result(Group& group)
{
    if (!group.session().has_score_table())
        return false;
    close_result();
    auto ranking = startscoren(group);
    if (!ranking)
        return false;
    auto& window = oergebnis_.open<results::ergebnis_p>(desk_, result_room_, group, std::move(*ranking));
    // What a device changes makes the ranking stale, whether or not a play window is open to show it.
    window.on(group.leader(), &Group::results_arrived, [this] { close_result(); });
    window.on(group.leader(), &Group::device_results_changed, [this] { close_result(); });
    return true;
}

void Application::close_result()
{
    oergebnis_.close();
}

void Application::export_tournament()
{
    ostart_->export_tournament();
}

} // namespace kovelmar
