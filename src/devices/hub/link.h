#pragma once

#include "devices/hub/protocol.h"
#include "devices/table_device.h"
#include "platform/serial_port.h"

#include <QTimer>

namespace kovelmar {
class Club;
struct TeilnehmRow;
} // namespace kovelmar

namespace kovelmar::hub {

/// The serial line to the phones' hub, which serves group A. With the hub switched off in the settings, or absent,
/// nothing is sent and nothing fails.
class Link final : public QObject, public TableDevice {
    Q_OBJECT

public:
    /// Group A while its play window is open.
    struct Play {
        Group& group;
        int restzeit;
    };

    Link(Club& club, std::function<std::optional<Play>()> play,
         platform::SerialPortList ports = platform::serial_ports);

    bool is_switched_on() const;
    bool is_open() const { return port_.is_open(); }
    /// What the players have to type into their browsers; empty until the hub has said it.
    const QString& browser_address() const { return browser_address_; }

    /// Looks for the hub unless its port is open, and with `wifistart` logs it on to the Wi-Fi. False when there is
    /// none and the director does not want to go on without it.
    bool opencom(bool wifistart = true);
    /// The same, but only if the director has not chosen to go on without the hub before.
    bool open_once() { return !is_switched_on() || searched_ || opencom(); }

    // The buttons of the settings. Each looks for the hub anew, and says whether the command has gone out.

    bool scan_networks();
    bool send_wifi_login();

    void send_round_time(int restzeit);
    /// For a pair of group A whose number the director has typed.
    void send_seat(const Group& group, const TeilnehmRow& line);

    bool connect_for_start(Group& group) override;
    bool describe_event(Group& group) override;

signals:
    void serverlog(const QString& line);
    void address_known();
    void wifi_status(const QString& text);
    void networks_found(const QStringList& wifisids);
    /// Players of this group have said where they sit.
    void players_seated(kovelmar::Group& group);

private:
    bool answers_probe(const platform::SerialPortInfo& port);
    QByteArray wifi_login() const;
    void log_on_to_wifi();
    void send_login(const QString& log_mark, const QByteArray& command);
    void send2esp(const QByteArray& message);
    void send_pieces(const QByteArrayList& pieces);
    void log_incoming(const QString& before, const QByteArray& bytes, const QString& after = {});

    void take_burst();
    void act_on(const Burst& burst);
    void take_entries(const QStringList& statements);
    void report_loss();

    Club& club_;
    std::function<std::optional<Play>()> play_;
    platform::SerialPortList ports_;
    platform::SerialPort port_;
    QString port_name_;
    QString browser_address_;
    QTimer end_of_burst_;
    bool searched_ = false;
    bool probing_ = false;
    bool describing_ = false;
    bool jsturstartsent_ = false;
};

} // namespace kovelmar::hub
