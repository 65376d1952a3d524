/*
 * Checks the way from table results to a ranking. The fixture ScoredField collects rows in
 * results, scoren writes the matchpoints or IMPs of both sides into their seats, and rank_field
 * adds those up for each contestant. Some tests call setp12 directly to look at the values of one
 * board. Others fill in mps by hand, so that rank_field is tested without scoren.
 */
#include "engine/scoring/board_scoring.h"
#include "engine/scoring/field_scoring.h"
#include "engine/scoring/ranking.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <limits>

namespace kovelmar {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::Pointwise;
using Values = std::vector<double>;

/// Pair n sits North-South at table n, against pair 100 + n.
class ScoredField : public ::testing::Test {
protected:
    void play(int board, const std::vector<int>& scores, int scoregrupp = standard_score_group)
    {
        // Numbering goes on from the rows the board already has, so a second call for the same
        // board adds new tables and new pairs instead of seating the first ones again.
        auto table = static_cast<int>(std::ranges::count(results, board, &TableResult::board));
        for (const int score : scores) {
            ++table;
            results.push_back({.board = board,
                               .resval_ns = score,
                               .resval_ew = -score,
                               .scoregrupp = scoregrupp,
                               .seats = {{Side::north_south, table}, {Side::east_west, 100 + table}}});
        }
    }

    void adjust(int board, const QString& north_south, const QString& east_west)
    {
        // The score of 0 is a placeholder; the remarks decide what such a row is worth.
        play(board, {0});
        results.back().seats[0].remark = north_south;
        results.back().seats[1].remark = east_west;
    }

    Values line(Side side, int board = 1) const
    {
        Values values;
        // Values come in the order in which the rows were added, which is table order within a
        // board.
        for (const TableResult& result : results)
            if (result.board == board)
                values.push_back(result.seats[static_cast<int>(side)].mps);
        return values;
    }

    Values north_south(int board = 1) const { return line(Side::north_south, board); }
    Values east_west(int board = 1) const { return line(Side::east_west, board); }

    static auto are(const Values& values) { return Pointwise(DoubleNear(1e-6), values); }

    std::vector<TableResult> results;
};

TEST_F(ScoredField, OneScoreGroupGetsItsScores)
{
    using enum Method;
    // In a complete group, 620 beats two scores and ties one: 2 + 2 + 1 = 5. With four of six
    // results Neuberg's formula turns 6 into (6 + 1) * 6 / 4 - 1 = 9.5. Under cross-IMPs, 620
    // gains 10 + 10 + 12 = 32. For Butler, one score is dropped at each end, the datum is 960 / 3
    // = 320, and 300 above it is 7 IMPs, which times 10 / 5 gives 14.
    const struct {
        const char* what;
        ScoringRules rules;
        int scoregrupp;
        std::vector<int> scores;
        Values north_south;
        Values east_west;
    } cases[] = {
        {"complete", {matchpoints, 4, 6}, 1, {620, -100, 170, 620}, {5, 0, 2, 5}, {1, 6, 4, 1}},
        {"Neuberg", {matchpoints, 6, 10}, 1, {620, 420, 170, 50}, {9.5, 6.5, 3.5, 0.5}, {0.5, 3.5, 6.5, 9.5}},
        {"all fouled", {matchpoints, 6, 10}, 2, {620, 420, 170, 50}, {9.5, 6.5, 3.5, 0.5}, {0.5, 3.5, 6.5, 9.5}},
        {"two, top 24", {matchpoints, 13, 24}, 2, {420, 170}, {15.6, 13.2}, {13.2, 15.6}},
        {"two equal, top 8", {matchpoints, 5, 8}, 1, {420, 420}, {4.8, 4.8}, {4.8, 4.8}},
        {"two, top 6", {matchpoints, 4, 6}, 1, {420, 170}, {4, 2}, {2, 4}},
        {"two, top 4", {matchpoints, 3, 4}, 2, {420, 170}, {3, 1}, {1, 3}},
        {"two fouled, top 2", {matchpoints, 2, 2}, 2, {420, 170}, {2, 0}, {0, 2}},
        {"two in a field of two", {matchpoints, 2, 8}, 1, {420, 170}, {6.5, 1.5}, {1.5, 6.5}},
        {"three, top 24", {matchpoints, 13, 24}, 3, {620, 420, 170}, {16.8, 14.4, 12}, {12, 14.4, 16.8}},
        {"three, top 10", {matchpoints, 6, 10}, 1, {620, 620, 170}, {6.5, 6.5, 5}, {5.5, 5.5, 7}},
        {"three, top 8", {matchpoints, 5, 8}, 1, {620, 170, 170}, {6, 3, 3}, {2, 5, 5}},
        {"three fouled in a field of three", {matchpoints, 3, 4}, 2, {620, 420, 170}, {4, 2, 0}, {0, 2, 4}},
        {"three fouled in a field of two", {matchpoints, 2, 2}, 2, {620, 420, 170}, {2, 1, 0}, {0, 1, 2}},
        {"lone, top 24", {matchpoints, 13, 24}, 2, {420}, {14.4}, {14.4}},
        {"lone, top 2", {matchpoints, 2, 2}, 1, {420}, {1.2}, {1.2}},
        {"cross-IMPs", {cross_imps, 4, 6}, 1, {620, 170, 170, -100}, {32, -3, -3, -26}, {-32, 3, 3, 26}},
        {"two under cross-IMPs", {cross_imps, 4, 6}, 2, {620, 170}, {20, -20}, {-20, 20}},
        {"lone under cross-IMPs", {cross_imps, 8, 14}, 1, {620}, {21}, {21}},
        {"Butler", {butler, 10, 18}, 1, {620, 620, 170, 170, -100}, {14, 14, -8, -8, -18}, {-14, -14, 8, 8, 18}},
        {"lone under Butler", {butler, 8, 14}, 1, {620}, {3}, {3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The cases share one fixture, and rows left over from the case before would join the same
        // board.
        results.clear();
        play(1, each.scores, each.scoregrupp);
        scoren(results, each.rules);
        EXPECT_THAT(north_south(), are(each.north_south));
        EXPECT_THAT(east_west(), are(each.east_west));
        // A lone score has nothing to be compared with, so it becomes an artificial one: 60
        // percent for both sides at matchpoints, with group 0 and the remark 60+.
        EXPECT_EQ(results[0].scoregrupp, each.scores.size() == 1 ? 0 : each.scoregrupp);
        EXPECT_EQ(results[0].seats[1].remark, each.scores.size() == 1 ? "60+" : "");
    }
}

TEST(BoardScoring, TheButlerDatumIsRoundedUnlessAskedOtherwise)
{
    // The mean is 113.3. Rounded to 110, it leaves 100 only 10 below, which is worth nothing;
    // against the exact mean 100 is 13.3 below and loses an IMP.
    const std::vector scores{100, 110, 130};
    EXPECT_THAT(setp12(scores, Method::butler, 3), ElementsAre(Pair(100, 0), Pair(110, 0), Pair(130, 1)));
    EXPECT_THAT(setp12(scores, Method::butler, 3, Datum::exact),
                ElementsAre(Pair(100, -1), Pair(110, 0), Pair(130, 1)));
}

TEST(BoardScoring, NoScoreIsTooLargeForTheImps)
{
    // Subtracting or adding such scores in int would overflow. The result must still be the top of
    // the scale, 24 for each comparison, so 3 * 24 = 72 against three other scores.
    constexpr int largest = std::numeric_limits<int>::max();
    EXPECT_EQ(setp12(std::vector{largest, 430, 420, 400}, Method::cross_imps, 4).at(largest), 72);
    EXPECT_EQ(setp12(std::vector{-largest, 430, 420, 400}, Method::cross_imps, 4).at(-largest), -72);
    EXPECT_EQ(setp12(std::vector{largest, -largest, -largest}, Method::butler, 3).at(largest), 24);
    EXPECT_EQ(setp12(std::vector{-largest, largest, largest}, Method::butler, 3).at(-largest), -24);
}

TEST(BoardScoring, TheButlerDatumDropsTheNearestWholeSeventhAtEachEnd)
{
    // Zeros and a few far higher scores: the datum is 0, and a zero earns nothing, exactly when all of these are
    // dropped.
    const struct {
        // Ten results give 10 / 7 = 1.43, so one is dropped at each end; eleven give 1.57, so two
        // are. Three results give 0.43 and lose none.
        int results;
        int high_scores;
        bool all_high_dropped;
    } cases[] = {{3, 1, false},  {4, 1, true},  {7, 1, true},   {10, 1, true},
                 {10, 2, false}, {11, 2, true}, {17, 3, false}, {18, 3, true}};
    for (const auto& [results, high_scores, all_high_dropped] : cases) {
        // One high score left in is enough: with 17 results two go at each end, and a single 2000
        // among the remaining 13 lifts the datum to about 154.
        std::vector scores(results - high_scores, 0);
        scores.insert(scores.end(), high_scores, 2000);
        const std::map<int, double> values = setp12(scores, Method::butler, results);
        EXPECT_EQ(values.at(0) == 0, all_high_dropped) << results << " results, " << high_scores << " high";
    }
}

TEST_F(ScoredField, ASplitScoreRanksEachLineByItsOwnScores)
{
    play(1, {620, 420, 170, 50});
    // East-West now hold -620, -420, -170 and -800, so the last pair is at the bottom of its own
    // line as well, and the two sides of a row no longer add up to the top.
    results[3].resval_ew = -800;
    scoren(results, {Method::matchpoints, 4, 6});
    EXPECT_THAT(north_south(), are({6, 4, 2, 0}));
    EXPECT_THAT(east_west(), are({2, 4, 6, 0}));
}

TEST_F(ScoredField, RowsKeptOutOfTheComparisonBeatNobody)
{
    play(1, {620, 420, 170, 50, 2000, 1000});
    // The rows with 2000 and 1000 would head the board if they counted. The other four must score
    // as if they were alone, and the two excluded rows get 0.
    results[4].falsch = true;
    results[5].has_opponents = false;
    scoren(results, {Method::matchpoints, 4, 6});
    EXPECT_THAT(north_south(), are({6, 4, 2, 0, 0, 0}));
}

TEST_F(ScoredField, ArtificialScoresLookAtTheAverage)
{
    // Board 1 gives the North-South pairs averages of 100, 80, 60, 40, 20 and 0 percent, and
    // East-West the reverse. Board 2 then seats the first five of each line again.
    play(1, {600, 500, 400, 300, 200, 100});
    for (const auto& [north, east] :
         {std::pair{"+", "-"}, {"40-", "60+"}, {"55+", "50"}, {"55+", "="}, {"52,5", "40-"}})
        adjust(2, north, east);
    scoren(results, {Method::matchpoints, 6, 10});
    // A plus sign takes the better of the stated percentage and the pair's own average, a minus
    // sign the worse. Pair 1 gets 100 percent instead of 60, and pair 3 gets 60 instead of 55. A
    // bare number such as 52,5 stands as it is, and = gives the average itself.
    EXPECT_THAT(north_south(2), are({10, 4, 6, 5.5, 5.25}));
    EXPECT_THAT(east_west(2), are({0, 6, 5, 6, 4}));
    // The short forms + and - are written back in full, so the second scoring below starts from
    // 60+ and 40-.
    EXPECT_EQ(results[6].seats[0].remark + results[6].seats[1].remark, "60+40-");
    EXPECT_EQ(results[6].scoregrupp, artificial_score_group);

    scoren(results, {Method::cross_imps, 6, 10});
    // Under IMPs 60+ and 40- are worth 15 either way and = repeats the pair's own average, here
    // its one result on board 1. The other percentages give 0.
    EXPECT_THAT(north_south(2), are({15, -15, 0, 0, 0}));
    EXPECT_THAT(east_west(2), are({-15, 15, 0, east_west(1)[3], -15}));
}

TEST_F(ScoredField, TotalsEqualToOneDecimalTieInTheOrderOfTheirNames)
{
    // Pair 1 totals 16.24 on three boards, which rounds to 16.2, or 5.4 a board. Pair 2 has 8.36
    // less the 3 in its fourth field, 5.36, which also rounds to 5.4. Both reach 45 percent of 12
    // and share place 1, so the next place is 3.
    play(1, {0, 0, 0});
    results[0].seats[0].mps = 5.44;
    results[1].seats[0].mps = 8.36;
    results[2].seats[0].mps = 5.34;
    // Three times 5.4 over three boards is not 5.4 in binary fractions.
    for (const int board : {2, 3}) {
        play(board, {0});
        results.back().seats[0].mps = 5.4;
    }
    const std::vector<Contestant> field{{1, 1, "Zander"}, {1, 2, "Ärmel", 3}, {1, 3, "Abel"}, {1, 101, "Ost", 1}};
    // Contestant 101 sits East-West and drops out of a ranking limited to the North-South line.
    const auto ranking = rank_field(results, field, {.only_line = Side::north_south, .maxmps = 12});

    ASSERT_EQ(ranking.size(), 3U);
    const auto line = [](const RankedContestant& line) {
        return std::tuple(line.contestant, line.platz, line.prozent);
    };
    EXPECT_EQ(line(ranking[0]), std::tuple(1U, 1, 45.0));
    EXPECT_EQ(line(ranking[1]), std::tuple(0U, 1, 45.0));
    EXPECT_EQ(line(ranking[2]), std::tuple(2U, 3, 44.2));
}

TEST_F(ScoredField, ATotalIsTakenToFiveDecimalsBeforeItIsRankedToOne)
{
    // Scores are kept to seven decimals, and three thirds of 130.45 add up to 130.4499999.
    for (const int board : {1, 2, 3}) {
        play(board, {0});
        results.back().seats[0].mps = 43.4833333;
    }
    const auto ranking =
        rank_field(results, std::vector<Contestant>{{1, 1, "Adler"}}, {.only_line = Side::north_south, .maxmps = 60});
    ASSERT_EQ(ranking.size(), 1U);
    // From 130.45 the total rounds to 130.5, and 130.5 of 180 is 72.5 percent. Straight from
    // 130.4499999 it would round to 130.4 and give 72.4.
    EXPECT_EQ(std::pair(ranking[0].punkte, ranking[0].prozent), std::pair(130.45, 72.5));
}

TEST_F(ScoredField, APlayerOfAnIndividualGetsMissedRoundsAtHisOwnRate)
{
    for (const int board : {1, 2, 3, 4})
        play(board, board <= 2 ? std::vector{0, 0} : std::vector{0});
    // Player 1 gets 2 on each of four boards, player 2 gets 3 on each of two. With two boards a
    // round, player 2 has missed one round.
    for (TableResult& result : results)
        result.seats[0].mps = result.seats[0].entrant == 1 ? 2 : 3;
    const std::vector<Contestant> field{{1, 1, "A"}, {1, 2, "B"}};
    const auto ranking = rank_field(results, field, {.form = Form::individual, .maxmps = 4, .bpr = 2});

    EXPECT_EQ(ranking[0].contestant, 1U);
    // The missed round is filled in at 3 a board: 6 + 6 = 12 of 16, or 75 percent on four boards.
    // Just one round counts as played, and the player passes the 8 points of the one who played
    // throughout.
    EXPECT_EQ(std::tuple(ranking[0].punkte, ranking[0].prozlang, ranking[0].zahl, ranking[0].runden),
              std::tuple(12.0, 75.0, 4, 1));
    EXPECT_EQ(ranking[1].punkte, 8);
}

} // namespace
} // namespace kovelmar
