#include "platform/serial_port.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace kovelmar::platform {

namespace {

bool is_usb_serial_class(const QSerialPortInfo& port)
{
    return port.portName().startsWith("ttyACM");
}

/// The words of the chip's Windows driver, by which the devices are recognised on both systems.
QString chip_name(const QSerialPortInfo& port)
{
    constexpr quint16 silicon_labs = 0x10c4;
    constexpr quint16 wch = 0x1a86;
    constexpr quint16 ch343 = 0x55d3;
    if (port.vendorIdentifier() == silicon_labs)
        return "Silicon Labs CP210x USB to UART Bridge";
    if (port.vendorIdentifier() == wch)
        return port.productIdentifier() == ch343 ? "USB-Enhanced-SERIAL CH343" : "USB-SERIAL CH340";
    return is_usb_serial_class(port) ? "Serielles USB-Gerät" : port.description();
}

} // namespace

std::vector<SerialPortInfo> system_serial_ports()
{
    std::vector<SerialPortInfo> ports;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        ports.push_back({.name = port.systemLocation(),
                         .friendly_name = port.hasVendorIdentifier()
                                              ? QString("%1 (%2)").arg(chip_name(port), port.systemLocation())
                                              : QString(),
                         .product = port.description(),
                         .usb_serial_class = is_usb_serial_class(port)});
    }
    return ports;
}

class SerialPort::Line : public QSerialPort {
public:
    using QSerialPort::QSerialPort;
};

void SerialPort::CloseLine::operator()(Line* line) const
{
    line->disconnect();
    if (line->isOpen())
        line->close();
    // We may be inside one of the line's own signals. Its parent deletes it at the latest.
    line->deleteLater();
}

SerialPort::Opening SerialPort::open(const QString& name, const Settings& settings)
{
    close();
    auto line = std::make_unique<Line>(name, this);
    line->setBaudRate(settings.baud);
    if (!line->open(QIODevice::ReadWrite)) {
        // Qt has one error for a port that is held and one that this user may not open.
        const bool held = line->error() == QSerialPort::PermissionError && QFileInfo(name).isWritable();
        return held ? Opening::busy : Opening::failed;
    }
    line->setDataTerminalReady(settings.raise_rts_and_dtr);
    line->setRequestToSend(settings.raise_rts_and_dtr);

    line_.reset(line.release());
    // Queued, so that a receiver may wait for further bytes: the port does not announce any from within its signal.
    connect(
        line_.get(), &QSerialPort::readyRead, line_.get(),
        [this, line = line_.get()] {
            if (line == line_.get())
                take(line->readAll());
        },
        Qt::QueuedConnection);
    connect(
        line_.get(), &QSerialPort::errorOccurred, line_.get(),
        [this, line = line_.get()](QSerialPort::SerialPortError error) {
            if (error == QSerialPort::NoError || line != line_.get())
                return;
            input_ += line->readAll();
            lose();
        },
        Qt::QueuedConnection);
    return Opening::opened;
}

bool SerialPort::write(const QByteArray& bytes)
{
    if (!line_ || line_->write(bytes) != bytes.size())
        return false;
    line_->flush();
    return true;
}

} // namespace kovelmar::platform
