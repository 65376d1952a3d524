/*
 * Carries one press of the start button from the first checks to the open play window. run()
 * settles everything that can refuse on settings and entrants, then go() branches: teams to
 * go_team(), a group that is not running to begin(), any other to resume(). A fresh start builds
 * movement and rows, while a resumed one restores the movement. The two meet in startspiel(),
 * unless the group already has a start time and its window is simply opened again. Each bool step
 * that returns false ends the chain, and that false becomes the result of run().
 */
#include "setup/start/group_start.h"

#include "core/club.h"
#include "core/formats.h"
#include "devices/table_device.h"
#include "setup/entrants/entrant_list.h"
#include "setup/event/event_settings.h"
#include "setup/event/library_choice.h"
#include "setup/start/confirmation.h"
#include "setup/start/div_tests.h"
#include "setup/start/partnerships.h"
#include "setup/start/seating.h"
#include "tournament/field.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/makepaarround.h"
#include "tournament/pairs/newcomers.h"
#include "tournament/pairs/testpnummern.h"
#include "tournament/tournament.h"
#include "ui/navigator.h"

#include <algorithm>

namespace kovelmar::setup {

// The references and the bare device pointers are not owned, so all of them must outlive this
// object. StartPanel makes it as a temporary for a single run().
GroupStart::GroupStart(Group& group, PlayWindows& windows, std::vector<TableDevice*> devices)
    : group_(group), club_(group.club()), windows_(windows), devices_(std::move(devices))
{
}

bool GroupStart::run()
{
    // The short circuit matters: no device looks for its server while the settings contradict each
    // other.
    if (!device_settings_agree() || !all_devices(&TableDevice::look_for_server))
        return false;
    if (!first_boards_agree() || !play_window_is_free())
        return false;

    // Tidying comes before the tests, which then see a list where placeholder names are blank and
    // incomplete lines have no seat. A group that is being resumed is not put through div_tests()
    // again.
    tidy_entrants(group_);
    if (!has_entrants(group_) || (group_.state() == RunState::not_running && !div_tests(group_)))
        return false;
    store_event_values();

    // Devices are connected before go(), because begin() hands them the group with load_group.
    if (!all_devices(&TableDevice::connect_for_start) || !go() || !all_devices(&TableDevice::describe_event))
        return false;
    remember_partnerships(group_);
    each_device(&TableDevice::seat_players);
    return true;
}

bool GroupStart::device_settings_agree()
{
    // Pair mode without smartphones has no effect, so it is switched off instead of causing a
    // refusal. With bridgemate and pairdevice set but kvsmart off, pairdevice becomes false and
    // the test below lets the start pass.
    if (!club_.basics().kvsmart && club_.basics().pairdevice)
        club_.change_basics([](BasicsRow& basics) { basics.pairdevice = false; });
    if (!club_.basics().bridgemate || !club_.basics().pairdevice)
        return true;
    club_.dialogs().tell(
        "Gleichzeitig mit Bridgemates und Smartphones im Modus '1 Gerät pro Paar' zu spielen macht keinen Sinn.\n"
        "Schalten Sie bitte in den Grundeinstellungen entweder die Bridgemates oder den Paar-Modus ab.");
    return false;
}

bool GroupStart::first_boards_agree() const
{
    // A first board of 0 counts as 1, so groups with 0 and 1 agree, while 0 and 17 do not.
    const auto first_board = [](const Group* group) { return std::max(group->row().firstboard, 1); };
    const auto agrees = [&](const Group* other) { return first_board(other) == first_board(&group_); };
    if (!group_.row().dbl_boards || std::ranges::all_of(group_.tournament().groups(), agrees))
        return true;
    club_.dialogs().tell(
        "Wenn Sie mit duplizierten Boards spielen, muss die Nummer des ersten Boards für alle Gruppen gleich sein.");
    return false;
}

bool GroupStart::play_window_is_free() const
{
    // With duplicated boards an open play window is no obstacle, and the start goes on.
    if (group_.row().dbl_boards || !windows_.is_play_open(group_))
        return true;
    club_.dialogs().tell("Das Fenster 'Spielverlauf' ist für die Gruppe " + group_.gruppe() +
                         " schon geöffnet.\nSie müssen 'Neustart' wählen, um die Gruppe neu zu starten.");
    return false;
}

void GroupStart::store_event_values()
{
    // teilnehmer counts persons, not pairs: a paarzahl of 7 is stored as 14.
    const double tischgeld = total_table_money(group_);
    const int paarzahl = field_size(group_).paarzahl;
    group_.change([&](TurnierRow& turnier) {
        turnier.tischgeld = tischgeld;
        turnier.teilnehmer = 2 * paarzahl;
    });
}

bool GroupStart::go()
{
    if (group_.form() == Form::teams)
        return go_team();
    return group_.state() == RunState::not_running ? begin() : resume();
}

bool GroupStart::begin()
{
    // Up to seat_entrants() the row is not yet marked running, so after a refusal the next press
    // comes through begin() again.
    settle_skip_round(group_);
    if (!confirm_start(group_) || !seat_entrants(group_))
        return false;
    settle_scramble_round(group_);

    // The rows come first, so that no group is ever running without them.
    makepaarround(group_);
    group_.change([](TurnierRow& turnier) {
        turnier.running = true;
        turnier.aussetzp = 0;
    });
    club_.data().sync();

    each_device(&TableDevice::load_group);
    if (tableinput(club_))
        wait_for_numbers();
    return startspiel();
}

bool GroupStart::resume()
{
    // This path does not pass through seat_entrants(), where begin() has the movement built, so
    // the movement has to be restored before the steps below.
    restore_movement(group_);
    if (!all_devices(&TableDevice::resume_group))
        return false;

    // With table input the missing numbers can still arrive, so the group just waits for them.
    // Without it the director has to enter them first, and the start is refused.
    if (lacks_numbers(group_)) {
        if (!tableinput(club_)) {
            club_.dialogs().tell("Wahrscheinlich haben Sie mit Bridgemates begonnen und fahren nun ohne fort.\n"
                                 "Es fehlen aber noch Paarnummern. Bitte tragen Sie diese nach.");
            return false;
        }
        group_.wait_for_paare = true;
    }
    // stamp_start() is what fills start_zeit. Empty here means that begin() marked the group
    // running but startspiel() refused, so the start is completed now.
    if (group_.row().start_zeit.isEmpty())
        return startspiel();
    open_play();
    return true;
}

void GroupStart::wait_for_numbers()
{
    const bool pairs = group_.form() == Form::pairs;
    group_.wait_for_paare = true;
    // An individual gets the hint every time, a pairs group only if Bridgemates are on and numbers
    // are missing. The waiting flag is set in either case.
    if (!pairs || (club_.basics().bridgemate && lacks_numbers(group_)))
        club_.dialogs().showhint(Tip::waiting_for_pair_numbers);
    if (pairs && rover_line(group_)) {
        club_.dialogs().tell(
            "Klicken Sie während der Runde bevor das Roverpaar einsteigt, oben auf 'Roverpaar hinzufügen'.\n"
            "Sollte das Roverpaar nicht spielen, müssen Sie nichts unternehmen.");
    }
}

bool GroupStart::startspiel()
{
    // Double numbers are cleared up here only without table input. While numbers are missing,
    // testpnummern() is passed over and play opens without it.
    const bool devices = tableinput(club_);
    if (!devices && !clear_double_numbers(group_, " in der Gruppe " + group_.gruppe()))
        return false;
    // The sit-out pair must be known before a rover pair is placed: in an odd field it takes the sit-out seats.
    if (!lacks_numbers(group_) && !testpnummern(group_))
        return false;
    // A rover pair that the movement has no path for is told of and left out; the others play all the same.
    if (!devices && rover_line(group_) && rover_games(group_).empty())
        seat_rover();

    stamp_start();
    open_play();
    return true;
}

void GroupStart::stamp_start()
{
    // start_zeit is the mark that resume() goes by, so it is written only after the checks in
    // startspiel() have passed.
    group_.change([&](TurnierRow& turnier) {
        turnier.running = true;
        turnier.start_zeit = format_time_with_seconds(club_.clock().now().time());
        turnier.bridgemate = tableinput(club_);
        turnier.turruntime = 0;
    });
    club_.data().sync();
}

void GroupStart::seat_rover()
{
    // A positive aussetzpaar means there is a sit-out to fill: with 9, the rover plays as pair 9
    // at the sit-out table. Otherwise add_rover() looks for a path, and its false leaves this
    // message out. startspiel() comes here only while rover_games() is empty, so a rover that has
    // games is not placed twice.
    if (const int aussetzpaar = group_.aussetzpaar(); aussetzpaar > 0) {
        add_latecomer(group_, earliest_joining_round);
        club_.dialogs().tell(QString("Das Roverpaar spielt ab Runde 2 als Paar %1 am Aussetztisch.").arg(aussetzpaar));
    } else if (add_rover(group_, earliest_joining_round)) {
        club_.dialogs().tell(
            "Roverpaar ab Runde 2 eingetragen. Sollte es noch später gekommen sein, bitte im Movement korrigieren.");
    }
}

void GroupStart::open_play()
{
    // The window is shown before the signal goes out, so receivers of play_started find it open.
    windows_.show_play(group_);
    emit group_.play_started();
}

bool GroupStart::all_devices(bool (TableDevice::*step)(Group&))
{
    // Stops at the first device that refuses; those after it are not called. An empty list gives
    // true, so a club without devices passes these steps.
    return std::ranges::all_of(devices_, [&](TableDevice* device) { return (device->*step)(group_); });
}

void GroupStart::each_device(void (TableDevice::*step)(Group&))
{
    for (TableDevice* device : devices_)
        (device->*step)(group_);
}

} // namespace kovelmar::setup
