/*
 * Checks how stored tournament results turn into player ratings and rating lists. A test fills the
 * tables of a test club with players, a tournament and its result rows, runs rebuild_ratings for
 * the group Standard and then reads back two places: the player's row, which holds the new rating,
 * and the club point record per player and tournament. The tables are the only link between the
 * steps, so they must be filled before the rebuild. The last test skips the rebuild and asks
 * rating_list directly.
 */
#include "core/player_groups.h"
#include "core/tables/ergebnis.h"
#include "core/tables/teammove.h"
#include "support/test_club.h"
#include "tournament/tournament.h"
#include "tournament/year/ratings.h"

namespace kovelmar::test {
namespace {

class Ratings : public testing::Test, protected TestClub {
protected:
    Ratings()
    {
        // Tournaments without a ranking count among the five, and are passed over.
        for (int id = 101; id <= 104; ++id)
            add_tournament(id, Form::pairs);
    }

    // With days_ago left at 0 the tournament is dated today by the test clock, so its age does not
    // depend on the day the tests run.
    void add_tournament(int id, Form form, int days_ago = 0)
    {
        data().turnier().append({.id = id,
                                 .gruppe = "A",
                                 .t_form = form,
                                 .datum = clock.today().addDays(-days_ago),
                                 .spielertab = "Standard",
                                 .end_zeit = "22:00:00"});
    }

    // The name ties the rows to a tournament: res_1a goes with id 1 and group A, and tn_1 holds
    // the participants of id 1.
    template <class Row>
    void add_table(const QString& name, const std::vector<Row>& rows)
    {
        data().create<Row>(data().turniere(), name)->append_all(rows);
    }

    // The map allows one row per number, and the number doubles as the name.
    void add_players(const std::map<int, double>& ratings)
    {
        for (const auto& [dbv_nr, dprozsp] : ratings)
            spieler->append({.name = QString::number(dbv_nr), .dbv_nr = dbv_nr, .dprozsp = dprozsp});
    }

    std::optional<ClubpunkteRow> record_of(int dbv_nr)
    {
        return data().clubpunkte().find([&](const ClubpunkteRow& row) { return row.dbv_nr == dbv_nr; });
    }

    // Throws when the number has no row, which fails the test; record_of returns an empty optional
    // instead, because some tests expect a missing record.
    SpielerRow player(int dbv_nr)
    {
        return spieler->find([&](const SpielerRow& row) { return row.dbv_nr == dbv_nr; }).value();
    }

    // Opened before the constructor body runs, but after the TestClub base that supplies data().
    TablePtr<SpielerRow> spieler = open_player_group(data(), "Standard");
};

TEST_F(Ratings, APairsResultIsCorrectedByFieldAndPartnerAndKeepsAnOverallAward)
{
    // The guest's 90 would lift the field above 52 if the number 0 matched him.
    add_players({{0, 90}, {1, 60}, {2, 0}, {3, 50}, {4, 48}});
    // The expected ratings work out with player 2's rating of 0 taken as 50. The field is then (60
    // + 50 + 50 + 48) / 4 = 52, which adds 2 to each result. Half the gap between the pair's mean
    // of 55 and the partner's rating comes on top: 55 + 2 + 2.5 = 59.5 for player 1 and 55 + 2 -
    // 2.5 = 54.5 for player 2. Player 3 has no partner and gets 45 + 2 = 47.
    add_tournament(1, Form::pairs);
    add_table<ErgebnisRow>("res_1a", {{.platz = 1, .prozent = 55, .cps = 4, .dbv_nr_s1 = 1, .dbv_nr_s2 = 2},
                                      {.platz = 2, .prozent = 45, .dbv_nr_s1 = 3},
                                      {.platz = 3, .prozent = 9.9, .dbv_nr_s1 = 4}});
    // This record exists before the rebuild and differs from the result row, which says 4 points
    // and place 1. Its 30 points and place 2 must survive.
    data().clubpunkte().append({.turnier_id = 1, .dbv_nr = 1, .cps = 30, .platz = 2});

    ASSERT_TRUE(rebuild_ratings(club(), 105, "Standard"));

    EXPECT_EQ(player(1).dprozsp, 59.5);
    EXPECT_EQ(player(2).dprozsp, 54.5);
    EXPECT_EQ(player(3).dprozsp, 47);
    EXPECT_EQ(player(1).turnierewe, 1);
    EXPECT_EQ(record_of(1)->cps, 30);
    EXPECT_EQ(record_of(1)->platz, 2);
    EXPECT_EQ(record_of(2)->cps, 4);
    // Player 4 counts towards the field of 52, yet a result of 9.9 percent leaves no record.
    EXPECT_FALSE(record_of(4));
    EXPECT_FALSE(record_of(0));
}

TEST_F(Ratings, ARatingIsTheMeanOfTwoYears)
{
    add_players({{1, 50}});
    add_tournament(1, Form::pairs);
    add_table<ErgebnisRow>("res_1a", {{.prozent = 60, .dbv_nr_s1 = 1}});
    // 730 days is still inside the two years and 731 is not: (60 + 50) / 2 = 55, while the older
    // 20 would pull the mean down to about 43.
    data().clubpunkte().append({.turnier_id = 2, .dbv_nr = 1, .datum = clock.today().addDays(-730), .korrproz = 50});
    data().clubpunkte().append({.turnier_id = 3, .dbv_nr = 1, .datum = clock.today().addDays(-731), .korrproz = 20});

    ASSERT_TRUE(rebuild_ratings(club(), 105, "Standard"));
    EXPECT_EQ(player(1).dprozsp, 55);
}

TEST_F(Ratings, TeamsAfterOneWithoutRatedPlayersAreStillRated)
{
    // Player 11 of the first team is left out on purpose; meeting him must not end the run before
    // teams 2 and 3.
    add_players({{21, 50}, {31, 50}});
    add_tournament(1, Form::teams);
    add_table<TeilnehmRow>("tn_1", {{.p_nummer = 1, .dbv_nr_s1 = 11, .gruppe = "A"},
                                    {.p_nummer = 2, .dbv_nr_s1 = 21, .gruppe = "A"},
                                    {.p_nummer = 3, .dbv_nr_s2 = 31, .gruppe = "A"}});
    add_table<TeamStandingRow>("res_1a", {{.section = 1, .punkte = 10, .team_nr = 1},
                                          {.section = 1, .punkte = 40, .team_nr = 2},
                                          {.section = 1, .punkte = 20, .team_nr = 3}});

    ASSERT_TRUE(rebuild_ratings(club(), 105, "Standard"));
    EXPECT_FALSE(record_of(11));
    EXPECT_EQ(player(21).dprozsp, 65);
    EXPECT_EQ(player(31).dprozsp, 45);
    // Player 31 is entered only in the second seat, so he must be found there and gets -1 for the
    // partner he lacks.
    EXPECT_EQ(record_of(31)->partner_nr, -1);
}

TEST_F(Ratings, AllGroupsTogetherListEachMemberOnceAndNoGuest)
{
    add_players({{0, 70}, {1, 40}, {2, 60}});
    // Member 1 now stands in two groups, and only this second row marks him as a collector. The
    // merged list must still show him once and find that mark.
    data().create<SpielerRow>(data().datapath(), "spgr_Montag")->append({.name = "1", .dbv_nr = 1, .sammler = true});

    EXPECT_EQ(rating_list(data(), {"Standard"}, 0)->size(), 3U);
    EXPECT_EQ(rating_list(data(), {"Alle"}, 0)->size(), 2U);
    EXPECT_EQ(rating_list(data(), {"Alle"}, 0)->front().dbv_nr, 2);
    EXPECT_EQ(rating_list(data(), {.spielertab = "Alle", .collectors_only = true}, 0)->size(), 1U);
    EXPECT_FALSE(rating_list(data(), {"Gelöscht"}, 0)) << "not the players of another group";
}

} // namespace
} // namespace kovelmar::test
