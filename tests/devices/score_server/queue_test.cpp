#include "devices/score_server/queue.h"
#include "devices/score_server/registry.h"
#include "devices/score_server/shared_tables.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::score_server {
namespace {

class QueueTest : public testing::Test, public test::TestClub {
protected:
    QueueTest()
    {
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    }

    void queue_result(const Group& group, int round)
    {
        open_shared_table<NewScoreRow>(data(), "newscores")
            ->append({.turnierid = group.turnierid(), .round = round, .section = group.section()});
    }
};

TEST_F(QueueTest, ASessionTakesNoneOfTheRowsOfAnotherSession)
{
    const auto tournament = test::start_tournament(club());
    Group& first = tournament->first_group();
    first.change([](TurnierRow& row) { row.end_zeit = "22:00:00"; });
    Group& second = test::start_group(*tournament, 2, "A");
    queue_result(second, 3);

    // The director looks at the first session while the second plays on at its phones.
    Queue earlier(first);
    EXPECT_FALSE(earlier.has_results());
    EXPECT_FALSE(earlier.take_results());
    queue_result(first, 1);
    EXPECT_TRUE(earlier.take_results());

    std::vector<int> rounds;
    QObject::connect(&second, &Group::results_arrived, &second, [&](int round) { rounds.push_back(round); });
    Queue later(second);
    EXPECT_TRUE(later.take_results());
    EXPECT_EQ(rounds, std::vector{3});
}

TEST_F(QueueTest, ARestartDropsOnlyItsOwnGroupsResults)
{
    const auto tournament = test::start_tournament(club());
    Group& first = tournament->first_group();
    Group& second = test::start_group(*tournament, 2, "A");
    Registry phones(club());
    phones.seat_players(first);
    queue_result(first, 2);
    queue_result(second, 3);

    phones.forget_group(first, false);
    EXPECT_FALSE(Queue(first).has_results());
    EXPECT_TRUE(Queue(second).has_results());
}

} // namespace
} // namespace kovelmar::score_server
