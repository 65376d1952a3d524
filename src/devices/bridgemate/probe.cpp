/*
 * Looks for the terminals' server by sending a fixed request over each matching serial port and
 * judging the reply by its text or its length. The first port that answers, or that is held by
 * another program, ends the search.
 */
#include "devices/bridgemate/probe.h"

#include "platform/waiting.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

using platform::SerialPort;

constexpr int tries = 3;
constexpr int shortest_answer = 12;

QByteArray request()
{
    // That makes 3 + 16 + 1 = 20 bytes. The last is added as a character, since a string literal
    // of it would count as empty.
    return QByteArray::fromHex("010080") + QByteArray(16, '\x55') + '\0';
}

bool is_server_answer(const QByteArray& answer)
{
    // The name fills bytes 4 to 11, hence the minimum of 12 bytes before an answer is read.
    return answer.mid(4, 8) == "BMSERVER" || (answer.size() >= 18 && answer.size() <= 20);
}

bool is_server(const QString& name, std::chrono::milliseconds patience)
{
    SerialPort port;
    if (const auto opening = port.open(name, {.baud = 9600}); opening != SerialPort::Opening::opened)
        return opening == SerialPort::Opening::busy;

    for (int attempt = 0; attempt < tries && port.write(request()); ++attempt) {
        // Looking only now and then lets a longer answer arrive as a whole.
        const auto has_answered = [&] { return port.bytes_waiting() >= shortest_answer; };
        // Reading empties the buffer, so a reply that does not fit is dropped before the next try.
        // With a patience of one second the port is looked at every 100 ms, for three seconds at
        // most.
        if (platform::wait_until(has_answered, patience, patience / 10) && is_server_answer(port.read_all()))
            return true;
    }
    return false;
}

} // namespace

bool probe_server(const std::vector<platform::SerialPortInfo>& ports, std::chrono::milliseconds patience)
{
    return std::ranges::any_of(ports, [&](const platform::SerialPortInfo& port) {
        // The cheap tests come first, so other devices are never opened or written to.
        return port.usb_serial_class && port.product == "Bridgemate" && is_server(port.name, patience);
    });
}

} // namespace kovelmar::bridgemate
