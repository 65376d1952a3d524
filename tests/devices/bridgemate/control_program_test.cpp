#include "devices/bridgemate/options.h"
#include "devices/bridgemate/table_status.h"
#include "fixture.h"
#include "platform/registry.h"
#include "platform/waiting.h"
#include "support/stand_in.h"
#include "tournament/deals/deal_store.h"
#include "tournament/field.h"

#include <QDir>

namespace kovelmar::test {
namespace {

using testing::Each;

class ControlProgramTest : public BridgemateTest {
protected:
    ControlProgramTest()
    {
        // The dash marks an option as untouched, so a test can tell which ones write_options has
        // left alone. It also makes sure that options() finds a value for each name.
        for (const QString& name : option_names + QStringList{"Programmode", "ShutDown", "EnterHandRecord"})
            set_option(name, "-");
    }

    static void set_option(const QString& name, const QString& value)
    {
        platform::set_registry_value(options_key, name, value);
    }

    QString options()
    {
        QStringList values;
        for (const QString& name : option_names)
            values << platform::registry_value(options_key, name).value();
        return values.join(' ');
    }

    /// The switches of the next launch after the file's.
    QString switches()
    {
        const QString launch = bmpro.await("launch /f:[" + QDir::toNativeSeparators(file()) + "] ");
        bmpro.await("uploaded");
        // Cuts at the first bracket followed by a space, so the closing bracket of a switch such
        // as /h:[1] is kept.
        return launch.section("] ", 1);
    }

    const QStringList option_names{"MemberNumbers", "ShowPlayerNames", "ShowRank",       "ShowPairNumbers",
                                   "NextSeatings",  "GroupSections",   "ShowPercentage", "AutoBoardNumber"};
    StandIn bmpro{club()};
};

TEST_F(ControlProgramTest, TheOptionsFollowTheEventAndTheSettings)
{
    create();
    set_option("Programmode", "2");
    write_options(group());
    // With Programmode 2 the eight options are left alone; with 1 below, just the second,
    // ShowPlayerNames, keeps its dash.
    EXPECT_EQ(options(), "- - - - - - - -");
    set_option("Programmode", "1");
    write_options(group());
    EXPECT_EQ(options(), "no - 1 yes yes no yes yes");

    change_line(1, unseat);
    club().change_basics([](BasicsRow& basics) { basics.bmmemnr3 = basics.bmnamen3 = 3; });
    group().mitaustausch = true;
    group().change([](TurnierRow& row) {
        row.t_form = Form::individual;
        row.dbl_boards = true;
    });
    write_options(group());
    EXPECT_EQ(options(), "yes 1 0 no no yes yes no");
    EXPECT_TRUE(asks_member_numbers(club().basics(), Form::pairs));

    Group& later = start_group(*tournament, 2, "A");
    group().change([](TurnierRow& row) {
        row.t_form = Form::teams;
        row.movement = "RR AWLM";
    });
    set_option("ShutDown", "yes");
    write_options(group());
    EXPECT_EQ(options(), "yes 1 0 yes yes no no yes");
    // The change is made in one group while the options are written for the other, and
    // AutoBoardNumber still turns to no: the options have to suit the groups of the event
    // together.
    later.change([](TurnierRow& row) { row.movement = "Schweizer"; });
    write_options(group());
    EXPECT_EQ(options(), "yes 1 0 yes yes no no no");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("'BCS nach Turnierende schließen' auf NEIN")));
}

TEST_F(ControlProgramTest, AFurtherGroupJoinsTheRunningProgram)
{
    create();
    DealStore(data(), group().turnierid()).store(1, whole_deal);
    set_option("EnterHandRecord", "yes");
    link.load_group(group());
    EXPECT_EQ(switches(), "/r /m /s /h:[1]");
    EXPECT_TRUE(link.takes_keyed_hands());
    // Only board 1 has a stored deal; the other records are there for hands still to be keyed.
    EXPECT_EQ(count("[HandRecord]"), 10);

    link.load_group(start_group(*tournament, 1, "B"));
    // The program already runs, so the second group reaches it as an update instead of a launch.
    bmpro.await("update 2 3 from round 1");
    link.close_tournament();
    bmpro.await("ended");
    EXPECT_FALSE(bmpro_runs() || link.is_connected());
}

TEST_F(ControlProgramTest, AResumeResetsTheServerOnlyWhileNoGroupHasAResult)
{
    begin();
    Group& b = start_group(*tournament, 1, "B");
    club().change_basics([&](BasicsRow& basics) { basics.lastzt = tournament->zumturnier(); });
    ASSERT_TRUE(link.resume_group(group()));
    EXPECT_EQ(switches(), "/r /m /s");

    link.close_tournament();
    // The results belong to group B, yet they keep the resume of group A from resetting the
    // server: /s is gone from the switches.
    play_all_boards(b);
    ASSERT_TRUE(link.resume_group(group()));
    EXPECT_EQ(switches(), "/r /m");
}

TEST_F(ControlProgramTest, TheServerCanBeRestartedUntilTheFirstResult)
{
    create();
    link.load_group(group());
    link.seat_players(group());
    // Takes the first launch out of the way, so that the calls in the loop wait for the launches
    // that follow.
    switches();
    for (const auto& [answer, expected] : {std::pair{Answer::retry, "/r /m"}, {Answer::ignore, "/r /m /s"}}) {
        ASSERT_TRUE(link.offers_server_restart(group()));
        dialogs.expect_question("Klick auf 'Wiederholen' verbindet den Server neu", answer);
        link.restart_server();
        EXPECT_EQ(switches(), expected);
    }
    // The signal alone ends the offer; no result is stored here.
    emit group().results_arrived(1);
    EXPECT_FALSE(link.offers_server_restart(group()));

    link.forget_group(group(), false);
    // While the program runs, the database stays in place and merely loses the group's rows.
    EXPECT_TRUE(bmpro_runs());
    EXPECT_EQ(count("[Tables]") + count("[RoundData]") + count("[PlayerNames]"), 0);
}

TEST_F(ControlProgramTest, TheTablesShowWhoHasLoggedOn)
{
    create({.entrants = 6, .movement = "Mitchell", .runden = 3});
    club().change_basics([](BasicsRow& basics) { basics.bmmemnr1 = 3; });
    change_line(2, unseat);
    link.load_group(group());
    switches();
    TableStatus status(link, group());
    const auto states = [&] {
        status.poll();
        return std::array{status.state(1), status.state(2), status.state(3)};
    };
    using enum TableState;
    EXPECT_EQ(status.table_count(), 3);
    EXPECT_THAT(states(), Each(absent));

    bmpro.key({"logon 1 1", "logon 1 2"});
    // Table 2 has its terminal but an unseated pair, so it is not ready yet.
    EXPECT_THAT(states(), ElementsAre(ready, awaiting_pairs, absent));
    status.mark(2, faulty);
    bmpro.key({"logoff 1 1", "logon 1 3"});
    EXPECT_THAT(states(), ElementsAre(absent, faulty, ready));
    EXPECT_FALSE(status.fertig());
    bmpro.key({"logon"});
    status.poll();
    EXPECT_TRUE(status.fertig());
}

TEST_F(ControlProgramTest, TablesThatThePhonesHaveSeatedWaitForNoTerminal)
{
    create({.entrants = 6, .movement = "Mitchell", .runden = 3});
    bool half = false;
    change_entrants(group(), [&](TeilnehmRow& line) {
        // Table 3 loses both pairs, table 2 just the first one met: exchange returns false once
        // and true from then on. Table 1 stays fully seated.
        if (line.t_nummer == 3 || (line.t_nummer == 2 && !std::exchange(half, true)))
            unseat(line);
    });
    link.load_group(group());
    switches();
    TableStatus status(link, group());
    status.mark_seated_by_phones();
    using enum TableState;
    // Before the poll one seated pair is enough for ready. The poll leaves that state to the fully
    // seated table 1, while table 2 has to wait for its terminal after all.
    EXPECT_THAT((std::array{status.state(1), status.state(2), status.state(3)}), ElementsAre(ready, ready, absent));
    status.poll();
    EXPECT_THAT((std::array{status.state(1), status.state(2), status.state(3)}), ElementsAre(ready, absent, absent));
    EXPECT_FALSE(status.fertig());
    bmpro.key({"logon 1 2", "logon 1 3"});
    status.poll();
    EXPECT_TRUE(status.fertig());
}

TEST_F(ControlProgramTest, PlayBeginsWithTheTerminalsButNotAfterTheFirstResult)
{
    create();
    clock.advance(std::chrono::minutes(5));
    stamp_start_of_play(group());
    play_all_boards(group());
    clock.advance(std::chrono::minutes(5));
    // There are results by now, so this stamp changes nothing; otherwise the start would read
    // 19:10.
    stamp_start_of_play(group());
    EXPECT_EQ(group().row().start_zeit, "19:05:00");
}

TEST_F(ControlProgramTest, TheStandInRefusesADatabaseWithoutMovementAndPlaysOneThatHasIt)
{
    create();
    ASSERT_TRUE(link.init_db(group()));
    link.startbmpro(group(), Server::reset);
    bmpro.await("refused");
    // The refused program has to be gone first: load_group would otherwise join it with an update,
    // and switches() would wait for a launch in vain.
    ASSERT_TRUE(platform::wait_until([] { return !bmpro_runs(); }, std::chrono::seconds(30)));

    link.load_group(group());
    switches();
    bmpro.key({"evening 0"});
    bmpro.key({"wait 0", "hands 1 1 " + whole_deal});
    EXPECT_EQ(count("[ReceivedData]"), 30);
}

} // namespace
} // namespace kovelmar::test
