/*
 * Keys results into team matches, checks the IMPs, messages and rounds that follow, then checks
 * how team rounds are paired and announced. The keying tests share a fixture with a fresh match of
 * two teams over three boards, and read its rows back after each step. Data runs from a typed
 * contract or score into a board's row and on into row 0, which holds the match totals. The
 * pairing tests build their own clubs and drive TeamRounds or fill_paarnames instead.
 */
#include "devices/bridgemate/link.h"
#include "play/teams/pairing.h"
#include "play/teams/team_entry.h"
#include "play/teams/team_rounds.h"
#include "support/matchers.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "tournament/session.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_results.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using namespace play;
using enum Half;
using testing::ElementsAre;

class TeamKeying : public testing::Test, public TestClub {
protected:
    // Reads the row anew at each call, so that a step sees what the one before it stored. Number 0
    // is the row of the whole match, whose IMPs are the totals.
    TeamScoreRow board(int number) { return match_row(group, 1, 2, number); }
    std::pair<int, int> imps(int number) { return {board(number).imps_h, board(number).imps_v}; }

    // The contract goes in first, and the declarer and result are entered against rows reread
    // after it. PASS and NG come with empty strings for both, which must be accepted too.
    void key(int number, Half half, const QString& contract, const QString& declarer, const QString& result)
    {
        EXPECT_TRUE(entry.key_contract(board(number), half, contract));
        EXPECT_TRUE(entry.key_declarer(board(number), half, declarer));
        EXPECT_TRUE(entry.key_result(board(number), half, result));
    }

    // The order of these members matters: group refers into the tournament, and entry is built
    // from group. The club belongs to a base class, so it exists before them.
    std::unique_ptr<Tournament> tournament = start_teams(club(), {.teams = 2, .runden = 1, .bpr = 3});
    Group& group = tournament->first_group();
    TeamEntry entry{group};
};

TEST_F(TeamKeying, TheLastContractScoresTheMatchEvenIfItIsWorthNothing)
{
    key(1, home, "4P", "S", "+1");
    key(1, visiting, "PASS", "", "");
    key(2, home, "3SA", "N", "=");
    // East-West are vulnerable on board 3, so 4 spades made costs 790 doubled and 620 undoubled.
    // The difference of 170 gives the visitors 5 IMPs.
    key(3, home, "4 px", "E", "=");
    key(3, visiting, "4P", "O", "=");
    EXPECT_EQ(board(3).contract_h + board(3).ns_ew_h, "4 P XO");
    EXPECT_EQ(std::pair(board(3).resval_h, board(3).resval_v), std::pair(-790, -620));
    EXPECT_EQ(board(0).spielp_h, 0);

    // Against nothing, the 600 of the home team would be worth 12 IMPs. NG makes the board 0 to 0
    // instead, which leaves 10 IMPs from board 1 (450 against 0) and 5 from board 3.
    key(2, visiting, "NG", "", "");
    EXPECT_EQ(imps(2), std::pair(0, 0));
    EXPECT_EQ(imps(0), std::pair(10, 5));
}

TEST_F(TeamKeying, EnglishLettersAreTranslatedOnceAndNonsenseIsRefused)
{
    club().change_basics([](BasicsRow& basics) { basics.language = "EN"; });
    // H is stored as C, the German letter for hearts. That C must not be translated again, since
    // in English it would mean clubs.
    key(1, home, "4H", "N", "=");
    EXPECT_EQ(std::pair(board(1).contract_h, board(1).resval_h), std::pair(QString("4 C"), 420));

    const TeamScoreRow before = board(1);
    EXPECT_FALSE(entry.key_contract(before, home, "4 K"));
    EXPECT_FALSE(entry.key_declarer(before, home, "X"));
    EXPECT_FALSE(entry.key_result(before, home, "x"));
    EXPECT_THAT(dialogs.notices, ElementsAre(HasText("Falsche Sprache?"), HasText("Nur N,S,O,W"), HasText("Ergebnis")));
    EXPECT_EQ(board(1), before);
}

TEST_F(TeamKeying, TypedTotalsSpareKeyedContractsAndStandUntilABoardChanges)
{
    key(1, home, "4P", "S", "=");
    entry.key_imps(board(0), home, 23);
    entry.key_imps(board(0), visiting, 13);
    EXPECT_EQ(board(1).contract_h + board(1).contract_v, "4 Pok");

    // A new TeamEntry knows nothing of the typing, so the totals have to survive a rescore by what
    // the rows hold.
    TeamEntry(group).rescore(team_rows(group));
    EXPECT_EQ(imps(0), std::pair(23, 13));

    // A changed board ends the typed totals: 420 against 450 is 30 points, 1 IMP to the visitors.
    entry.key_score(board(1), visiting, 450);
    EXPECT_EQ(imps(0), std::pair(0, 1));
}

TEST_F(TeamKeying, AHalfEmptiedAfterItsMatchWasScoredLeavesItOpenUntilItIsKeyedAgain)
{
    // A way to bring the visitors' half of board 1 to 150 and to empty it again. The ways run one
    // after another on the same match, so the one that switches kvsmart on has to stand last.
    struct Way {
        const char* name;
        std::function<void()> key_visitors;
        std::function<void()> empty_visitors;
        // Counted against nothing, the 420 on board 1 is worth 9 IMPs, which with the 12 of board
        // 2 makes 21. Where the half is open, board 1 drops out and 12 remain.
        std::pair<int, int> imps_without_them;
    };
    int outdated = 0;
    entry.ranking_outdated = [&] { ++outdated; };
    // A score against nothing counts at once, as it does while the director types the first half of a board; but where
    // the devices are to send the half, one that the director takes back waits for them, as if they had taken it.
    for (const Way& way : {Way{"score",
                               [&] { entry.key_score(board(1), visiting, 150); },
                               [&] { entry.key_score(board(1), visiting, 0); },
                               {21, 0}},
                           Way{"contract",
                               [&] { key(1, visiting, "1SA", "N", "+2"); },
                               [&] { EXPECT_TRUE(entry.key_contract(board(1), visiting, "")); },
                               {12, 0}},
                           Way{"score where the devices sent none",
                               [&] {
                                   club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
                                   // The way before this one left a contract in the half; it is
                                   // cleared so that 150 goes in as a bare score.
                                   EXPECT_TRUE(entry.key_contract(board(1), visiting, ""));
                                   entry.key_score(board(1), visiting, 150);
                               },
                               [&] { entry.key_score(board(1), visiting, 0); },
                               {12, 0}}}) {
        // The home team wins board 1 by 7 IMPs and board 2 by 12; board 3 is halved.
        key(1, home, "4P", "S", "=");
        way.key_visitors();
        key(2, home, "3SA", "N", "=");
        key(2, visiting, "3SA", "N", "-1");
        key(3, home, "2P", "N", "=");
        key(3, visiting, "2P", "N", "=");
        ASSERT_EQ(board(0).contract_h + board(0).contract_v, "okok") << way.name;
        ASSERT_EQ(imps(0), std::pair(19, 0)) << way.name;

        // Keying the boards may have called the hook already, so the count restarts to cover the
        // emptying alone.
        outdated = 0;
        way.empty_visitors();
        EXPECT_EQ(board(0).contract_h + '|' + board(0).contract_v, "ok|") << way.name;
        EXPECT_EQ(imps(0), way.imps_without_them) << way.name;
        EXPECT_EQ(getaktround(group), 1) << way.name;
        EXPECT_GT(outdated, 0) << way.name;

        way.key_visitors();
        EXPECT_EQ(board(0).contract_h + board(0).contract_v, "okok") << way.name;
        EXPECT_EQ(imps(0), std::pair(19, 0)) << way.name;
    }
}

// A score typed into the first half of a board counts against nothing at once while the director types both halves;
// where the devices are to send the other half, it counts nothing until they have.
TEST_F(TeamKeying, AScoreTypedBesideAHalfThatTheDevicesOweCountsNothing)
{
    for (const bool devices : {false, true}) {
        club().change_basics([&](BasicsRow& basics) { basics.kvsmart = devices; });
        // Both halves return to 0, or the second pass would begin with the 420 and 150 of the
        // first.
        entry.key_score(board(1), home, 0);
        entry.key_score(board(1), visiting, 0);

        entry.key_score(board(1), home, 420);
        EXPECT_EQ(imps(1), devices ? std::pair(0, 0) : std::pair(9, 0)) << devices;
        entry.key_score(board(1), visiting, 150);
        EXPECT_EQ(imps(1), std::pair(7, 0)) << devices;
    }
}

TEST_F(TeamKeying, AnIllegalScoreIsReportedAndKept)
{
    // The message does not refuse the score. 317 lies above 310, the top of the 7 IMP step, so it
    // counts 8.
    entry.key_score(board(1), home, 317);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("317 ist kein gültiger Score in dieser Gefahrenlage."));
    EXPECT_EQ(imps(1), std::pair(8, 0));
}

TEST(TeamPairing, ASwissThatCannotBePairedStaysInItsRound)
{
    TestClub club;
    // Two teams have a single possible match, and round 1 uses it up.
    const auto tournament = start_teams(club.club(), {2, "Schweizer", 2});
    play_match(tournament->first_group(), 1, 2, 23, 13);
    bridgemate::Link link(club.club());
    TeamRounds rounds(tournament->first_group(), link);

    EXPECT_FALSE(rounds.close_round(1));
    EXPECT_THAT(club.dialogs.take_messages(), ElementsAre(HasText("keine mögliche Paarung")));
    EXPECT_EQ(rounds.current_round(), 1);
}

// After a break a Swiss makes the round that was due, as it does during play, while a match of an earlier round waits
// for a half that a phone took back.
TEST(TeamPairing, ASwissWhoseRoundIsCompleteGoesOnAfterABreakWhileAnEarlierMatchWaits)
{
    TestClub club;
    club.club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    const auto tournament = start_teams(club.club(), {8, "Schweizer", 3});
    Group& group = tournament->first_group();
    bridgemate::Link link(club.club());
    TeamRounds during_play(group, link);
    play_all_matches(group);
    ASSERT_TRUE(during_play.after_results(1));

    const TeamScoreRow waiting = team_group(group).summaries().front();
    const TeamScoreRow board = match_row(group, waiting.home_ns, waiting.visit_ns, 1);
    complete_team_board(group,
                        group.session().team_all().change(board,
                                                          [](TeamScoreRow& row) {
                                                              row.contract_v.clear();
                                                              row.resval_v = 0;
                                                          }),
                        1);
    ASSERT_EQ(getaktround(group), 1);
    for (const TeamScoreRow& match : team_group(group).summaries()) {
        if (match.runde == 2)
            play_match(group, match.home_ns, match.visit_ns, 3, 1);
    }

    // A second TeamRounds stands for the program after the break: it has to find out from the
    // group, not from during_play, that round 2 is complete and round 3 is due.
    TeamRounds after_break(group, link);
    after_break.catch_up();
    EXPECT_EQ(last_paired_round(group), 3);
    EXPECT_EQ(after_break.round_in_play(), 3);
    EXPECT_EQ(after_break.current_round(), 3);
}

TEST(TeamPairing, TellsWhereToShuffleAndWhereToGo)
{
    struct Case {
        TeamPlan plan;
        int round;
        QString mischen;
        Shuffling shuffling;
    };
    using enum Shuffling;
    TestClub club;
    for (const Case& c :
         std::vector<Case>{{{7, "Schweizer", 4}, 1, "Mischen an allen Tischen", usual},
                           {{7, "Schweizer", 4}, 2, "Nicht mischen an den Tischen: 3,4,5", forbidden},
                           {{4, "RR parallel", 3}, 2, "Mischen an allen Tischen. Boardaustausch: Alle", usual},
                           {{5, "RR AWLM Std.", 4}, 2, "Nicht mischen an allen Tischen!", forbidden},
                           {{7, "RR AWLM Erw.", 6}, 5, "Mischen an allen Tischen fakultativ", optional}}) {
        // The tournament is a temporary that ends with this statement, so the pairing is held by
        // value.
        const Pairing pairing = fill_paarnames(start_teams(club.club(), c.plan)->first_group(), c.round);
        EXPECT_EQ(pairing.mischen, c.mischen);
        EXPECT_EQ(pairing.shuffling, c.shuffling);
        EXPECT_EQ(pairing.owpaare.isEmpty(), !c.plan.movement.startsWith("RR AWLM"));
    }

    // Team 1's East-West pair visits each of the other four tables.
    const auto five = start_teams(club.club(), {5, "RR AWLM Std.", 4});
    QStringList ways;
    // Around five tables, four down is the same as one up, so the four visits lie 1 or 2 tables
    // away in either direction. Which round brings which is left open.
    for (int round = 1; round <= 4; ++round)
        ways << fill_paarnames(five->first_group(), round).owpaare.section("Team-Tisch ", 1);
    EXPECT_THAT(ways, testing::UnorderedElementsAre("1 Tisch abwärts.", "2 Tische abwärts.", "1 Tisch aufwärts.",
                                                    "2 Tische aufwärts."));
}

} // namespace
} // namespace kovelmar::test
