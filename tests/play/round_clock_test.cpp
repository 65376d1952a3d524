/*
 * Runs the round clock on a clock that the test moves by hand, so that exact seconds can be
 * expected without waiting.
 */
#include "play/common/round_clock.h"
#include "support/manual_clock.h"
#include "support/matchers.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;

TEST(RoundClock, MeasuresOnlyTheTimeInWhichItRunsAndAnnouncesTheEndOnce)
{
    ManualClock time;
    play::RoundClock clock(time);
    clock.set(600s);
    time.advance(1min);
    clock.set_running(true);
    time.advance(95s);
    clock.set_running(false);
    // These ten minutes pass while the clock stands, as did the first one: 600 - 95 = 505 seconds
    // are left.
    time.advance(10min);
    EXPECT_EQ(clock.restzeit(), 505s);

    clock.set_running(true);
    time.advance(500s);
    EXPECT_FALSE(clock.has_just_run_out());
    // 505 - 500 - 10 = -5: the time goes on below zero, and the end is reported to the first
    // caller only.
    time.advance(10s);
    EXPECT_TRUE(clock.has_just_run_out());
    EXPECT_FALSE(clock.has_just_run_out());
    EXPECT_EQ(clock.restzeit(), -5s);
}

TEST(RoundClock, ShowsMinutesAndSeconds)
{
    for (const auto& [time, text] : {std::pair{754s, "12:34"}, {5s, "0:05"}, {-30s, "0:30"}, {-90s, "-1:30"}})
        EXPECT_EQ(play::clock_text(time), text);
}

} // namespace
} // namespace kovelmar::test
