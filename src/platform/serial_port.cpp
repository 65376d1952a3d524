/*
 * Holds what both systems share: the combined port list and the buffer of received bytes. The
 * system's own code feeds `take` with what arrives and calls `lose` when the device fails; the
 * owner empties the buffer with `read_all`.
 */
#include "platform/serial_port.h"

#include <QStringList>

#include <utility>

namespace kovelmar::platform {

std::vector<SerialPortInfo> serial_ports()
{
    std::vector<SerialPortInfo> ports;
    for (const QString& entry : qEnvironmentVariable("KOVELMAR_SERIAL_PORTS").split(';', Qt::SkipEmptyParts)) {
        const QString name = entry.section('=', 0, 0);
        // Everything after the first equals sign, so a product may contain more of them.
        const QString product = entry.section('=', 1);
        ports.push_back({.name = name,
                         .friendly_name = QString("%1 (%2)").arg(product, name),
                         .product = product,
                         .usb_serial_class = true});
    }
    std::ranges::move(system_serial_ports(), std::back_inserter(ports));
    return ports;
}

SerialPort::SerialPort(QObject* parent) : QObject(parent) {}

SerialPort::~SerialPort() = default;

void SerialPort::close()
{
    line_.reset();
    input_.clear();
}

bool SerialPort::is_open() const
{
    return line_ != nullptr;
}

QByteArray SerialPort::read_all()
{
    return std::exchange(input_, {});
}

void SerialPort::take(const QByteArray& bytes)
{
    // `received` is sent only when there is something new to read.
    if (bytes.isEmpty())
        return;
    input_ += bytes;
    emit received();
}

void SerialPort::lose()
{
    // The line goes before the signal, so a receiver finds the port closed and may open it again.
    // Unlike `close`, this keeps the unread bytes.
    line_.reset();
    emit lost();
}

} // namespace kovelmar::platform
