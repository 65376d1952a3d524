#include "devices/hub/phone_entries.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::hub {
namespace {

class PhoneEntriesTest : public testing::Test, public test::TestClub {};

TEST_F(PhoneEntriesTest, NoStatementMovesARowOutOfItsPlace)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    const std::vector<TeilnehmRow> entrants = group.entrants();
    const std::vector<ResultRow> results = group.results();
    const int row = results.front().id;

    PhoneEntries entries(group);
    for (const QString& statement :
         {QString("update teilnehm set id=7 where id=3"), QString("update teilnehm set gruppe='B' where id=3"),
          QString("update res_a set id=%1 where id=%2").arg(results.back().id).arg(row),
          QString("update res_a set section=2 where id=%1").arg(row)})
        EXPECT_FALSE(entries.carry_out(statement)) << statement.toStdString();
    EXPECT_EQ(group.entrants(), entrants);
    EXPECT_EQ(group.results(), results);

    EXPECT_TRUE(entries.carry_out(QString("update res_a set rem_ns='60' where id=%1").arg(row)));
    EXPECT_EQ(group.results().front().rem_ns, "60");
}

} // namespace
} // namespace kovelmar::hub
