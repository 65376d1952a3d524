#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kovelmar::platform {

struct SerialPortInfo {
    /// What `SerialPort::open` takes: "COM7" or "/dev/ttyUSB0".
    QString name;
    /// The USB device as Windows names it, with the port in brackets: "USB-SERIAL CH340 (COM7)". On Linux the common
    /// chips get the same words before the bracket. Empty for a port that is not on USB.
    QString friendly_name;
    /// What the USB device calls itself.
    QString product;
    /// Served by the system's own driver for the USB serial class ("\Device\USBSER", "/dev/ttyACM").
    bool usb_serial_class = false;
};

/// Whoever searches the ports takes one of these, so that a test can offer its own.
using SerialPortList = std::function<std::vector<SerialPortInfo>()>;

/// The machine's ports, in the system's order.
std::vector<SerialPortInfo> system_serial_ports();

/// The ports named in `KOVELMAR_SERIAL_PORTS`, then the machine's. The variable is for stand-ins on pseudo-terminals
/// and reads "/dev/pts/3=Bridgemate;/dev/pts/4=USB-SERIAL CH340": ports of the USB serial class with their products.
std::vector<SerialPortInfo> serial_ports();

/// A serial line with 8 data bits, no parity, 1 stop bit and no flow control. Bytes arrive while the event loop
/// turns; poll with `wait_until`.
class SerialPort : public QObject {
    Q_OBJECT

public:
    struct Settings {
        int baud = 9600;
        bool raise_rts_and_dtr = false;
    };
    enum class Opening {
        opened,
        busy, ///< Another program holds the port.
        failed,
    };

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    /// Closes the port that was open before.
    Opening open(const QString& name, const Settings& settings);
    /// Drops the bytes that were not read.
    void close();
    bool is_open() const;

    /// Queues the bytes and returns at once. False when the port is closed.
    bool write(const QByteArray& bytes);

    qsizetype bytes_waiting() const { return input_.size(); }
    QByteArray read_all();

signals:
    /// More bytes are waiting.
    void received();
    /// The device has gone. Sent once; the port is closed by then, and what had arrived can still be read.
    void lost();

private:
    void take(const QByteArray& bytes);
    void lose();

    /// The open port, which each system defines for itself.
    class Line;
    struct CloseLine {
        void operator()(Line* line) const;
    };
    std::unique_ptr<Line, CloseLine> line_;
    QByteArray input_;
};

} // namespace kovelmar::platform
