/*
 * Sends every byte value a hundred times through a port that echoes and expects the same bytes
 * back. The port is named by an environment variable, without which the test is skipped.
 */
#include "platform/serial_port.h"
#include "platform/waiting.h"
#include "support/sandbox.h"

namespace kovelmar::platform {
namespace {

using namespace std::chrono_literals;

TEST(SerialLine, EveryByteValueComesBackOverALoopback)
{
    const QString name = qEnvironmentVariable("KOVELMAR_LOOPBACK_PORT");
    if (name.isEmpty())
        GTEST_SKIP() << "no port that echoes";
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);

    SerialPort port;
    EXPECT_EQ(port.open("COM200", {}), SerialPort::Opening::failed);
    ASSERT_EQ(port.open(name, {.baud = 115200}), SerialPort::Opening::opened);
    ASSERT_TRUE(port.write(bytes.repeated(100)));
    ASSERT_TRUE(port.write("%"));
    // Two writes must come back as one unbroken stream of 25,600 bytes and a final '%', 25,601 in
    // all.
    const QByteArray expected = bytes.repeated(100) + '%';
    wait_until([&] { return port.bytes_waiting() >= expected.size(); }, 20s);
    EXPECT_TRUE(port.read_all() == expected);
}

} // namespace
} // namespace kovelmar::platform
