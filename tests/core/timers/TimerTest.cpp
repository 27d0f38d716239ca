/*
 * Checks a countdown timer that is finished at zero or below and starts over through Reload or
 * ChangeInitTime.
 */
#include "core/timers/Timer.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Timers {
namespace {

TEST(CountdownTimerTest, CountsDownPastZeroOnceAndThenStops) {
    Timer timer(1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(timer.IsFinish());
        // The time runs 1.0, 0.6, 0.2, -0.2: the last step overshoots, and the value is not
        // clamped to zero.
        timer.Update(0.4f);
    }
    EXPECT_NEAR(timer.CurrentTime(), -0.2f, 1e-6f);
    EXPECT_TRUE(timer.IsFinish());
    timer.Update(0.4f);
    EXPECT_NEAR(timer.CurrentTime(), -0.2f, 1e-6f) << "a finished timer no longer counts";

    timer.Reload();
    EXPECT_EQ(timer.CurrentTime(), 1.0f);
    EXPECT_FALSE(timer.IsFinish());
}

TEST(CountdownTimerTest, AZeroTimerIsFinishedAtOnce) {
    Timer timer(0.0f);
    EXPECT_TRUE(timer.IsFinish());
    timer.Update(0.5f);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);

    // Sets the running time too, so no Reload is needed.
    timer.ChangeInitTime(2.0f);
    EXPECT_EQ(timer.InitTime(), 2.0f);
    EXPECT_EQ(timer.CurrentTime(), 2.0f);
    EXPECT_FALSE(timer.IsFinish());
}

} // namespace
} // namespace Rampart::Core::Timers
