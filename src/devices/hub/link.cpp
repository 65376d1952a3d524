/*
 * Finds the hub among the serial ports, logs it on to the Wi-Fi, sends it the description of the
 * first group and stores what the phones send back. Incoming bytes restart a timer, and when it
 * runs out take_burst() reads them as one message, which act_on() hands out as signals or as
 * statements for the tables. Ordinary messages leave through send2esp(), which is shut while a
 * description is under way. The flags for probing and describing keep these exchanges from taking
 * each other's bytes, so a new path for reading or sending has to respect them.
 */
#include "devices/hub/link.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/masking.h"
#include "devices/hub/description.h"
#include "devices/hub/phone_entries.h"
#include "engine/comparison.h"
#include "platform/waiting.h"
#include "tournament/session.h"
#include "xbase/codepage.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kovelmar::hub {
namespace {

using namespace std::chrono_literals;

constexpr int baud = 115'200;
// Used both ways: it ends an incoming burst and sets a login command apart from what follows it.
constexpr auto silence_after_burst = 100ms;
// Of `wifitype`.
constexpr int club_network = 1;
constexpr int own_access_point = 2;
constexpr char mdns_host[] = "kovelmar.local";

/// The hub's boards with USB of their own, which only talk once RTS and DTR are up.
constexpr char native_usb[] = "Serielles USB-Gerät";

/// Whether the driver's name for the port is `device` and the port in brackets, "Serielles USB-Gerät (COM6)" on
/// Windows and "Serielles USB-Gerät (/dev/ttyACM0)" on Linux, and not some longer name that begins alike. Drivers
/// differ in the case they write it in.
bool is_named(const platform::SerialPortInfo& port, const char* device)
{
    return same_text(port.friendly_name, QString("%1 (%2)").arg(device, port.name));
}

/// By the name that the chip's driver gives the port: the beginning of it for the older chips, the whole of it for the
/// newer ones, whose words begin the names of other devices too.
bool may_be_hub(const platform::SerialPortInfo& port)
{
    return std::ranges::any_of(std::array{"Silicon Labs", "USB-SERIAL"},
                               [&](const char* chip) { return begins_with(port.friendly_name, chip); }) ||
           is_named(port, "USB-Enhanced-SERIAL CH343") || is_named(port, native_usb);
}

void pause(std::chrono::milliseconds time)
{
    // The condition never holds, so the wait lasts the full time.
    platform::wait_until([] { return false; }, time);
}

QString address_text(const Burst::Address& address)
{
    // The name needs mDNS, which not every device can resolve, so the numeric address is given in
    // both cases.
    const QString by_name = address.own_access_point ? "" : QString("http://%1/kv.html oder ").arg(mdns_host);
    return "Tablet Browser Adresse: " + by_name + "http://" + address.ip + "/kv.html";
}

} // namespace

Link::Link(Club& club, std::function<std::optional<Play>()> play, platform::SerialPortList ports)
    : club_(club), play_(std::move(play)), ports_(std::move(ports))
{
    // Starting a running timer sets it back, so a burst ends 100 ms after its last part: parts at
    // 0, 60 and 120 ms are read together at 220 ms.
    end_of_burst_.setSingleShot(true);
    end_of_burst_.setInterval(silence_after_burst);
    connect(&end_of_burst_, &QTimer::timeout, this, &Link::take_burst);
    connect(&port_, &platform::SerialPort::received, this, [this] {
        // While probing, answers_probe() reads the port itself, and take_burst() must not take the
        // answer from it.
        if (!probing_)
            end_of_burst_.start();
    });
    connect(&port_, &platform::SerialPort::lost, this, &Link::report_loss);
}

bool Link::is_switched_on() const
{
    return club_.basics().useraspi && club_.basics().kvsmart;
}

bool Link::opencom(bool wifistart)
{
    if (!is_switched_on())
        return false;
    // A hub that is already connected is not logged on to the Wi-Fi again, whatever `wifistart`
    // says.
    if (is_open()) {
        emit serverlog(port_name_ + " ist noch geöffnet");
        return true;
    }

    // The list of ports is fetched anew for each search. The name is checked before the probe, so
    // that other devices are sent nothing, and the search stops at the first port that answers,
    // which stays open.
    searched_ =
        std::ranges::any_of(ports_(), [this](const auto& port) { return may_be_hub(port) && answers_probe(port); });
    if (searched_) {
        if (wifistart)
            log_on_to_wifi();
        return true;
    }
    const Question question{
        .text = "Der Kovelmar-Server kann nicht gefunden werden. Trotzdem Starten?\n(Close serial monitor!)",
        .icon = Icon::stop};
    // Also set when the director goes on without the hub, which keeps open_once() from asking
    // again. True therefore does not mean that the port is open; whoever needs the line must ask
    // is_open() too.
    searched_ = club_.dialogs().choose(question) == Answer::yes;
    return searched_;
}

bool Link::answers_probe(const platform::SerialPortInfo& port)
{
    // Set back on every way out. Until then neither the burst timer nor the message about a lost
    // connection can start.
    const QScopedValueRollback probing(probing_, true);
    if (port_.open(port.name, {baud, is_named(port, native_usb)}) != platform::SerialPort::Opening::opened)
        return false;
    port_name_ = port.name;
    send2esp(probe);

    QByteArray answer;
    // The answer may come in parts, so each check adds what has arrived and tests the whole, for
    // at most a second.
    const bool found = platform::wait_until([&] { return is_probe_answer(answer += port_.read_all()); }, 1s);
    log_incoming("IN:", answer);
    if (!found)
        port_.close();
    // The hub may answer and then be unplugged, and report_loss() keeps quiet during a probe.
    return found && is_open();
}

QByteArray Link::wifi_login() const
{
    const BasicsRow& basics = club_.basics();
    return basics.wifitype == own_access_point ? access_point_command(basics.appassword, basics.apip)
                                               : join_command(basics.ssid, basics.wifipw);
}

// Sends nothing unless both entries for the chosen kind of network are filled in; otherwise the
// director is told where to enter them. opencom() succeeds either way.
void Link::log_on_to_wifi()
{
    const BasicsRow& basics = club_.basics();
    if (basics.wifitype == club_network && !basics.ssid.isEmpty() && !basics.wifipw.isEmpty()) {
        send_login("OUT_CL: ", join_command(basics.ssid, basics.wifipw));
    } else if (basics.wifitype == own_access_point && !basics.appassword.isEmpty() && !basics.apip.isEmpty()) {
        send_login("OUT_AP: ", access_point_command(basics.appassword, basics.apip));
    } else {
        club_.dialogs().tell(
            "Unter Grundeinstellungen Seite 3 müssen noch Zugangsdaten für das Netzwerk eingetragen werden.");
    }
}

void Link::send_login(const QString& log_mark, const QByteArray& command)
{
    emit serverlog(log_mark + loggable(command));
    port_.write(command);
    // The command has no end mark but the silence behind it.
    pause(silence_after_burst);
}

bool Link::scan_networks()
{
    // `false` because a scan needs no login. The networks come later as a burst and are passed on
    // by networks_found().
    if (!opencom(false) || !is_open())
        return false;
    send2esp(scan_command);
    return true;
}

bool Link::send_wifi_login()
{
    // `false` because the login follows here; otherwise a newly found hub would be sent it twice.
    if (!opencom(false) || !is_open())
        return false;
    send2esp(wifi_login());
    return true;
}

void Link::send_round_time(int restzeit)
{
    send2esp(remaining_time(restzeit));
}

void Link::send_seat(const Group& group, const TeilnehmRow& line)
{
    // The phones know a pair by its `idsort`, which means something to them only after the
    // description has gone out. It counts from 1, so 0 is an entrant who was not listed.
    if (jsturstartsent_ && group.section() == 1 && group.form() == Form::pairs && !line.is_rover() && line.idsort > 0)
        send2esp(seat_correction(line.idsort, line.p_nummer, line.t_nummer, line.ns));
}

bool Link::connect_for_start(Group&)
{
    // Searches again even if the director went on without the hub before. False only when he now
    // declines to.
    return !is_switched_on() || is_open() || opencom();
}

bool Link::describe_event(Group& started)
{
    // The hub serves the first group, whichever group has been started.
    Group& group = started.session().first_group();
    const int tables = described_tables(group);
    // Having nothing to describe is no failure, so the start goes on. Two complete pairs make (2 +
    // 1) / 2 = 1 table and are not described; three make 2.
    if (!is_switched_on() || !is_open() || group.state() == RunState::not_running || tables < 2)
        return true;
    if (group.turnierid() > largest_header_id) {
        // A wrapped id would give the phones another tournament's number.
        club_.dialogs().tell(QString("Die Turniernummer %1 ist für den Kovelmar-Server zu groß (höchstens %2).\n"
                                     "Die Smartphones erhalten dieses Turnier nicht; bitte geben Sie die Ergebnisse "
                                     "an den Bridgemates oder von Hand ein.")
                                 .arg(group.turnierid())
                                 .arg(largest_header_id),
                             Icon::stop);
        return true;
    }

    // Whatever else were sent during a pause would land inside the script.
    const QByteArrayList pieces = describe(group);
    // While this is set, send2esp() drops its messages and take_burst() puts off reading.
    const QScopedValueRollback describing(describing_, true);
    send_pieces({tournament_header(group.turnierid(), tables, static_cast<int>(group.form()))});
    pause(100ms);
    send_pieces(pieces);
    pause(200ms);
    // Asked only after the pauses, so that the phones start from a time that is still right.
    // Without an open play window it is 0.
    const std::optional<Play> play = play_();
    send_pieces(end_of_description(play ? play->restzeit : 0));
    // From here on the phones know the `idsort` of the entrants, and send_seat() may use it.
    jsturstartsent_ = true;
    return true;
}

void Link::send2esp(const QByteArray& message)
{
    // Messages are dropped here, not queued. The description itself goes through send_pieces() and
    // so passes.
    if (!describing_)
        send_pieces({message});
}

void Link::send_pieces(const QByteArrayList& pieces)
{
    // The one check for most senders, which may therefore be called with the hub switched off or
    // absent.
    if (!is_switched_on() || !is_open())
        return;
    for (const QByteArray& piece : pieces) {
        emit serverlog("OUT:" + loggable(piece));
        port_.write(piece);
    }
}

void Link::log_incoming(const QString& before, const QByteArray& bytes, const QString& after)
{
    emit serverlog(before + xbase::from_windows_1252(bytes) + after);
}

void Link::take_burst()
{
    // The description was made from the tables as they were, and what the phones send meanwhile is answered after it.
    if (describing_)
        return end_of_burst_.start();
    const QByteArray bytes = port_.read_all();
    if (bytes.isEmpty())
        return;
    club_.attempt([&] {
        // Logged before it is interpreted, so that the log shows the message even if storing it
        // fails.
        log_incoming("IN: ", bytes, " #End");
        act_on(read_burst(bytes));
    });
}

void Link::act_on(const Burst& burst)
{
    // One burst may carry several of these, so none excludes another. The address is stored before
    // the signal, because listeners fetch it through browser_address().
    if (burst.address) {
        browser_address_ = address_text(*burst.address);
        emit address_known();
    }
    // The hub's text may repeat a password, so both are masked before it is shown.
    if (burst.wifi_status)
        emit wifi_status(with_secrets_masked(*burst.wifi_status, {club_.basics().wifipw, club_.basics().appassword}));
    if (burst.networks)
        emit networks_found(*burst.networks);
    if (burst.statements)
        take_entries(*burst.statements);
}

void Link::take_entries(const QStringList& statements)
{
    const std::optional<Play> play = play_();
    // Without an open play window nothing is stored, and the hub gets no answer that would confirm
    // the entries.
    if (!play)
        return;
    Group& group = play->group;
    emit group.table_reported();

    PhoneEntries entries(group);
    // A refused statement is logged and the rest are still carried out.
    for (const QString& statement : statements) {
        if (!entries.carry_out(statement))
            emit serverlog("Error in mscomm2 in Befehl: " + statement);
    }
    // The answer tells the hub that the entries are safe.
    club_.data().sync();
    send_round_time(play->restzeit);
    // Seconds since midnight: 20:15:30.250 gives 72930.25.
    const double seconds = club_.clock().now().time().msecsSinceStartOfDay() / 1000.0;
    emit serverlog(
        QString("%1 OUT:%2").arg(format_number(seconds, 3), QString::fromLatin1(remaining_time(play->restzeit))));

    // Listeners are told only after the sync and the answer, so that their work does not keep the
    // hub waiting.
    if (entries.has_seated())
        emit players_seated(group);
    entries.announce();
}

void Link::report_loss()
{
    if (probing_)
        return;
    // Bytes may still be waiting for the silence that ends their burst. They are taken now, before
    // the message says that the results are saved.
    take_burst();
    club_.dialogs().showtop(
        "Kovelmar-Server",
        "Die Verbindung zum Kovelmar-Server ist abgerissen. Alle bisherigen Ergebnisse sind gespeichert.\n"
        "Schließen Sie ihn wieder an, schließen Sie den Spielverlauf und wählen Sie 'Fortsetzen',\n"
        "oder geben Sie die übrigen Ergebnisse im Eingabemodus von Hand ein.",
        true);
}

} // namespace kovelmar::hub
