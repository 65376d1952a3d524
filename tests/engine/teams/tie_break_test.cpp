/*
 * Checks how teams level on points are separated. gleichpunkt fills gleichdiff and v_flag from the
 * matches, ranks_above sorts by them, and each expected text lists team, value and flag from the
 * top down.
 */
#include "engine/teams/tie_break.h"
#include "support/sandbox.h"

#include <QStringList>

namespace kovelmar::test {
namespace {

TEST(TeamTieBreak, SeparatesTeamsByTheirMatchesAndThenByImps)
{
    const struct {
        const char* what;
        std::vector<double> points;
        // In the circle each team has one win, so net IMPs decide: team 2 has -3 + 26 = 23, a
        // tenth of which is added to 50 to give 52.3.
        std::vector<MatchImps> matches;
        QString expected;
    } cases[] = {
        {"direct matches", {30, 30, 30, 31}, {{1, 2, 9, 1}, {1, 3, 5, 5}, {2, 3, 7, 0}}, "4:0 1:60V 2:40V 3:20V"},
        {"a circle", {30, 30, 30}, {{1, 2, 3, 0}, {2, 3, 26, 0}, {1, 3, 0, 3}}, "2:52.3I 1:50I 3:47.7I"},
        {"never met", {0.1 + 0.2, 0.3}, {}, "2:25I 1:25I"},
        {"met twice with different hosts", {30, 30}, {{1, 2, 10, 0}, {2, 1, 4, 0}}, "1:40V 2:0V"},
        {"the lower level's pass comes first", {25, 25, 30, 30}, {{1, 2, 9, 1}, {3, 4, 9, 1}}, "3:8V 4:0V 1:40V 2:0V"},
    };
    for (const auto& each : cases) {
        std::vector<TeamStanding> teams;
        for (const double points : each.points)
            teams.push_back({static_cast<int>(teams.size()) + 1, points, 7, "I"});
        teams = gleichpunkt(teams, each.matches);
        std::ranges::sort(teams, ranks_above);

        QStringList found;
        for (const TeamStanding& team : teams)
            found << QString("%1:%2%3").arg(team.team_nr).arg(team.gleichdiff).arg(team.v_flag);
        EXPECT_EQ(found.join(' '), each.expected) << each.what;
    }
}

} // namespace
} // namespace kovelmar::test
