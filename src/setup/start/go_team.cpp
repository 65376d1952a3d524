// The start and the resumption of a team group.
#include "core/club.h"
#include "devices/table_device.h"
#include "setup/event/movement_offer.h"
#include "setup/start/confirmation.h"
#include "setup/start/group_start.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_start.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

bool has_teams_of_four(const Group& group)
{
    Dialogs& dialogs = group.club().dialogs();
    const int paarzahl = field_size(group).paarzahl;
    // A team is two pairs, so an odd number of pairs leaves one team incomplete.
    if (paarzahl % 2 == 1) {
        dialogs.tell("Dieses Programm unterstützt nur Teams mit vier Spielern.");
        return false;
    }

    const auto is_marked = [](const TeilnehmRow& line) {
        return line.ns && line.is_complete(Form::teams) && !line.is_rover();
    };
    const Question question{.text = "Wenn Sie eine korrekte Butlerwertung benötigen, müssen Sie bei jedem Team ein "
                                    "Nord/Süd-Paar festlegen. Trotzdem starten?",
                            .preselected = Answer::yes,
                            .icon = Icon::warning};
    // With 8 pairs, 4 marked lines pass without a question. Any other count is only a warning, and
    // the director may start all the same.
    return 2 * std::ranges::count_if(group.entrants(), is_marked) == paarzahl ||
           dialogs.choose(question) == Answer::yes;
}

bool settle_movement(Group& group)
{
    if (!group.row().movement.isEmpty())
        return true;
    // A single offer leaves nothing to choose and is taken at once. With none or several the
    // director is told to choose, and the start ends here.
    const QStringList offered = a_movement(group);
    if (offered.size() == 1)
        choose_movement(group, offered.front());
    else
        group.club().dialogs().tell("Bitte wählen Sie ein Movement.");
    return offered.size() == 1;
}

} // namespace

bool GroupStart::go_team()
{
    if (!has_teams_of_four(group_) || !settle_movement(group_))
        return false;
    // Matches that exist already mean that the group has begun before, so it is resumed and its
    // first round is not made again. Play is opened only after either path has succeeded.
    if (!(has_matches(group_) ? resume_teams() : begin_teams()))
        return false;
    open_play();
    return true;
}

bool GroupStart::begin_teams()
{
    if (const auto fault = team_field_fault(group_)) {
        club_.dialogs().tell(*fault);
        return false;
    }
    if (!confirm_team_start(group_))
        return false;

    // Nothing is stored until the director has agreed, so a refusal leaves the averages as they
    // were.
    store_team_averages(group_);
    if (!make_first_team_round(group_))
        return false;
    stamp_start();
    // The devices come last: if the first round cannot be made, they are not given the group and
    // no start is stamped.
    each_device(&TableDevice::load_group);
    return true;
}

bool GroupStart::resume_teams()
{
    // Here the devices come first, and a failure leaves the start time alone.
    if (!all_devices(&TableDevice::resume_group))
        return false;
    // A group that is still running and has a start time is not stamped again, so an interruption
    // does not count as a new start.
    if (const TurnierRow turnier = group_.row(); !turnier.running || turnier.start_zeit.isEmpty())
        stamp_start();
    return true;
}

} // namespace kovelmar::setup
