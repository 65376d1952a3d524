/*
 * Checks what startscoren makes of a played group: matchpoints in the result rows, a ranking that
 * is returned and stored, club points for each player and penalties valued in points. The fixture
 * starts a tournament and fills in scores, either the default ones or one flat score that gives
 * each pair half the top on each board, so that expected totals can be worked out by hand. Scoring
 * writes to tables that outlive a run, so several tests score again, or score another group, and
 * check what was replaced and what was left alone.
 */
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "core/tables/strafscore.h"
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/structure.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ScoringAGroup : public ::testing::Test, public TestClub {
protected:
    Group& started(const GroupPlan& plan = {})
    {
        tournament = start_tournament(club(), plan);
        return tournament->first_group();
    }

    Group& played(const GroupPlan& plan = {})
    {
        play_all_boards(started(plan));
        return tournament->first_group();
    }

    /// Every table makes the same score, so every entrant has exactly 50 %.
    static Group& drawn(Group& group)
    {
        // With equal scores the points are the number of boards times half the top. The default
        // plan has 10 boards and a top of 4, which gives 10 * 2 = 20.
        play_all_boards(group, [](const ResultRow&) { return 110; });
        return group;
    }

    std::vector<ClubpunkteRow> records_of(int dbv_nr)
    {
        return data().clubpunkte().select([&](const ClubpunkteRow& row) { return row.dbv_nr == dbv_nr; });
    }

    std::unique_ptr<Tournament> tournament;
    // Seven tables give a top of 2 * (7 - 1) = 12, and seven rounds of two boards give 14 boards.
    // The North-South pairs are numbered below 100, the East-West pairs above.
    const GroupPlan mitchell{.entrants = 14, .movement = "Mitchell", .runden = 7};
};

TEST_F(ScoringAGroup, StoresScoresRankingAndClubPoints)
{
    {
        Group& group = played();
        // A wrong count that scoring has to replace with the 12 players of the six pairs.
        group.change([](TurnierRow& row) { row.teilnehmer = 99; });
        // Points from another tournament, which must stay and be added to the new ones: 100 + 7 =
        // 107 on 2 days.
        data().clubpunkte().append({.turnier_id = 77, .dbv_nr = member_number(1), .cps = 100});
        // Totals with no record behind them, which must drop to zero.
        tournament->spieler().append({.name = "Gast, Gerd", .dbv_nr = 5, .cps = 9, .tage = 9});
        startscoren(group);
        // The second run must replace the records of the first; otherwise the winner would have
        // two of them and too high a total.
        startscoren(group);
    }
    // The tournament is closed and opened again, so the checks below see what was stored and not
    // what was left in memory. The block above ends the use of the old group reference before
    // this.
    tournament.reset();
    ASSERT_TRUE(start());
    tournament = Tournament::open(club(), 1);
    const Group& group = tournament->first_group();

    EXPECT_EQ(std::pair(group.row().teilnehmer, group.row().maxmps), std::pair(12, 4));
    for (const ResultRow& row : group.session().results().rows())
        EXPECT_EQ(row.mps_ns + row.mps_ew, 4);
    const auto ranking = stored_ranking(group).value();
    ASSERT_EQ(ranking.size(), 6U);
    const ErgebnisRow& winner = ranking.front();
    EXPECT_EQ(winner.paar, "ErsterA1, Emil - ZweiteA1, Zita");
    EXPECT_EQ(std::tuple(winner.platz, winner.paarnr, winner.zahl, winner.runden, winner.cps),
              std::tuple(1, 1, 10, 5, 7));
    // Ten boards on a top of 4 allow 40 points at most.
    EXPECT_DOUBLE_EQ(winner.prozent, winner.punkte / 40 * 100);

    // This is the winner's second player, so the record must name the first one as partner.
    const std::vector<ClubpunkteRow> records = records_of(member_number(1) + 1);
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(std::tuple(records[0].cps, records[0].platz, records[0].prozent, records[0].partner_nr, records[0].datum),
              std::tuple(7, 1, winner.prozent, member_number(1), group.row().datum));
    const auto totals = [&](int dbv_nr) {
        const SpielerRow player =
            tournament->spieler().find([&](const SpielerRow& row) { return row.dbv_nr == dbv_nr; }).value();
        return std::pair(player.cps, player.tage);
    };
    EXPECT_EQ(totals(member_number(1)), std::pair(107, 2));
    EXPECT_EQ(totals(5), std::pair(0, 0));
}

TEST_F(ScoringAGroup, NeedsTwoTablesAndSomethingToCompare)
{
    Group& group = played();
    // Score group 0 takes these rows out of the comparison. Only table 1 is left, so no board has
    // a second score to compare with.
    group.session().results().change_where([](const ResultRow& row) { return row.table > 1; },
                                           [](ResultRow& row) { row.scoregrupp = 0; });
    EXPECT_FALSE(startscoren(group));
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre("Die Boards wurden alle höchstens einmal gespielt. Es kann nichts verglichen werden."));

    // Two pairs fill a single table, and such a field is turned down without a message.
    group.session().teilnehm().blank_where([](const TeilnehmRow& row) { return row.p_nummer > 2; });
    EXPECT_FALSE(startscoren(group));
    EXPECT_THAT(dialogs.take_messages(), IsEmpty());
}

TEST_F(ScoringAGroup, ImpsShowNoPercentageButRecordOne)
{
    Group& group = played({.method = Method::cross_imps});
    // The ranking shows -1 in place of a percentage, yet the club record still holds a real one.
    EXPECT_THAT(startscoren(group).value(), Each(Field(&ErgebnisRow::prozent, -1)));
    EXPECT_GT(records_of(member_number(1)).at(0).prozent, 0);
}

TEST_F(ScoringAGroup, EachLineOfAMitchellKeepsItsRecordsButAFormerEntrantLosesHis)
{
    Group& group = played(mitchell);
    EXPECT_THAT(startscoren(group, Side::east_west).value(), Each(Field(&ErgebnisRow::paarnr, ::testing::Gt(100))));
    EXPECT_THAT(startscoren(group).value(), SizeIs(7));
    // Pair 1 gets another first player. The next run must drop the record of the former one and
    // name 4711 as partner in the record of the second.
    group.session().teilnehm().change(1, [](TeilnehmRow& row) { row.dbv_nr_s1 = 4711; });
    startscoren(group);

    // 14 pairs of two players. The runs that ranked North-South have kept the East-West records.
    EXPECT_THAT(data().clubpunkte().rows(), SizeIs(28));
    EXPECT_THAT(records_of(member_number(1)), IsEmpty());
    EXPECT_THAT(records_of(member_number(1) + 1), ElementsAre(Field(&ClubpunkteRow::partner_nr, 4711)));
    EXPECT_THAT(records_of(member_number(101)), SizeIs(1));

    // With a scramble the two lines become one field of 14; without it the ranking is back to the
    // 7 pairs of one line.
    group.change([](TurnierRow& row) { row.scram_nach = 6; });
    EXPECT_THAT(startscoren(group).value(), SizeIs(14));
    group.change([](TurnierRow& row) { row.scram_nach = scramble_not_set; });
    EXPECT_THAT(startscoren(group).value(), SizeIs(7)) << "a field too small to be given a scramble has none";
}

TEST_F(ScoringAGroup, AMitchellWithTwoWinnersStoresBothLinesWhicheverItShows)
{
    Group& group = played(mitchell);
    for (const Side line : {Side::east_west, Side::north_south}) {
        const std::vector<ErgebnisRow> shown = startscoren(group, line).value();
        const std::vector<ErgebnisRow> stored = stored_ranking(group).value();
        ASSERT_THAT(stored, SizeIs(14));
        // The stored ranking holds North-South first and East-West after it, whichever line was
        // asked for, and each has its own first place.
        const std::vector north_south(stored.begin(), stored.begin() + 7);
        const std::vector east_west(stored.begin() + 7, stored.end());
        const auto places = [](const std::vector<ErgebnisRow>& ranking) {
            std::vector<std::tuple<int, int, int>> places;
            for (const ErgebnisRow& each : ranking)
                places.emplace_back(each.paarnr, each.platz, each.cps);
            return places;
        };
        EXPECT_EQ(places(shown), places(line == Side::north_south ? north_south : east_west));
        EXPECT_THAT(north_south, Each(Field(&ErgebnisRow::paarnr, ::testing::Lt(100))));
        EXPECT_THAT(east_west, Each(Field(&ErgebnisRow::paarnr, ::testing::Gt(100))));
        EXPECT_EQ(std::pair(north_south.front().platz, east_west.front().platz), std::pair(1, 1));
        EXPECT_GT(east_west.front().cps, 0);
    }
}

TEST_F(ScoringAGroup, ALaterSessionIsScoredOnTheHigherTop)
{
    Group& first = played(mitchell);
    startscoren(first);
    Group& second = drawn(start_group(*tournament, 2, "A"));
    // The second session has three tables, which alone would give a top of 4 and 20 points. It
    // takes over the 12 of the first session, so a pair has 10 * 6 = 60.
    EXPECT_THAT(startscoren(second).value(), Each(Field(&ErgebnisRow::punkte, 60)));
    EXPECT_EQ(second.row().maxmps, 12);
}

// Group B is made from group A's row after A was scored on a top of 6, and the second session from both rows before B
// is scored: the top that B's row of the second session took along is no top of group B, so B's three tables are
// still scored, and its penalty valued, on 4.
TEST_F(ScoringAGroup, AGroupIsScoredOnNoTopThatItsRowsOnlyCopied)
{
    Group& a = drawn(started({.entrants = 8, .runden = 7}));
    // Four tables give a top of 6, so 14 boards at 3 points each make 42. This run has to come
    // before the group is added, so that B's row starts with a top that is not its own.
    ASSERT_EQ(startscoren(a).value().front().punkte, 14 * 3);
    start_added_group(add_group(a), {.entrants = 6, .runden = 5});
    add_session(*tournament);
    Group& b = drawn(*tournament->first_session().group(2));
    // Half of a top of 4 takes off 2 points; on the copied top of 6 it would be 3.
    tournament->strafscore().append({.turnierid = b.turnierid(), .gruppe = "B", .p_nummer = 3, .prozent = 50});
    const std::vector<ErgebnisRow> ranking = startscoren(b).value();
    EXPECT_EQ(b.row().maxmps, 4);
    EXPECT_EQ(ranking.back().paarnr, 3);
    EXPECT_EQ(ranking.back().punkte, 10 * 2 - 2);
    EXPECT_EQ(ranking.front().punkte, 10 * 2);
}

TEST_F(ScoringAGroup, EachRunValuesThePenaltiesOfItsFieldOnItsOwnTop)
{
    Group& first = drawn(started());
    // One entered before the first run, one on a top that the group no longer has.
    tournament->strafscore().append({.turnierid = 1, .gruppe = "A", .p_nummer = 2, .prozent = 25});
    tournament->strafscore().append({.turnierid = 1, .gruppe = "A", .p_nummer = 2, .prozent = 10, .mps = 2});
    const auto points = [this] {
        std::vector<double> points;
        for (const StrafscoreRow& penalty : tournament->strafscore().rows())
            points.push_back(penalty.mps);
        return points;
    };
    const ErgebnisRow last = startscoren(first).value().back();
    // On a top of 4 the penalties are worth 25 % = 1 and 10 % = 0.4, in place of the 2 entered.
    // Pair 2 is left with 20 - 1.4 = 18.6.
    EXPECT_EQ(std::tuple(last.paarnr, last.platz, last.punkte), std::tuple(2, 6, 18.6));
    EXPECT_THAT(points(), ElementsAre(1, 0.4));

    // The second session's run leaves the first session's penalties alone, until that is scored on the higher top.
    Group& second = drawn(start_group(*tournament, 2, "A", mitchell));
    tournament->strafscore().append({.turnierid = second.turnierid(), .gruppe = "A", .p_nummer = 101, .prozent = 25});
    EXPECT_EQ(startscoren(second, Side::east_west).value().back().punkte, 14 * 6 - 3);
    EXPECT_THAT(points(), ElementsAre(1, 0.4, 3));
    // Scoring the first session again uses the top of 12 that the second one brought, so its
    // penalties triple to 3 and 1.2.
    startscoren(first);
    EXPECT_THAT(points(), ElementsAre(3, 1.2, 3));
}

TEST_F(ScoringAGroup, SharedBoardsMakeOneFieldOfTheSession)
{
    drawn(started({.dbl_boards = true}));
    Group& a = drawn(start_group(*tournament, 2, "A", {.dbl_boards = true}));
    Group& b = drawn(start_group(*tournament, 2, "B", {.dbl_boards = true}));
    // This penalty belongs to the first session and must not touch pair 1 of the second.
    tournament->strafscore().append({.turnierid = 1, .gruppe = "A", .p_nummer = 1, .prozent = 90});
    tournament->strafscore().append({.turnierid = b.row().id, .gruppe = "B", .p_nummer = 4, .prozent = 30});

    for (Group* group : {&b, &a}) {
        const std::vector<ErgebnisRow> ranking = startscoren(*group).value();
        ASSERT_THAT(ranking, SizeIs(12));
        // The six tables of both groups give a top of 10, so a pair has 10 * 5 = 50. The 30 %
        // penalty costs pair 4 of group B 3 points, which leaves 47.
        EXPECT_EQ(std::tuple(ranking.back().gruppe, ranking.back().paarnr, ranking.back().platz, ranking.back().punkte),
                  std::tuple(QString("B"), 4, 12, 47.0));
        // Scoring either group books all 12 pairs under group A's row, so the second pass replaces
        // the 24 records instead of doubling them.
        EXPECT_THAT(data().clubpunkte().rows(), SizeIs(24));
        EXPECT_THAT(data().clubpunkte().rows(), Each(Field(&ClubpunkteRow::turnier_id, a.row().id)));
        // The eleven pairs without a penalty tie, and share what six tables pay: (16 + 12 + 9 + 7 + 5) / 11, rounded
        // up.
        EXPECT_EQ(std::tuple(ranking.front().cps, ranking[10].cps, ranking.back().cps), std::tuple(5, 5, 0));
    }
}

TEST_F(ScoringAGroup, AnIndividualRanksEachSeatForItself)
{
    Group& group = drawn(started({.form = Form::individual, .entrants = 12, .movement = "IA", .runden = 11}));
    // South alone gets "+" on this board, which counts as 60 %: 2.4 of 4 points instead of 2. Over
    // 22 boards that makes 44.4 against 44 for the other eleven, who share place 2.
    const ResultRow adjusted = group.session().results().change(1, [](ResultRow& row) {
        row.rem_ns = row.rem_ew = row.rem_w = "50";
        row.rem_s = "+";
    });
    const std::vector<ErgebnisRow> ranking = startscoren(group).value();

    ASSERT_THAT(ranking, SizeIs(12));
    EXPECT_EQ(ranking[0].paar, QString("ErsterA%1, Emil").arg(adjusted.s));
    EXPECT_EQ(std::tuple(ranking[0].punkte, ranking[0].cps, ranking[1].platz, ranking[11].platz),
              std::tuple(44.4, 10, 2, 2));
    // Scoring also writes the percentage it worked out back into the mark.
    EXPECT_EQ(group.session().results().get(1).rem_s, "60+");
}

} // namespace
} // namespace kovelmar::test
