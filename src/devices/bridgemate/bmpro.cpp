#include "devices/bridgemate/bmpro.h"

#include "core/club.h"
#include "platform/file.h"
#include "platform/foreign_windows.h"
#include "platform/odbc.h"
#include "platform/processes.h"
#include "platform/waiting.h"

#include <QFile>

namespace kovelmar::bridgemate {
namespace {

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

void end_bmpro()
{
    using namespace std::chrono_literals;
    const auto window = platform::getwinhandleapi("Bridgemate", "Thunder");
    if (window && platform::post_message(*window, platform::WindowMessage::quit))
        platform::wait_until([] { return !bmpro_runs(); }, 5s, 100ms);
}

void killbmpro(const Club& club)
{
    if (!club.basics().bmpropath.isEmpty())
        end_bmpro();
}

bool end_bmpro_of_other_tournament(const Club& club)
{
    if (!club.basics().bridgemate || !bmpro_runs())
        return true;
    if (club.basics().bmpropath.isEmpty() &&
        !club.dialogs().ask("Achtung: BMPro läuft. Da nicht sicher ist, dass dort das richtige Turnier geöffnet ist,\n"
                            "sollten Sie BMPro beenden, bevor Sie ein altes nicht abgeschlossenes Turnier aufrufen. "
                            "BMPro jetzt beenden?"))
        return false;
    end_bmpro();
    return true;
}

void test_database_driver(Club& club)
{
    if (!club.basics().bridgemate)
        return;
    const QString model = platform::path_ignoring_case(club.data().dbs() + "default.bws");
    if (!QFile::exists(model))
        switch_bridgemates_off(club, "Datei dbs\\default.bws fehlt");
    if (!platform::OdbcConnection::open(model))
        switch_bridgemates_off(club, "Es konnte keine Verbindung zum MICROSOFT ACCESS DRIVER hergestelllt werden. "
                                     "Siehe Hilfe->Installation.");
}

} // namespace kovelmar::bridgemate
