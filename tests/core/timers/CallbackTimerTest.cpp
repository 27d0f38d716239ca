/*
 * Checks a repeating timer that adds up the time passed to Update and calls its callback when the
 * interval is reached. It counts only while started and not paused, and the tests watch it through
 * a call counter and ElapsedTime.
 */
#include "core/timers/CallbackTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Rampart::Core::Timers {
namespace {

class CallbackTimerTest : public ::testing::Test {
protected:
    int calls = 0;
    CallbackTimer timer{1.0f, [this] {
                            ++calls;
                        }};
};

TEST_F(CallbackTimerTest, CountsOnlyWhileStarted) {
    timer.Update(5.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    timer.Start();
    timer.Update(0.5f);
    EXPECT_EQ(calls, 0);
    timer.Update(0.5f);
    EXPECT_EQ(calls, 1) << "reaching the interval exactly calls";
}

TEST_F(CallbackTimerTest, ALongUpdateCallsOnceAndDropsTheExcess) {
    timer.Start();
    timer.Update(2.5f);
    // 2.5 s covers the 1 s interval twice, yet there is one call, and the 1.5 s left over is not
    // carried into the next interval.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
}

TEST_F(CallbackTimerTest, PauseKeepsElapsedTimeAndStopLosesIt) {
    timer.Start();
    timer.Update(0.6f);
    timer.Pause();
    // Ignored while paused; otherwise 1.2 s would already have reached the interval.
    timer.Update(0.6f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.6f);
    timer.Unpause();
    timer.Update(0.4f);
    EXPECT_EQ(calls, 1);

    timer.Update(0.3f);
    timer.Stop();
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);

    timer.Start();
    timer.Update(0.3f);
    timer.Reset();
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
}

TEST(CallbackTimerFailureTest, AThrowingCallbackStillRestartsTheInterval) {
    int calls = 0;
    CallbackTimer timer(1.0f, [&calls] {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    timer.Start();
    EXPECT_THROW(timer.Update(1.0f), std::runtime_error);
    // Had the throw left the elapsed time at 1.0, this step would make it 1.1 and call the handler
    // again.
    EXPECT_NO_THROW(timer.Update(0.1f)) << "not due again until a full interval has passed";
    EXPECT_EQ(calls, 1);

    CallbackTimer silent(1.0f, nullptr);
    silent.Start();
    EXPECT_NO_THROW(silent.Update(3.0f));
    EXPECT_EQ(silent.ElapsedTime(), 0.0f);
}

} // namespace
} // namespace Rampart::Core::Timers
