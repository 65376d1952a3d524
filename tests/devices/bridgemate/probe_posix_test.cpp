/*
 * Runs the server probe against a pseudo-terminal that plays the device in the test's own thread.
 * The device answers from a socket notifier, so it can reply only while the probe lets Qt handle
 * events. Afterwards the bytes it heard show how often the probe asked.
 */
#include "devices/bridgemate/probe.h"
#include "support/sandbox.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace kovelmar::bridgemate {
namespace {

using namespace std::chrono_literals;

const QByteArray request = QByteArray::fromHex("0100805555555555555555555555555555555500");

/// A device on a pseudo-terminal that gives one answer to each request.
struct Device {
    explicit Device(const QByteArrayList& answers_to_give) : answers(answers_to_give)
    {
        unlockpt(line);
        port = {.name = ptsname(line), .product = "Bridgemate", .usb_serial_class = true};
        QObject::connect(&notifier, &QSocketNotifier::activated, [this] {
            char bytes[64];
            // A failed read returns -1, which would not do as a length, so it counts as no bytes.
            heard.append(bytes, std::max<ssize_t>(::read(line, bytes, sizeof bytes), 0));
            // Whole requests are counted by integer division, so one that arrives in pieces is
            // answered when its last byte is in.
            if (heard.size() / request.size() > answered) {
                // Past the end of the list value() gives an empty array, and the device stays
                // silent.
                const QByteArray answer = answers.value(answered++);
                EXPECT_EQ(::write(line, answer.data(), answer.size()), answer.size());
            }
        });
    }

    ~Device()
    {
        // The notifier must stop watching the descriptor before it is closed.
        notifier.setEnabled(false);
        ::close(line);
    }

    QByteArrayList answers;
    // Declared before the notifier, which takes the descriptor when it is constructed.
    int line = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QSocketNotifier notifier{line, QSocketNotifier::Read};
    platform::SerialPortInfo port;
    QByteArray heard;
    int answered = 0;
};

TEST(ServerProbe, KnowsTheServerByItsAnswer)
{
    const QByteArray other(14, 'x');
    // The second case passes without the name in its 19 bytes. In the third, 7 and 6 bytes come in
    // answer to two requests and match only when joined. Wrong answers and silence both end after
    // three tries.
    const std::tuple<QByteArrayList, bool, int> cases[] = {
        {{"1234BMSERVER"}, true, 1},
        {{QByteArray(19, 'x')}, true, 1},
        {{"1234BMS", "ERVER!"}, true, 2},
        {{other, other, other}, false, 3},
        {{}, false, 3},
    };
    for (const auto& [answers, found, tries] : cases) {
        Device device(answers);
        EXPECT_EQ(probe_server({device.port}, 400ms), found);
        EXPECT_EQ(device.heard, request.repeated(tries));
    }
}

TEST(ServerProbe, LeavesOtherDevicesAloneAndTakesABusyPortForTheServer)
{
    Device device({"1234BMSERVER"});
    // Each port fails on one point: the product, the USB class or its existence. The first two
    // name a device that would answer, so false means they were passed over.
    EXPECT_FALSE(probe_server({{.name = device.port.name, .product = "Modem", .usb_serial_class = true},
                               {.name = device.port.name, .product = "Bridgemate"},
                               {.name = "/dev/unplugged", .product = "Bridgemate", .usb_serial_class = true}}));

    platform::SerialPort control_program;
    ASSERT_EQ(control_program.open(device.port.name, {}), platform::SerialPort::Opening::opened);
    // The port is already held open, and that alone counts as the server. The device must have
    // heard nothing from either call.
    EXPECT_TRUE(probe_server({device.port}));
    EXPECT_EQ(device.heard, "");
}

} // namespace
} // namespace kovelmar::bridgemate
