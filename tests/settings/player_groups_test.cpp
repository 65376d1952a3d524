/*
 * Creates, fills, empties and deletes groups of players through the first settings page. Imports
 * go through a real file that the scripted file dialog hands over, and results are read back from
 * the table of the group currently set in the club's settings. Questions, prompts and file choices
 * have to be announced before the click that raises them. Partnerships live in a table shared by
 * the groups, so the tests also watch which of its rows disappear.
 */
#include "core/player_groups.h"
#include "core/tables/paarung.h"
#include "core/tables/spieler.h"
#include "driver/evening.h"
#include "platform/file.h"
#include "xbase/codepage.h"

#include <QComboBox>
#include <QTimer>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the awkward cases of a member list: a semicolon inside quotes, the number 101 twice, the
// number 0, and a last line with three fields and no line end. Members 101, 102 and 103 remain.
const QString three_members = "Nummer;Name;Vorname;Titel\r\n"
                              "101;\"Müller\";\"Jörg\";\"Dr.\";1;\"Herr\";01.01.2001;02.03.1950;\"E\";\"Weg 1\"\r\n"
                              "102;\"Weiß; geb. Roth\";Änne;;0;Frau;;;Z\r\n"
                              "101;Mueller;Joerg\r\n"
                              "0;Gast;Ohne Nummer\r\n"
                              "103;Dvořák;Eva";

class PlayerGroups : public Evening {
protected:
    PlayerGroups() { click("start.cmbbasics"); }

    void create(const QString& name)
    {
        dialogs.expect_prompt("Namen der neuen Gruppe", name);
        click("basics.cmbneuegruppe");
    }

    void import(const QByteArray& content)
    {
        platform::write_file_atomically(datapath() + "liste.CSV", content);
        dialogs.expect_file(datapath() + "liste.CSV");
        click("basics.cmbdbvliste");
    }

    std::vector<SpielerRow> players()
    {
        // The table is looked up anew by the group's name, so the result follows a change of
        // group.
        return open_player_group(data(), club().basics().spielertab)->rows().to_vector();
    }

    static QStringList listed()
    {
        const auto& list = control<QComboBox>("basics.spielertab");
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.itemText(i);
        return names;
    }
};

TEST_F(PlayerGroups, AGroupNeedsANewNameThatAFileCanHave)
{
    // Six names bring four messages. The first creates the group and the empty one is passed over
    // in silence; "MONTAG" counts as existing because case makes no difference, and 31 characters
    // exceed the limit of 30.
    for (const QString& name : QStringList{"Montag", "a:b", "MONTAG", "Mo..Fr", QString(31, 'x'), ""})
        create(name);
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre(R"(Die folgenden Zeichen dürfen Sie in Dateinamen nicht verwenden: */|\:"<>?)",
                            "Diese Gruppe existiert schon", HasText("zwei Punkte"), HasText("höchstens 30")));
    EXPECT_THAT(listed(), ElementsAre("Montag", "Standard"));
    EXPECT_EQ(text_of("basics.spielertab"), "Standard");
}

TEST_F(PlayerGroups, ATypedNameReachesNoOtherTable)
{
    for (const QString button : {"cmbgruppeloeschen", "cmbgruppeleeren", "cmbdbvliste"}) {
        // Typed into the box instead of chosen from the list, so the name has not passed the check
        // made when a group is created. Each button has to refuse it for itself.
        fill("basics.spielertab", "/../turniere/turnier");
        click("basics." + button);
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("in Dateinamen nicht verwenden")));
    }
    fill("basics.spielertab", "Freitag");
    click("basics.cmbdbvliste");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("importiert werden sollen, existiert nicht")));
}

TEST_F(PlayerGroups, MembersAreImportedOnceInEitherEncoding)
{
    import(three_members.toUtf8());
    import(three_members.toUtf8());
    import(xbase::to_windows_1252(three_members + "\n104;Süß;Björn"));
    // Three imports bring two messages, since the second finds only known numbers and adds nobody.
    // The third has 104 as its one new number.
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre("Es wurden 3 Mitglieder in die Spielerliste eingefügt.", HasText("Es wurden 1 ")));

    using Member = std::tuple<QString, int, QString, bool, Membership>;
    // Shows how a line becomes a row: the title moves between surname and forename, 1 sets
    // sammler, and "E" makes a first member. "Z" and an absent field both make a second member.
    std::vector<Member> members;
    for (const SpielerRow& player : players())
        members.emplace_back(player.name, player.dbv_nr, player.anrede, player.sammler, player.status);
    EXPECT_THAT(members, ElementsAre(Member{"Müller, Dr. Jörg", 101, "Herr", true, Membership::first_member},
                                     Member{"Weiß; geb. Roth, Änne", 102, "Frau", false, Membership::second_member},
                                     Member{"Dvorák, Eva", 103, "", false, Membership::second_member},
                                     Member{"Süß, Björn", 104, "", false, Membership::second_member}));
}

TEST_F(PlayerGroups, AFileThatIsNoMemberListChangesNothing)
{
    // The last content needs its length of 6 spelled out, because it holds a zero byte at which a
    // plain C string would end.
    for (const QByteArray& content : QByteArrayList{"", "Liebe Mitglieder,\n", "1;420;-50\n", {"1;PK\0\3", 6}}) {
        import(content);
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("ist keine DBV-Mitgliederliste")));
    }
    EXPECT_THAT(players(), IsEmpty());
}

TEST_F(PlayerGroups, TheWindowsStayAliveWhileTheWholeFederationIsImported)
{
    QByteArray list;
    for (int number = 1; number <= 30'000; ++number)
        list += QString("%1;Name%1;Vorname;;1;Frau;;;E\n").arg(number).toUtf8();
    int ticks_meanwhile = 0;
    QTimer timer;
    // A timer with interval 0 fires whenever the event loop runs. Ticks count only while one
    // progress display is up, so they prove that the import lets events through.
    timer.callOnTimeout([&] { ticks_meanwhile += dialogs.progress.size() == 1; });
    timer.start(0);

    import(list);
    EXPECT_GT(ticks_meanwhile, 10);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es wurden 30000 ")));
}

TEST_F(PlayerGroups, EmptyingAndDeletingTakeTheGroupsPartnershipsAlong)
{
    const auto paarung = open_paarung(data());
    // This name merely begins with "Montag". Its row must survive both rounds below, which is why
    // one row is left each time.
    paarung->append({.spielertab = "Montag früh"});
    create("Montag");
    choose("basics.spielertab", "Montag");
    import(three_members.toUtf8());
    dialogs.take_messages();

    dialogs.expect_question("Wirklich alle Spieler", Answer::no);
    click("basics.cmbgruppeleeren");
    EXPECT_EQ(players().size(), 3);

    // Emptying comes first and keeps the group in the list, as the check at the start of the
    // second round shows; deleting then removes it. Each round adds a partnership of its own to be
    // taken along.
    for (const QString button : {"cmbgruppeleeren", "cmbgruppeloeschen"}) {
        EXPECT_THAT(listed(), ElementsAre("Montag", "Standard"));
        paarung->append({.spielertab = "Montag"});
        dialogs.expect_question("löschen?", Answer::yes);
        click("basics." + button);
        EXPECT_THAT(players(), IsEmpty());
        EXPECT_EQ(paarung->rows().size(), 1);
    }
    EXPECT_THAT(listed(), ElementsAre("Standard"));
    EXPECT_EQ(text_of("basics.spielertab"), "");
}

TEST_F(PlayerGroups, TheGroupOfTheOpenTournamentStays)
{
    // The new tournament uses the group that is selected, so both buttons have to refuse before
    // they ask anything.
    click("start.cmbneu");
    for (const QString button : {"cmbgruppeleeren", "cmbgruppeloeschen"}) {
        click("basics." + button);
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("wird vom geöffneten Turnier benutzt")));
    }
}

} // namespace
} // namespace kovelmar::test
