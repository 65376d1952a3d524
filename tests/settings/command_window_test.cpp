/*
 * Works the command window the way a user does: statements are typed into its box, and the outcome
 * is read from message dialogs, from the box, from grids in other windows or from the tables. The
 * fixture reaches the window through the three settings pages, so these windows are open as well
 * when a test starts. Messages pile up in dialogs until they are taken, which run() does after its
 * statement. One test needs no window and asks command_at() directly which statement belongs to a
 * cursor position.
 */
#include "core/tables/turnier.h"
#include "driver/evening.h"
#include "settings/command/command_text.h"
#include "tournament/tournament.h"

#include <QPlainTextEdit>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

class Command : public Evening {
protected:
    Command()
    {
        click("start.cmbbasics");
        click("basics.cmbseite2");
        click("basics2.cmbseite3");
        click("basics3.cmbcommand");
    }

    static QString box() { return control<QPlainTextEdit>("command.Edit1").toPlainText(); }

    /// Returns the message that the command brings, if any.
    QString run(const QString& command)
    {
        focus("command.Edit1");
        // The text goes in at the cursor and replaces nothing, so earlier commands stay in the box
        // between calls.
        control<QPlainTextEdit>("command.Edit1").insertPlainText(command);
        type("{Enter}");
        return dialogs.take_messages().join('|');
    }
};

TEST(CommandText, IsFoundFromAnyOfItsLines)
{
    const QString text = "? 1\n\n  ? 1 +; \n\n2 +;\n3\n? 4;";
    // Positions 5 to 22 reach from the indent of the second statement to the end of its last line.
    // A semicolon at a line's end continues the statement, so blank lines in between belong to it
    // too.
    for (int cursor = 5; cursor <= text.indexOf("\n? 4"); ++cursor) {
        EXPECT_EQ(settings::command_at(text, cursor).command, "? 1 + 2 + 3") << cursor;
        EXPECT_EQ(settings::command_at(text, cursor).typed, "? 1 +; \n\n2 +;\n3");
    }
    // Position 3 ends a line without a semicolon, which is a whole statement. Position 4 is the
    // blank line after it and yields nothing.
    EXPECT_EQ(settings::command_at(text, 3).command, "? 1");
    EXPECT_EQ(settings::command_at(text, 4).command, "");
    // The last line ends in a semicolon and no line follows to continue it.
    EXPECT_FALSE(settings::command_at(text, static_cast<int>(text.size()) - 2).is_complete);
}

TEST_F(Command, KeepsAHistoryOfWhatWasRunUntilQuit)
{
    // The first Enter only continues the statement, the second runs it. Two steps up lead back to
    // its first line, where Enter runs all of it again.
    type("? 1 +;{Enter}2{Enter}{Up}{Up}{Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("3", "3"));
    EXPECT_THAT(run("quite"), HasText("syntax error"));
    EXPECT_EQ(box(), "? 1 +;\n2\nquite\n");
    screenshot("command");

    run("quit");
    EXPECT_FALSE(is_open("command"));
    EXPECT_EQ(exit_code, std::nullopt);
}

TEST_F(Command, ShowsValuesByTheirType)
{
    data().turnier().append({.id = 7, .datum = QDate(2025, 12, 24), .running = true});
    // The single row lets each select yield one value. The bracket inside the quotes must not end
    // the subquery: its count of 1 plus 1 gives 2.
    for (const auto& [expression, shown] : std::vector<std::pair<QString, QString>>{
             {"3.5", "4"},
             {"1 < 2", "True"},
             {"m.bridgemate", "False"},
             {"select running from turnier", "True"},
             {"select count(*) from turnier where id = 7", "1"},
             {"(select count(*) from turnier where t_name <> ')') + 1", "2"},
             {"select datum from turnier", "24.12.2025"},
             {"' it''s \"so\" '", "it's \"so\""},
             {"datapath", data().datapath()},
         })
        EXPECT_EQ(run("? " + expression), shown) << expression.toStdString();
}

TEST_F(Command, ChangesShowInTheOpenWindows)
{
    const int key = Tournament::create(club())->zumturnier();
    run("browse turnier");
    EXPECT_EQ(run("update turnier set t_name = 'Pokal', datum = '2025-12-24', tischgeld = 2.5, running = true"), "");
    EXPECT_EQ(cell("browsewi.grid", 0, "t_name"), "Pokal");
    EXPECT_EQ(cell("browsewi.grid", 0, "tischgeld"), "2,5");
    EXPECT_THAT(grid_row("start.grid_turnier", 0), testing::IsSupersetOf({"Pokal", "24.12.2025"}));
    screenshot("browsewi");

    run("update basics set club = 'Kiel'");
    EXPECT_EQ(text_of("basics.club"), "Kiel");

    // With the tournament open, the changes must also reach the entrants it holds, not just the
    // table.
    application().get_turnier(data().turnier().get(key));
    run("insert into teilnehm (id, name1, gruppe) values (61, 'Müller', 'A')");
    run("delete from teilnehm where name1 = ''");
    EXPECT_THAT(application().tournament()->first_group().entrants(),
                ElementsAre(testing::Field(&TeilnehmRow::name1, "Müller")));
}

TEST_F(Command, AStatementThatFailsInALaterRowChangesNothing)
{
    data().turnier().append({.id = 1});
    data().turnier().append({.id = 2});
    // Row 1 would get 50 and row 2 would get 100, which is refused. Row 1 must then still hold 0.
    EXPECT_THAT(run("update turnier set runden = 50 * id"), HasText("passt nicht in das Feld runden"));
    EXPECT_THAT(run("update turnier set datum = 'gestern'"), HasText("passt nicht"));
    EXPECT_EQ(data().turnier().get(1).runden, 0);
}

TEST_F(Command, ReachesNoOtherFileAndNoSecret)
{
    const QString outside = datapath() + "outside.db";
    // An empty answer would mean that the statement went through, so each one has to bring a
    // message, and that message must not quote the tdkey.
    for (const QString& command :
         QStringList{"attach '" + outside + "' as other", "vacuum into '" + outside + "'", "pragma writable_schema = 1",
                     "? load_extension('libm.so.6')", "update m set club = ''", "delete from basics", "? tdkey",
                     "select tdkey from basics", "select 1; delete from howell"})
        EXPECT_THAT(run(command), testing::AllOf(testing::Ne(""), testing::Not(HasText(club().basics().tdkey))))
            << command.toStdString();
    EXPECT_FALSE(QFile::exists(outside));

    run("brow basics");
    EXPECT_THAT(grid_row("browsewi.grid", 0), testing::Not(testing::Contains(club().basics().tdkey)));
}

} // namespace
} // namespace kovelmar::test
