/*
 * Drives a serial port over a pseudo-terminal. The fixture keeps the master end for itself and
 * gives the name of the other end to the port; the tests write and read at the master end and
 * compare that with what the port reports. Bytes, signals and the loss of the device arrive some
 * time after their cause, so the tests wait for them with a time limit.
 */
#include "platform/serial_port.h"
#include "platform/waiting.h"
#include "support/sandbox.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace kovelmar::platform {
namespace {

using namespace std::chrono_literals;

/// The port is open on a pseudo-terminal, at whose other end the test plays the device.
class SerialLine : public testing::Test {
protected:
    void SetUp() override
    {
        // The other end can be opened only once it is unlocked, so this precedes both opens below.
        ASSERT_EQ(unlockpt(device), 0);
        name = ptsname(device);
        // Holding the line keeps its number from another test until the port has let go of its lock on it.
        keeper = ::open(ptsname(device), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_EQ(port.open(name, {.baud = 115200, .raise_rts_and_dtr = true}), SerialPort::Opening::opened);
    }
    void TearDown() override
    {
        port.close();
        unplug();
        ::close(keeper);
    }

    // The exchange leaves -1 behind, so TearDown may unplug again after a test has done so without
    // closing the same descriptor twice.
    void unplug() { ::close(std::exchange(device, -1)); }
    void device_sends(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(device, bytes.data(), bytes.size()), bytes.size());
    }

    QByteArray device_receives(qsizetype count) const
    {
        QByteArray bytes;
        const auto complete = [&] {
            char buffer[4096];
            // The descriptor does not block: with nothing to read, read gives -1, which the max
            // turns into an append of no bytes.
            bytes.append(buffer, std::max<ssize_t>(::read(device, buffer, sizeof buffer), 0));
            return bytes.size() >= count;
        };
        wait_until(complete, 10s, 1ms);
        return bytes;
    }

    int device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int keeper = -1;
    QString name;
    SerialPort port;
};

TEST_F(SerialLine, EveryByteValuePassesBothWays)
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);

    // 400 times 256 is 102,400 bytes, and write has to accept them before the test reads the first
    // one at the other end.
    const QByteArray more_than_the_driver_holds = bytes.repeated(400);
    ASSERT_TRUE(port.write(more_than_the_driver_holds));
    EXPECT_TRUE(device_receives(more_than_the_driver_holds.size()) == more_than_the_driver_holds);

    device_sends(bytes);
    wait_until([&] { return port.bytes_waiting() == bytes.size(); }, 10s);
    EXPECT_EQ(port.read_all(), bytes);
    EXPECT_EQ(port.bytes_waiting(), 0);
}

TEST_F(SerialLine, AReceiverMayWaitForTheRestOfAMessage)
{
    QByteArray message;
    QObject::connect(
        &port, &SerialPort::received, &port,
        [&] {
            // Sent from inside the handler: the 2 bytes of "KV" and these 6 make the 8 waited for,
            // so the port must go on taking in bytes while its signal is still being handled.
            device_sends("##rest");
            wait_until([&] { return port.bytes_waiting() == 8; }, 10s);
            message = port.read_all();
        },
        Qt::SingleShotConnection);
    device_sends("KV");
    wait_until([&] { return !message.isEmpty(); }, 20s);
    EXPECT_EQ(message, "KV##rest");
}

TEST_F(SerialLine, AHeldPortIsBusyAndAMissingOneFails)
{
    SerialPort second;
    EXPECT_EQ(second.open(name, {}), SerialPort::Opening::busy);
    EXPECT_EQ(second.open("/dev/absent", {}), SerialPort::Opening::failed);
    port.close();
    EXPECT_EQ(second.open(name, {}), SerialPort::Opening::opened);
}

TEST_F(SerialLine, AnUnpluggedDeviceIsLostOnce)
{
    int losses = 0;
    QObject::connect(&port, &SerialPort::lost, [&] { ++losses; });
    unplug();
    EXPECT_TRUE(wait_until([&] { return !port.is_open(); }, 10s));
    EXPECT_FALSE(port.write("??"));
    // Gives a second signal 50 ms to turn up; without the wait a loss announced twice could go
    // unnoticed.
    wait_until([&] { return losses > 1; }, 50ms);
    EXPECT_EQ(losses, 1);
}

TEST(SerialPorts, StandInsComeFirst)
{
    qputenv("KOVELMAR_SERIAL_PORTS", "/dev/pts/3=Bridgemate;/dev/pts/4=USB-SERIAL CH340");
    const auto ports = serial_ports();
    qunsetenv("KOVELMAR_SERIAL_PORTS");
    // Ports of the machine itself may follow the two from the variable, hence no exact count.
    ASSERT_GE(ports.size(), 2u);
    EXPECT_EQ(ports[0].product, "Bridgemate");
    EXPECT_EQ(ports[1].name, "/dev/pts/4");
    EXPECT_EQ(ports[1].friendly_name, "USB-SERIAL CH340 (/dev/pts/4)");
}

} // namespace
} // namespace kovelmar::platform
