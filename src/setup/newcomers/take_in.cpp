/*
 * Takes a late pair into a running group: checks, confirmation, change of the movement, then the
 * message to the terminals. Whether a pair sits out is settled once at the start, and that one
 * answer picks the question, the change, the message and the result.
 */
#include "setup/newcomers/take_in.h"

#include "core/club.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/newcomers.h"
#include "tournament/field.h"
#include "tournament/pairs/newcomers.h"

namespace kovelmar::setup {
namespace {

bool is_confirmed(Group& group, bool latecomer)
{
    return group.club().dialogs().ask(
        latecomer ? "Wollen Sie jetzt wirklich ein ein Paar am Aussetztisch hinzufügen?\nDas Movement wird automatisch "
                    "geändert."
                  : "Wollen Sie jetzt wirklich ein Roverpaar hinzufügen?\nDas Movement wird automatisch geändert.");
}

} // namespace

TakenIn take_in_pair(Group& group, bridgemate::Link& link)
{
    Dialogs& dialogs = group.club().dialogs();
    const bool latecomer = group.aussetzpaar() > 0;
    // An odd field must have a pair sitting out. While its number is 0, the newcomer can be
    // neither latecomer nor rover.
    if (!latecomer && field_size(group).paarzahl % 2 == 1) {
        dialogs.tell("Die Nummer des Aussetzpaares ist noch nicht bekannt.");
        return TakenIn::nothing;
    }
    if (!is_confirmed(group, latecomer))
        return TakenIn::nothing;

    // No result may come in between the rewritten rows and the rebuilt movement.
    const BusyGuard busy(group.club());
    // Asked after the confirmation and under the guard, so the round fits the state of play that
    // is then changed.
    const std::optional<int> round = joining_round(group);
    if (!round)
        return TakenIn::nothing;
    if (latecomer)
        add_latecomer(group, *round);
    else if (!add_rover(group, *round))
        return TakenIn::nothing;

    const auto section = link.section(group);
    // The pair is already in the movement, so a failed transfer only brings a warning and the
    // result still reports it. A group without a section skips the transfer.
    if (section && !(latecomer ? send_latecomer(*section, *round) : send_rover(*section, rover_games(group), *round)))
        dialogs.tell("Das neue Movement konnte nicht an die Bridgemates übergeben werden.", Icon::warning);
    return latecomer ? TakenIn::latecomer : TakenIn::rover_pair;
}

} // namespace kovelmar::setup
