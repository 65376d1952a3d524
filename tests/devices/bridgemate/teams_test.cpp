/*
 * Plays team events at simulated table terminals and checks both ends of the exchange: the device
 * database through SQL, and the event through its match rows. The fixture builds a chain in which
 * each link needs the one before it: event, database, round 1, terminals, intake. After that a
 * test either keys single results through send or lets the terminals play a whole round, and then
 * loads the next round or compares what arrived.
 */
#include "core/tables/teambisr.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/team_rounds.h"
#include "fixture.h"
#include "support/team_event.h"
#include "tournament/teams/maketeamround.h"
#include "tournament/teams/team_group.h"

namespace kovelmar::test {
namespace {

class TeamTerminals : public BridgemateTest {
protected:
    void begin_teams(const TeamPlan& plan)
    {
        tournament = start_teams(club(), plan);
        ASSERT_TRUE(link.init_db(group()));
        link.load_team_round(group(), 1);
        terminals.emplace(file());
        ASSERT_TRUE(terminals->upload());
        terminals->take_changes();
        intake.emplace(link.con_hand(), group());
    }

    // Refused results pass through here too, so a true from take_results means that something was
    // dealt with, not that the result was accepted.
    void send(int table, int board, const tools::KeyedResult& keyed)
    {
        ASSERT_TRUE(terminals->key_result({1, table, 1, board}, keyed));
        ASSERT_TRUE(intake->take_results({}));
    }

    QStringList rounds()
    {
        return query("SELECT [Round], [Table], [EWPair], [LowBoard] FROM [RoundData] ORDER BY 1, 2");
    }

    std::optional<Intake> intake;
};

TEST_F(TeamTerminals, ASandboxStaysLoadedThroughItsSecondRound)
{
    begin_teams({7, "Schweizer", 4});
    EXPECT_EQ(count("[RoundData] WHERE [Round] = 1"), 7);
    EXPECT_EQ(count("[RoundData] WHERE [Round] = 2 AND [Table] IN (3, 4, 5)"), 3);
    ASSERT_TRUE(terminals->play_round(1) && intake->take_results({}));

    ASSERT_EQ(maketeamround(team_group(group()), 2), TeamRoundOutcome::made);
    EXPECT_TRUE(lacks_round(*link.section(group()), group(), 2));
    link.load_team_round(group(), 2);
    EXPECT_FALSE(lacks_round(*link.section(group()), group(), 2));
    // The 7 rows of round 1 and the 3 of round 2: loading the made round adds no row.
    EXPECT_EQ(count("[RoundData]"), 10);
    EXPECT_THAT(query("SELECT DISTINCT [Table] FROM [ReceivedData] ORDER BY 1"), ElementsAre("3", "4", "5"));
    EXPECT_THAT(query("SELECT [Table] FROM [Tables] WHERE [UpdateFromRound] = 1"), ElementsAre("1", "2", "6", "7"));
    EXPECT_FALSE(DataFolder::has_table(datapath(), "teambisr_1"));
}

TEST_F(TeamTerminals, ARoundRobinIsLoadedRoundByRoundAndWhatWasSentIsKept)
{
    begin_teams({5, "RR AWLM Std.", 4, 2});
    const QStringList first = rounds();
    ASSERT_TRUE(terminals->play_round(1) && intake->take_results({}));
    link.load_team_round(group(), 2);

    EXPECT_EQ(count("[RoundData] WHERE [Round] = 1"), 5);
    // With 5 rows in round 1 and 5 in both tables together, ReceivedData is empty and the second
    // load stands under round 1 as well.
    EXPECT_EQ(count("[RoundData]") + count("[ReceivedData]"), 5);
    EXPECT_NE(rounds(), first);
    EXPECT_EQ(xbase::Table<TeambisrRow>::open(datapath() + "teambisr_1.dbf").rows().size(), 10U);
}

TEST_F(TeamTerminals, ARefusedLoadIsReportedOnceAndChangesNothing)
{
    begin_teams({});
    const QStringList first = rounds();
    // Without this table the load cannot succeed, and the rows of RoundData must then be the old
    // ones.
    link.con_hand().execute("DROP TABLE [ReceivedData]");
    link.load_team_round(group(), 2);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Runde 2 konnte nicht")));
    EXPECT_EQ(rounds(), first);
}

TEST_F(TeamTerminals, EachKindOfResultReachesItsHalf)
{
    begin_teams({.teams = 2, .runden = 1, .bpr = 2});
    const auto board = [&] { return match_row(group(), 1, 2, 1); };
    const auto imps = [&] { return std::pair(board().imps_h, board().imps_v); };

    send(2, 1, {"E", "4 S x", "=", "HJ"});
    EXPECT_EQ((QStringList{board().ns_ew_v, board().contract_v, board().lc_v}), (QStringList{"O", "4 P x", "CB"}));
    // Four spades doubled and just made, not vulnerable: 240 + 50 + 300 = 590, negative because
    // East plays it and the score is North-South's.
    EXPECT_EQ(board().resval_v, -590);

    send(1, 1, {.contract = "PASS"});
    // Passed out at home against -590 at the other table is a difference of 590, which is worth 11
    // IMPs.
    EXPECT_EQ(imps(), std::pair(11, 0));
    send(1, 1, {.remarks = "Not played"});
    EXPECT_EQ(std::pair(board().contract_h, imps()), std::pair(QString("NG"), std::pair(0, 0)));
    send(1, 1, {.remarks = "40%-60%"});
    EXPECT_EQ(imps(), std::pair(0, 3));
    send(1, 1, {"N", "4 S", "=", "", "Result erased"});
    EXPECT_EQ(std::pair(board().contract_h, imps()), std::pair(QString(), std::pair(0, 0)));

    // Each of the next four entries fails in its own way: the declarer, the denomination, a board
    // beyond the 2 of the match, and 10 + 10 tricks.
    const TeamScoreRow before = board();
    send(1, 1, {"X", "4 S", "="});
    send(1, 1, {"N", "4 Q", "="});
    send(1, 9, {"N", "4 S", "="});
    send(1, 1, {"N", "4 S", "+10"});
    // Board 9 is still unprocessed, so a further pass meets it again, yet the notices must stay at
    // four.
    intake->take_results({});
    EXPECT_EQ(board(), before);
    EXPECT_EQ(dialogs.top_notices.size(), 4);
    EXPECT_THAT(dialogs.top_notices.back(), HasText("Ergebnis nicht gültig: 4 S +10"));
    EXPECT_THAT(query("SELECT [Board] FROM [ReceivedData] WHERE [Processed] = 0"), ElementsAre("9"));
}

} // namespace
} // namespace kovelmar::test
