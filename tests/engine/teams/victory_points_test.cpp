/*
 * Checks the victory points for an IMP margin, first at a few chosen margins and then against a
 * reference table with IMPs and points for both teams.
 */
#include "engine/teams/victory_points.h"
#include "support/sandbox.h"

#include <QFile>

namespace kovelmar::test {
namespace {

TEST(VictoryPoints, RunFromADrawToABlitz)
{
    // At eight boards a margin of 43 already reaches the full 20. The comparison is exact, so the
    // points must come out rounded to two decimals.
    for (const auto& [boards, margin, points] :
         {std::tuple{8, 0, 10.0}, {8, 1, 10.44}, {8, 10, 13.78}, {8, 40, 19.73}, {8, 43, 20.0}, {16, 20, 15.0}})
        EXPECT_EQ(wbfsp(boards, margin), points) << margin;
}

TEST(VictoryPoints, AreThosePublishedForARealSwiss)
{
    REQUIRE_REFERENCE();
    QFile file(reference_path("victory_points_8_boards.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line holds the column titles.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n').mid(1);
    ASSERT_FALSE(lines.empty());
    for (const QByteArray& line : lines) {
        const QList<QByteArray> cells = line.split('\t');
        const MatchScore score = score_match(8, cells[0].toInt(), cells[1].toInt());
        EXPECT_EQ(std::pair(score.spielp_h, score.spielp_v), std::pair(cells[2].toDouble(), cells[3].toDouble()));
    }
}

} // namespace
} // namespace kovelmar::test
