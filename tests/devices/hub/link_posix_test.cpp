#include "core/formats.h"
#include "devices/hub/link.h"
#include "platform/waiting.h"
#include "support/matchers.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdlib.h>
#include <unistd.h>

namespace kovelmar::hub {
namespace {

using namespace std::chrono_literals;

/// A hub on a pseudo-terminal that answers the probe and, once it hears `cue`, sends `entry`.
struct Hub {
    Hub(QByteArray cue_heard, QByteArray entry_to_send) : cue(std::move(cue_heard)), entry(std::move(entry_to_send))
    {
        // The other end of a pseudo-terminal cannot be opened until it is unlocked, and its name
        // is what the link gets as the port to open.
        unlockpt(line);
        port = {.name = ptsname(line), .friendly_name = "Silicon Labs CP210x"};
        QObject::connect(&notifier, &QSocketNotifier::activated, [this] {
            char bytes[4096];
            // A failed read on the non-blocking line returns -1, which becomes a length of 0, so
            // nothing is appended.
            heard.append(bytes, std::max<ssize_t>(::read(line, bytes, sizeof bytes), 0));
            // The bytes add up over several reads, so a probe that comes in pieces is known once
            // it is complete. When more has followed it the comparison no longer holds, and the
            // answer is not repeated.
            if (heard == probe)
                send("kvESP32 Warte auf Turnier");
            // The cue stays in the collected bytes, so the entry is emptied as it is sent;
            // otherwise each later read would send it again.
            if (!entry.isEmpty() && heard.contains(cue))
                send(std::exchange(entry, {}));
        });
    }

    ~Hub()
    {
        // The notifier is a member and outlives this body, so it must stop watching the descriptor
        // before that is closed.
        notifier.setEnabled(false);
        ::close(line);
    }

    void send(const QByteArray& bytes) const { EXPECT_EQ(::write(line, bytes.data(), bytes.size()), bytes.size()); }

    QByteArray cue;
    QByteArray entry;
    // Has to be declared before the notifier, which takes this descriptor when it is initialised.
    int line = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QSocketNotifier notifier{line, QSocketNotifier::Read};
    platform::SerialPortInfo port;
    QByteArray heard;
};

class HubLinkTest : public testing::Test, public test::TestClub {
protected:
    HubLinkTest()
    {
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = basics.useraspi = true; });
    }
};

TEST_F(HubLinkTest, AnEntryMadeWhileTheEventIsDescribedIsAnsweredAfterTheDescription)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const ResultRow first = group.results().front();
    // The cue is the start of the tournament header, so the entry arrives while the description is
    // still going out.
    Hub hub("HP", QString("KV##update res_a set ns_ew='N', contract='3 SA', result='=', resval_ns=400, "
                          "resval_ew=-400, status='ok' where id=%1")
                      .arg(first.id)
                      .toLatin1());

    Link link(
        club(),
        [&] {
            // The 300 comes back in the answer to the phones as "RT300#".
            return std::optional<Link::Play>({group, 300});
        },
        [&] { return std::vector{hub.port}; });
    QStringList log;
    QObject::connect(&link, &Link::serverlog, [&](const QString& line) { log << line; });
    ASSERT_TRUE(link.opencom(false));
    ASSERT_TRUE(link.describe_event(group));

    // The tables changed only after the description had been made from them, and the phones get their answer.
    const auto end = [&] { return hub.heard.indexOf('%', hub.heard.indexOf("remtime=")); };
    ASSERT_TRUE(platform::wait_until([&] { return end() > 0; }, 2s)) << hub.heard.data();
    // The search starts at the end of the description, so an answer sent earlier does not count; a
    // missing one gives -1 and fails as well.
    EXPECT_TRUE(platform::wait_until([&] { return hub.heard.indexOf("RT300#", end()) > end(); }, 2s))
        << hub.heard.data();
    EXPECT_EQ(group.results().front().contract, "3 SA");
    EXPECT_EQ(hub.heard.count("RT300#"), 1);
    // Each line is logged plainly and with the seconds of the day to three decimals. Comparing it
    // afterwards relies on the test clock standing still.
    const QString now = format_number(clock.now().time().msecsSinceStartOfDay() / 1000.0, 3);
    EXPECT_THAT(log, testing::IsSupersetOf({QString("OUT:RT300#"), now + " OUT:RT300#"}));
}

TEST_F(HubLinkTest, TheLogShowsWhatPassesAndStarsOnlyTheWifiPassword)
{
    club().change_basics([](BasicsRow& basics) {
        basics.wifitype = 1;
        basics.ssid = "Clubheim";
        // These two letters also occur in the player's name and in status='ok' of the entry below,
        // so a log that starred the word wherever it stands would spoil that line.
        basics.wifipw = "ok";
    });
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const QByteArray entry = "KV##update teilnehm set name1='Kokosnuss, Okko' where id=1##update res_a set status='ok'"
                             " where id=0";
    Hub hub("remtime=", entry);
    Link link(
        club(),
        [&] {
            return std::optional<Link::Play>({group, 300});
        },
        [&] { return std::vector{hub.port}; });
    QStringList log;
    QObject::connect(&link, &Link::serverlog, [&](const QString& line) { log << line; });
    ASSERT_TRUE(link.opencom(true));
    ASSERT_TRUE(link.describe_event(group));
    ASSERT_TRUE(platform::wait_until([&] { return hub.heard.contains("RT300#"); }, 2s)) << hub.heard.data();

    const QString all = log.join('\n');
    // The name of 8 letters is padded by 24 blanks to 32, and the password field shows 32 stars
    // however short the password is.
    EXPECT_THAT(all.toStdString(),
                testing::HasSubstr(("Clubheim" + QString(24, ' ') + QString(32, '*')).toStdString()));
    EXPECT_THAT(all.toStdString(), testing::HasSubstr("sessionid='qelm';tfertig=0;"));
    EXPECT_THAT(all.toStdString(), testing::HasSubstr(QString::fromLatin1(entry).toStdString()));
}

TEST_F(HubLinkTest, TheHubIsLookedForOnlyBehindTheNamesOfItsChipsAndLoggedOnAsItsWifiTypeSays)
{
    club().change_basics([](BasicsRow& basics) {
        basics.ssid = "Clubheim";
        basics.wifipw = "geheim";
        basics.appassword = "auch geheim";
        basics.apip = "192.168.4.1";
    });
    // Type 1 logs on to the club's network, type 2 opens an access point, and type 0 sends no
    // login. "%1" is replaced below by the name of the pseudo-terminal, which differs from run to
    // run.
    const struct {
        QString friendly_name;
        int wifitype;
        bool candidate;
        QByteArray login; ///< empty when none goes out
    } cases[] = {
        {"Silicon Labs CP210x USB to UART Bridge (COM3)", 1, true, "BEESP32WLCLClubheim"},
        {"usb-serial CH340 (COM4)", 2, true, "BEESP32WLAPauch geheim"},
        // The port's own name stands in the brackets, as "COM5" on Windows.
        {"USB-Enhanced-SERIAL CH343 (%1)", 0, true, ""},
        {"Serielles USB-Gerät (%1)", 1, true, "BEESP32WLCL"},
        // Drivers write the names in their own case.
        {"usb-enhanced-serial ch343 (%1)", 0, true, ""},
        {"SERIELLES USB-GERÄT (%1)", 1, true, "BEESP32WLCL"},
        {"USB-Enhanced-SERIAL CH343", 1, false, ""},
        {"Serielles USB-Gerät für Modems (%1)", 1, false, ""},
        {"Serielles USB-Gerät (COM99)", 1, false, ""},
    };
    for (const auto& [friendly_name, wifitype, candidate, login] : cases) {
        SCOPED_TRACE(friendly_name.toStdString());
        club().change_basics([&](BasicsRow& basics) { basics.wifitype = wifitype; });
        Hub hub("", "");
        hub.port.friendly_name = QString(friendly_name).replace("%1", hub.port.name);
        Link link(
            club(), [] { return std::nullopt; }, [&] { return std::vector{hub.port}; });
        // The question has to be expected before opencom, which asks it when no port qualifies.
        if (!candidate)
            dialogs.expect_question("Der Kovelmar-Server kann nicht gefunden werden.", Answer::no);
        EXPECT_EQ(link.opencom(true), candidate);
        // The condition is never true, so the event loop gets the full 200 ms in which an unwanted
        // byte could still arrive.
        platform::wait_until([] { return false; }, 200ms);
        EXPECT_EQ(hub.heard.startsWith(probe), candidate);
        if (!login.isEmpty())
            EXPECT_TRUE(hub.heard.mid(probe.size()).startsWith(login)) << hub.heard.data();
        else
            EXPECT_EQ(hub.heard.size(), candidate ? probe.size() : 0);
        // A hub that is found but gets no login leaves one message; where none is found, the
        // question above has already been answered.
        EXPECT_EQ(dialogs.take_messages().size(), candidate && login.isEmpty() ? 1 : 0);
    }
}

TEST_F(HubLinkTest, AnIdBeyondTheTwoBytesOfTheHeaderIsRefusedAndNotWrapped)
{
    TurnierRow old_event;
    // The next event gets the following id, 0x10000 or 65536, the first that two bytes cannot
    // hold. Cut to two bytes it would read as 0.
    old_event.id = 0xFFFF;
    data().turnier().append(old_event);
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    ASSERT_EQ(group.turnierid(), 0x10000);

    Hub hub("", "");
    Link link(
        club(),
        [&] {
            return std::optional<Link::Play>({group, 300});
        },
        [&] { return std::vector{hub.port}; });
    ASSERT_TRUE(link.opencom(false));
    // The call still returns true: the refusal shows in the message and in the hub having heard
    // nothing after the probe.
    EXPECT_TRUE(link.describe_event(group));
    EXPECT_THAT(dialogs.take_messages(), testing::ElementsAre(test::HasText("65536")));
    platform::wait_until([] { return false; }, 300ms);
    EXPECT_EQ(hub.heard, probe);
}

} // namespace
} // namespace kovelmar::hub
