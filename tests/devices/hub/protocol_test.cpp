/*
 * Checks the texts and bytes exchanged with the hub without any port. One direction builds
 * commands and compares their exact bytes and their form in the log; the other takes received
 * bursts apart with read_burst and hands the statements found there to parse_statement. Much of it
 * concerns character sets, because network names and phone texts may come in UTF-8 or in a
 * single-byte code page, even side by side in one burst.
 */
#include "devices/hub/protocol.h"
#include "devices/hub/statement.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace kovelmar::hub {
namespace {

using testing::ElementsAre;

TEST(HubProtocol, CommandsHaveTheirWidthsAndTheLogNoPassword)
{
    // The 40 letters are cut to 32, and the 6 of the password are filled up with 26 blanks to 32,
    // after a command word of 11 bytes.
    const QByteArray join = join_command(QString(40, 'n'), "geheim");
    EXPECT_EQ(join, "BEESP32WLCL" + QByteArray(32, 'n') + "geheim" + QByteArray(26, ' '));
    EXPECT_EQ(loggable(join), "BEESP32WLCL" + QString(32, 'n') + QString(32, '*'));
    // The blank before the address is dropped, and the password is starred at its full field
    // width, which hides its length.
    EXPECT_EQ(loggable(access_point_command("geheim", " 192.168.0.1")),
              "BEESP32WLAP" + QString(32, '*') + "192.168.0.1");
    // 300 is 0x012C and goes out with the high byte first.
    EXPECT_EQ(tournament_header(300, 7, 1), "HP\x01\x2c\x07\x01");
    EXPECT_EQ(seat_correction(4, 12, 6, true), "JKatnlist[4][3]=12;atnlist[4][4]=6;atnlist[4][5]=1;%");
    // A "%" closes a command, as in the line above, so within a text it has to travel as an
    // escape; the "<" is escaped so that the text cannot end a script element.
    EXPECT_EQ(quoted("O'Neil\\ 5%\n</script>"), R"('O\'Neil\\ 5\x25\x0A\x3C/script>')");
}

TEST(HubProtocol, GluedMessagesAreTakenApart)
{
    // Nothing separates the messages: the statements begin right after "AP-Mode", and the status
    // follows the last id directly.
    const Burst burst = read_burst("MEIP=10.0.0.7 #AP-ModeKV##update a where id=1##KV##update b where id=2WSgut");
    EXPECT_EQ(burst.address->ip, "10.0.0.7");
    EXPECT_TRUE(burst.address->own_access_point);
    EXPECT_THAT(*burst.statements, ElementsAre("update a where id=1", "update b where id=2"));
    EXPECT_EQ(burst.wifi_status, "gut");

    // The list lacks its closing "scan done", so it is not yet taken as a result.
    EXPECT_FALSE(read_burst("1 networks found\r\n1: Clubheim").networks);

    // A text that reads like the end of a statement and the beginning of a message is a text.
    for (const char* remark : {"'Bid=1 WS'", "'Lid=2 ME'", "\"Kid = 7 KV\""}) {
        const QString statement =
            QString("update res_a set contract='3 SA', result='=', remarks=%1 where id=5").arg(remark);
        EXPECT_THAT(*read_burst("KV##" + statement.toLatin1() + "##update b where id=6").statements,
                    ElementsAre(statement, "update b where id=6"));
    }
}

TEST(HubProtocol, ANetworkFromTheScanGoesBackInTheBytesThatListedIt)
{
    // The literal is split because "d" is a hexadecimal digit and would be read as part of the
    // escape before it; the "e" below is set apart for the same reason.
    const QByteArray utf8 = "Caf\xc3\xa9 S\xc3\xbc"
                            "d";
    const QByteArray single_byte = "Gro\xdf"
                                   "e Halle";
    // Windows-1252 assigns no character to these five bytes, yet they have to survive the way into
    // a string and back.
    const QByteArray unassigned = "\x81\x8d\x8f\x90\x9d";
    for (const QByteArrayList& names : {QByteArrayList{"Clubheim", utf8}, {utf8, single_byte}, {unassigned}}) {
        QByteArray scan = QByteArray::number(names.size()) + " networks found\r\n";
        for (const QByteArray& name : names)
            scan += "1: " + name + "\r\n";
        const auto listed = read_burst(scan + "scan done").networks;
        ASSERT_TRUE(listed);
        ASSERT_EQ(listed->size(), names.size());
        // The name's field begins after the 11 bytes of the command word and is 32 wide, filled
        // with blanks.
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(join_command(listed->at(i), {}).mid(11, 32), names[i].leftJustified(32))
                << names[i].toStdString();
    }

    EXPECT_EQ(read_burst("WSgr\xfc\xdf").wifi_status, "grüß");
}

TEST(HubProtocol, EachTextOfAPhoneIsReadByItself)
{
    // A phone may send back in UTF-8 the names it was given so, and key its own texts in the code page.
    const auto texts = [](const QByteArray& message) {
        // Flattens a burst into "column=value" texts. A statement that cannot be parsed fails the
        // test but does not stop the others from being listed.
        QStringList texts;
        const Burst burst = read_burst(message);
        for (const QString& text : burst.statements.value()) {
            const std::optional<Statement> statement = parse_statement(text);
            if (!statement) {
                ADD_FAILURE() << text.toStdString();
                continue;
            }
            for (const auto& [column, value] : statement->values)
                texts << column + '=' + value.toString();
        }
        return texts;
    };
    const QByteArray name = "update teilnehm set name1='M\xc3\xbcller' where id=1";
    const QByteArray remark = "update res_a set remarks='Stra\xdf"
                              "e' where id=2";
    EXPECT_THAT(texts("KV##" + name), ElementsAre("name1=Müller"));
    EXPECT_THAT(texts("KV##" + name + "##" + remark), ElementsAre("name1=Müller", "remarks=Straße"));
    EXPECT_THAT(texts("WSgr\xfc\xdf"
                      "KV##" +
                      name),
                ElementsAre("name1=Müller"));
    // Here the two encodings stand within one statement, so the choice has to be made for each
    // quoted text and not for the whole.
    EXPECT_THAT(texts("KV##update teilnehm set name1='J\xf6rg', name2=\"G\xc3\xb6tz\" where id=2"),
                ElementsAre("name1=Jörg", "name2=Götz"));
}

TEST(HubProtocol, OnlyTheFixedShapesAreStatements)
{
    // Keywords and names may be in any case and come out in lower case, both kinds of quotes and
    // missing blanks are accepted, numbers arrive as double and ".f." as false.
    const auto statement =
        parse_statement(R"(UPDATE Res_A SET Contract = '4 P', result="=",resval_ns=-420, falsch=.f. where ID = 7)");
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->id, 7);
    const std::map<QString, QVariant> values{
        {"contract", "4 P"}, {"result", "="}, {"resval_ns", -420.0}, {"falsch", false}};
    EXPECT_TRUE(statement->values == values);

    // In turn: another verb, another table, no id, an expression as value, a second condition, and
    // a comma without an assignment after it.
    for (const char* text : {"delete from res_a where id=1", "update basics set club='x' where id=1",
                             "update res_a set status='ok'", "update res_a set board=board+1 where id=1",
                             "update res_a set board=1 where id=1 or 1=1", "update res_a set board=1, where id=1"})
        EXPECT_FALSE(parse_statement(text)) << text;
}

} // namespace
} // namespace kovelmar::hub
