/*
 * Steers the control program from outside, through command-line switches at its launch and window
 * messages while it runs. Whether it runs is asked of the process list, while nudging and ending
 * it need its window. The settings remember the tournament of the last launch, which decides
 * whether the next one resets the server. The remaining functions prepare for that: one clears
 * away a program that may serve another tournament, one tests the database at start-up.
 */
#include "devices/bridgemate/bmpro.h"

#include "core/club.h"
#include "devices/bridgemate/schema.h"
#include "platform/foreign_windows.h"
#include "platform/processes.h"
#include "platform/waiting.h"
#include "tournament/deals/deal_store.h"
#include "tournament/tournament.h"

#include <QDir>

namespace kovelmar::bridgemate {
namespace {

std::optional<platform::WindowHandle> bmpro_window()
{
    return platform::getwinhandleapi("Bridgemate", "Thunder");
}

void switch_bridgemates_off(Club& club, const QString& why)
{
    club.dialogs().tell(why + "\nDie Verwendung von Bridgemates wurde abgeschaltet.");
    club.change_basics([](BasicsRow& basics) { basics.bridgemate = false; });
}

} // namespace

bool bmpro_runs()
{
    return platform::progruns("BMPro.exe") != 0;
}

void launch_bmpro(Group& group, Server server, bool session_has_result)
{
    Club& club = group.club();
    const int zumturnier = group.tournament().zumturnier();
    const QString file = QDir::toNativeSeparators(database_path(club.data(), group.session().db_id()));

    QStringList switches{"/f:[" + file + ']', "/r", "/m"};
    // "/s" stands for the reset. With lastzt 12 and tournament 15 it is added even for
    // Server::keep; with a result in the session it is left out even for Server::reset.
    if (!session_has_result && (server == Server::reset || club.basics().lastzt != zumturnier))
        switches << "/s";
    // The deals are looked up under the group's leader, whereas the switch names the section of
    // the group itself.
    if (!DealStore(club.data(), group.leader().turnierid()).empty())
        switches << QString("/h:[%1]").arg(group.section());

    // Must follow the comparison above, which would otherwise find the two numbers equal each
    // time.
    club.change_basics([&](BasicsRow& basics) { basics.lastzt = zumturnier; });
    platform::launch({.program = "bmpro.exe",
                      .arguments = switches,
                      .folder = club.basics().bmpropath.trimmed(),
                      .show = platform::ShowMode::minimised,
                      .windows_parameters = switches.join(' ')});
}

void nudge_bmpro()
{
    if (const auto window = bmpro_window()) {
        // The order leaves the window minimised, as it was launched. Without a window nothing is
        // sent.
        platform::post_message(*window, platform::WindowMessage::restore);
        platform::post_message(*window, platform::WindowMessage::minimise);
    }
}

void end_bmpro()
{
    using namespace std::chrono_literals;
    const auto window = bmpro_window();
    // There is only something to wait for if the message could be posted. The process is watched,
    // not the window, because the window may vanish before the program has ended. After five
    // seconds the function returns either way.
    if (window && platform::post_message(*window, platform::WindowMessage::quit))
        platform::wait_until([] { return !bmpro_runs(); }, 5s, 100ms);
}

void killbmpro(const Club& club)
{
    // Without a folder in the settings a running program is left alone, as nobody has been asked.
    if (!club.basics().bmpropath.isEmpty())
        end_bmpro();
}

bool end_bmpro_of_other_tournament(const Club& club)
{
    // Nothing can be in the way if Bridgemates are not used or the program does not run.
    if (!club.basics().bridgemate || !bmpro_runs())
        return true;
    // The question comes only where no folder is set; with one, the program is ended without
    // asking.
    if (club.basics().bmpropath.isEmpty() &&
        !club.dialogs().ask("Achtung: BMPro läuft. Da nicht sicher ist, dass dort das richtige Turnier geöffnet ist,\n"
                            "sollten Sie BMPro beenden, bevor Sie ein altes nicht abgeschlossenes Turnier aufrufen. "
                            "BMPro jetzt beenden?"))
        return false;
    end_bmpro();
    // Says that the director did not object. It does not report whether the program ended within
    // the waiting time.
    return true;
}

void test_database_driver(Club& club)
{
    // Clubs without Bridgemates need no driver and get no message about it.
    if (!club.basics().bridgemate)
        return;
    // Comes first, since the tests below look at the template that it provides.
    provide_template(club.data());
    const QString model = template_path(club.data());
    if (!QFile::exists(model))
        switch_bridgemates_off(club, "Datei dbs\\default.bws fehlt");
    // An empty or damaged file connects all the same, so the test looks for the tables too.
    if (!has_every_table(model))
        switch_bridgemates_off(club, "Es konnte keine Verbindung zum MICROSOFT ACCESS DRIVER hergestelllt werden. "
                                     "Siehe Hilfe->Installation.");
}

} // namespace kovelmar::bridgemate
