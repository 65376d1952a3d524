/*
 * Runs evenings scored by phone against a hub simulated by a Python script, which the program
 * reaches through a serial port named in the environment. The fixture starts the script and stores
 * the network login; phones() makes the hub act, and heard() reads what the program sent to it.
 * Messages are consumed in the order they arrive, so the tests must ask for them in that order.
 * The tests cover scoring, refused commands, terminals beside phones, an unplugged hub and the
 * network settings.
 */
#include "driver/evening.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "platform/waiting.h"
#include "setup/entrants/numbering.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/pairs_event.h"
#include "support/stand_in.h"
#include "tournament/field.h"
#include "ui/look.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Not;

class HubEvening : public Evening {
protected:
    // The first line the hub prints is the name of its port. It is read here, so that heard()
    // later meets nothing but messages.
    HubEvening()
    {
        hub.start("python3", {source_path("tools/hub/hub.py")});
        hub.waitForReadyRead();
        qputenv("KOVELMAR_SERIAL_PORTS", hub.readLine().trimmed());
        club().change_basics([](BasicsRow& basics) {
            basics.kvsmart = basics.useraspi = true;
            basics.ssid = "Clubheim";
            basics.wifipw = "streng-geheim";
        });
    }

    // Some tests have unplugged the hub already; doing it again is harmless, as killing a process
    // that has ended has no effect.
    ~HubEvening() override { unplug(); }

    void unplug()
    {
        // The system gives the names of these terminals to the next test that asks for some.
        qunsetenv("KOVELMAR_SERIAL_PORTS");
        hub.kill();
        hub.waitForFinished();
    }

    Group& group() { return application().tournament()->first_group(); }
    static QString log() { return control<QPlainTextEdit>("serverlog.Edit1").toPlainText(); }
    static bool eventually(const std::function<bool()>& holds) { return platform::wait_until(holds, 30s); }

    /// The next message of that kind that the hub has received.
    QJsonObject heard(const QString& kind)
    {
        QJsonObject message;
        // Messages of other kinds are dropped on the way and cannot be asked for afterwards. If no
        // line comes for 30 s the loop ends, and the check below fails.
        while (message["kind"] != kind && eventually([&] { return hub.canReadLine(); }))
            message = QJsonDocument::fromJson(hub.readLine()).object();
        EXPECT_EQ(message["kind"].toString(), kind);
        return message;
    }

    /// Returns the remaining time with which the program answers.
    int phones(const QByteArray& command)
    {
        // The answer is the next unread "time" message, so one that the program sent earlier has
        // to be fetched with heard() first.
        hub.write(command + '\n');
        return heard("time")["seconds"].toInt();
    }

    // The names carry an apostrophe, umlauts, a percent sign and a tag, which must reach the
    // phones unaltered. Thirteen pairs leave one sitting out in each round.
    void enter_thirteen_pairs()
    {
        click("start.cmbneu");
        change_entrants(group(), [](TeilnehmRow& line) {
            if (line.id <= 13) {
                line.name1 = QString("O'Neil %1, Jörg").arg(line.id);
                line.name2 = QString("Weiß %1, 100% <b>").arg(line.id);
            }
        });
        setup::set_boards_per_round(group(), 2);
        setup::set_rounds(group(), 13);
        setup::choose_movement(group(), "A");
    }

    // Expects the two questions of an ordinary start; a test that provokes more has to announce
    // them itself.
    void start()
    {
        dialogs.expect_question("Boards gespielt werden sollen", Answer::yes);
        dialogs.expect_question("Scoren mit Smartphones", Answer::yes);
        click("teilnehm.cmbstart");
    }

    QProcess hub;
};

TEST_F(HubEvening, ThirteenPairsScoreOnTheirPhones)
{
    enter_thirteen_pairs();
    EXPECT_EQ(heard("join")["password"], "streng-geheim");
    Group& group_b = start_group(*application().tournament(), 1, "B");
    start();

    const QJsonObject event = heard("description");
    const QJsonArray atnlist = event["atnlist"].toArray();
    // Thirteen pairs, an entry 0 ahead of them, and a last one with id -1 for the pair that does
    // not exist.
    ASSERT_EQ(atnlist.size(), 15);
    EXPECT_EQ(atnlist[1][1].toString(), "O'Neil 1, Jörg");
    EXPECT_EQ(atnlist[1][2].toString(), "Weiß 1, 100% <b>");
    EXPECT_EQ(atnlist[14][0].toInt(), -1);
    EXPECT_EQ(event["tische"].toInt(), 7);
    // For round 13, one leading value and two for each of the seven tables.
    EXPECT_EQ(event["m"][13].toArray().size(), 1 + 7 * 2);
    EXPECT_THAT(text_of("teilnehm"), HasText("http://192.168.178.20/kv.html"));

    click_cell("teilnehm.Gridteilnehm", 0, "P-Nr.");
    type("5{Enter}");
    EXPECT_EQ(heard("correction")["atnlist"][1][3].toInt(), 5);

    phones(
        "split KV##update teilnehm set p_nummer=3, t_nummer=2 where id=2##update teilnehm set p_nummer=14 where id=-1");
    EXPECT_EQ(group().entrants()[1].p_nummer, 3);
    // The line with id -1 stands for the empty place in the field, so its number is the one whose
    // opponents sit out.
    EXPECT_EQ(group().aussetzpaar(), 14);

    const std::vector<ResultRow> before = group().results();
    // Three commands that must each be refused and logged: a deletion, a text for a board number,
    // and a column that does not exist.
    phones("send KV##delete from res_a##update res_a set board='x' where id=3##update res_a set nichts=1 where id=3");
    EXPECT_EQ(group().results(), before);
    EXPECT_EQ(log().count("Error in mscomm2 in Befehl: "), 3);

    // The phones play in group A, and hear only its clock.
    const std::vector<ResultRow> rows_of_b = group_b.results();
    application().show_play(group_b);
    settle();
    application().close_play(group_b);
    advance(1min);
    // Opening and closing group B's window must not touch this clock: after one minute, exactly 60
    // seconds are gone from the time first sent.
    EXPECT_EQ(phones("round 1"), event["remtime"].toInt() - 60);
    EXPECT_TRUE(eventually([] { return text_of("spiel_p.spround") == "2"; }));
    EXPECT_EQ(group_b.results(), rows_of_b);

    // The name is padded to 32 characters, 8 + 24, and the password is shown as 32 stars whatever
    // its length.
    EXPECT_THAT(log(), HasText("Clubheim" + QString(24, ' ') + QString(32, '*')));
    EXPECT_THAT(log(), Not(HasText("streng-geheim")));
    EXPECT_THAT(log(), HasText("sessionid='qelm';tfertig=0;"));
    screenshot("serverlog");
    EXPECT_NE(widget("serverlog").windowIcon().pixmap(16).toImage(), program_icon().pixmap(16).toImage());

    unplug();
    EXPECT_TRUE(eventually([&] { return !dialogs.top_notices.isEmpty(); }));
    EXPECT_THAT(dialogs.top_notices, ElementsAre(HasText("abgerissen")));
    // After the connection is lost, the evening goes on by hand: entry mode still opens, with its
    // board field.
    click("spiel_p.cmbok");
    click("spiel_p.chkeingabe");
    EXPECT_TRUE(is_visible("spiel_p.spboard"));
}

TEST_F(HubEvening, APhoneTextIsStoredAsTypedOrRefusedWhole)
{
    enter_thirteen_pairs();
    start();
    heard("description");
    const TeilnehmRow first = group().entrants().front();
    const ResultRow board = group().results().front();
    const QByteArray at_line = " where id=" + QByteArray::number(first.id);
    const QByteArray at_row = " where id=" + QByteArray::number(board.id);

    // The name comes back in the UTF-8 in which the phone got it, and the remark beside it in the code page.
    phones("send KV##update teilnehm set name1='M\xc3\xbcller'" + at_line + "##update res_a set remarks='Stra\xdf" +
           "e'" + at_row);
    EXPECT_EQ(group().entrants().front().name1, "Müller");
    EXPECT_EQ(group().results().front().remarks, "Straße");

    // Taken after the accepted update, so that any trace of the refused ones below would show.
    const std::vector<TeilnehmRow> entrants = group().entrants();
    // A name of 60 letters, two names with characters outside the code page, and a finished board
    // with a contract but no result. None may be shortened or stored in part.
    const QByteArrayList refused{
        "update teilnehm set name1='" + QByteArray(60, 'a') + "'" + at_line,
        "update teilnehm set name2='\xc5\x81ukasz'" + at_line,
        "update teilnehm set name2='Anna \xf0\x9f\x98\x80'" + at_line,
        "update res_a set ns_ew='N', contract='4 P', result='', resval_ns=420, resval_ew=-420, status='ok'" + at_row,
    };
    phones("send KV##" + refused.join("##"));
    EXPECT_EQ(group().entrants(), entrants);
    EXPECT_TRUE(group().results().front().is_open());
    EXPECT_EQ(log().count("Error in mscomm2 in Befehl: "), refused.size());

    // A contract may come first while the board is still open.
    phones("send KV##update res_a set ns_ew='N', contract='4 P'" + at_row);
    EXPECT_EQ(group().results().front().contract, "4 P");
    // Still the earlier refusals alone, so this update was accepted.
    EXPECT_EQ(log().count("Error in mscomm2 in Befehl: "), refused.size());
}

TEST_F(HubEvening, WithTerminalsAndPhonesTogetherThePhonesLearnEveryRoundTime)
{
    StandIn bmpro{club()};
    click("start.cmbneu");
    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.id <= 8) {
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
        }
    });
    setup::set_boards_per_round(group(), 2);
    setup::set_rounds(group(), 4);
    setup::choose_movement(group(), "Mitchell");
    setup::number_in_order(group());
    // Three questions come at this start: the terminals' server is not found, the number of
    // boards, and scoring with the terminals.
    dialogs.expect_question("Der Bridgemate-Server kann nicht gefunden werden.", Answer::yes);
    dialogs.expect_question("Boards gespielt werden sollen", Answer::yes);
    dialogs.expect_question("Scoren mit Bridgemates!", Answer::yes);
    click("teilnehm.cmbstart");
    bmpro.await("uploaded");
    const int round_time = heard("description")["remtime"].toInt();
    bmpro.key({"logon"});

    // Rounds completed by the terminals, taken in by the result timer, and by the phones, between its ticks.
    bmpro.key({"round 1"});
    // Long enough for the result timer to tick and take in the round that the terminals completed.
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
    EXPECT_EQ(heard("time")["seconds"].toInt(), round_time);
    advance(1min);
    // A minute of round 2 has passed, so the direct answer is less than a full round. The message
    // after it announces round 3 with the full time again.
    EXPECT_LT(phones("round 2"), round_time);
    EXPECT_EQ(heard("time")["seconds"].toInt(), round_time);
    bmpro.key({"round 3"});
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "4");
    EXPECT_EQ(heard("time")["seconds"].toInt(), round_time);
}

TEST_F(HubEvening, WithoutAHubTheDirectorIsAskedOnlyAtEachStart)
{
    unplug();
    dialogs.expect_question("Der Kovelmar-Server kann nicht gefunden werden.", Answer::no);
    click("start.cmbneu");
    EXPECT_FALSE(is_open("teilnehm"));

    // The window opens despite the absent hub, and the same question comes back when play starts,
    // so it is expected once for each.
    dialogs.expect_question("Trotzdem Starten?", Answer::yes);
    enter_thirteen_pairs();
    dialogs.expect_question("Trotzdem Starten?", Answer::yes);
    start();
    EXPECT_TRUE(is_open("spiel_p"));
}

TEST_F(HubEvening, TheSettingsListTheNetworksAndSendTheLogin)
{
    application().show_settings();
    click("basics.cmbseite2");
    click("basics2.cmbseite3");
    click("basics3.cmbselectsid");
    // The names come from the hub, so the list appears only after its answer.
    ASSERT_TRUE(eventually([] { return is_visible("basics3.listsid"); }));
    screenshot("basics3", "basics3_networks");
    focus("basics3.listsid");
    type("{Down}{Enter}");
    EXPECT_EQ(focused(), "basics3.txtpassword");

    click("basics3.cmbtest");
    // The hub lists the name in UTF-8, and must be told it in the same bytes.
    const QString listed = QString::fromLatin1("Caf\xc3\xa9 S\xc3\xbc"
                                               "d");
    EXPECT_EQ(text_of("basics3.txtssid"), listed);
    EXPECT_EQ(heard("join")["ssid"], listed);
    EXPECT_TRUE(eventually([] { return text_of("basics3.Edit1").contains("verbunden"); }));

    unplug();
    // The loss must have been noticed before the next test of the connection, which then asks
    // whether to go on.
    ASSERT_TRUE(eventually([&] { return !dialogs.top_notices.isEmpty(); }));
    dialogs.expect_question("Trotzdem Starten?", Answer::no);
    click("basics3.cmbtest");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Kovelmar-Server nicht gefunden"));
    // The refused attempt must not leave a waiting cursor behind.
    EXPECT_EQ(widget("basics3").cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace kovelmar::test
