/*
 * Drives one-shot and repeating timers through a set number of frames and checks when they fire,
 * which clock they follow and what ends them. Callbacks made by Note record label and frame, so
 * "tick@3" in `fired` means a call in frame 3. Tests start a timer, advance time with Frames, then
 * compare the journal and often the returned handle. Two parameterized suites cover time scales
 * against clocks and owner changes against ties.
 */
#include "engine/log/Contract.h"
#include "engine/reactive/Reactive.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

// Frames are 0.25 s unless a test says otherwise; timers journal the frame they fired in.
class ReactiveTimers : public EngineFixture {
protected:
    // The frame number is read when the callback runs, not when it is made, and the label is
    // copied into the closure.
    std::function<void()> Note(const std::string& label) {
        return [this, label] {
            fired.push_back(label + "@" + std::to_string(Time::FrameCount()));
        };
    }
    std::vector<std::string> fired;
};

// ExpectedFrame follows from a 1 s delay and 0.25 s frames: four frames at scale 1, two at scale 2
// where each frame counts 0.5 s, and none at scale 0. The real clock gives 4 at any of these
// scales.
struct ClockCase {
    const char* Name;
    float TimeScale;
    TimerClock Clock;
    int ExpectedFrame; // -1: not within the frames run
};

// ReactiveTimers is not a parameterized fixture, so WithParamInterface is mixed in to allow TEST_P
// while keeping Note and `fired`.
class ReactiveTimerClocks : public ReactiveTimers, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ReactiveTimerClocks, OneShotFiresOnTheFirstFrameItsClockHasPassedTheDelay) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.TimeScale);
    Disposable timer = Timers::Once(1.0f, Note("once"), {.Clock = c.Clock});
    Frames(10);
    if (c.ExpectedFrame < 0) {
        EXPECT_TRUE(fired.empty());
        EXPECT_FALSE(timer.IsDisposed());
    } else {
        EXPECT_THAT(fired, ElementsAre("once@" + std::to_string(c.ExpectedFrame)));
        EXPECT_TRUE(timer.IsDisposed()) << "a one-shot timer that fired reads as ended";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ReactiveTimerClocks,
                         ::testing::Values(ClockCase{"ScaledAtOne", 1.0f, TimerClock::Scaled, 4},
                                           ClockCase{"ScaledAtTwo", 2.0f, TimerClock::Scaled, 2},
                                           ClockCase{"ScaledHoldsAtZero", 0.0f, TimerClock::Scaled, -1},
                                           ClockCase{"RealAtOne", 1.0f, TimerClock::Real, 4},
                                           ClockCase{"RealGoesOnAtZero", 0.0f, TimerClock::Real, 4},
                                           ClockCase{"RealIgnoresTwo", 2.0f, TimerClock::Real, 4}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ReactiveTimers, ZeroDelayFiresOnTheNextFrameNotInsideTheCall) {
    // Moves off frame 0 first, so the timer is started in frame 1 and "zero@2" means the very next
    // frame.
    Frames(1);
    Timers::Once(0.0f, Note("zero"));
    EXPECT_TRUE(fired.empty());
    Frames(2);
    EXPECT_THAT(fired, ElementsAre("zero@2"));
}

TEST_F(ReactiveTimers, RepeatFiresOncePerPeriodPassedAlsoSeveralTimesInOneFrameWithoutDrift) {
    // First delay, then period. These are sums of powers of two, so the due times add up exactly
    // in float and no rounding shifts a tick to another frame.
    Timers::Repeat(0.5f, 0.125f, Note("tick"));
    Frames(3); // 0.75 s: due at 0.5, 0.625 and 0.75
    EXPECT_THAT(fired, ElementsAre("tick@2", "tick@3", "tick@3"));
    fired.clear();
    Frames(1, 0.3125f); // to 1.0625 s: 0.875 and 1.0
    EXPECT_THAT(fired, ElementsAre("tick@4", "tick@4"));
    fired.clear();
    // The next tick is due at 1.125 s, counted from the tick at 1.0 and not from the frame that
    // ended at 1.0625. Counting from that frame would give 1.1875 s and move the first tick from
    // frame 5 to frame 6.
    Frames(8, 0.0625f); // to 1.5625 s: 1.125, 1.25, 1.375, 1.5, every other frame
    EXPECT_THAT(fired, ElementsAre("tick@5", "tick@7", "tick@9", "tick@11"));
}

TEST_F(ReactiveTimers, RepeatWithOnlyAPeriodWaitsOnePeriodFirst) {
    Timers::Repeat(0.5f, Note("tick"));
    Frames(4);
    EXPECT_THAT(fired, ElementsAre("tick@2", "tick@4"));
}

TEST_F(ReactiveTimers, DisposedBeforeItsTimeNeverFires) {
    Disposable once = Timers::Once(0.5f, Note("once"));
    Disposable repeat = Timers::Repeat(0.25f, Note("repeat"));
    // At 0.25 s the repeat has fired once and the one-shot is only halfway, so one handle is
    // disposed after firing and the other before.
    Frames(1);
    once.Dispose();
    repeat.Dispose();
    Frames(8);
    EXPECT_THAT(fired, ElementsAre("repeat@1"));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0) << "a disposed timer's routine ends";
}

TEST_F(ReactiveTimers, RepeatDisposedFromItsOwnCallbackStopsAmidALongFrame) {
    int calls = 0;
    // Declared ahead of the assignment so that the callback can capture it by reference. The first
    // call comes in a later frame, when the handle has been assigned.
    Disposable timer;
    timer = Timers::Repeat(0.0625f, [&] {
        if (++calls == 3) {
            timer.Dispose();
        }
    });
    // 0.25 s holds four periods of 0.0625 s. The third call disposes the timer, so the fourth, due
    // in the same frame, must be dropped.
    Frames(1); // four periods due in this frame
    Frames(4);
    EXPECT_EQ(calls, 3);
}

TEST_F(ReactiveTimers, ACallbackThatThrowsIsLoggedWithItsOwnerAndTheRepeatGoesOn) {
    Probe& owner = MakeProbe("Gun");
    LogCapture log;
    int calls = 0;
    Timers::Repeat(0.25f,
                   [&] {
                       ++calls;
                       throw std::runtime_error("jammed");
                   },
                   {.Owner = &owner});
    // One period is due per frame, so three calls mean that the first two exceptions did not end
    // the repeat.
    Frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gun"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "jammed"));
}

// What happens to a timer whose owner is switched off or destroyed before it is due.
enum class OwnerChange { Disable, DisableAndEnable, Deactivate, Destroy };

struct OwnerCase {
    const char* Name;
    OwnerTie Tie;
    OwnerChange Change;
    bool Fires;
};

class ReactiveTimerOwners : public ReactiveTimers, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(ReactiveTimerOwners, EndWithTheirOwnerAsTheTieSays) {
    const OwnerCase& c = GetParam();
    Probe& owner = MakeProbe("Owner");
    Frames(1);
    Disposable timer = Timers::Once(1.0f, Note("once"), {.Owner = &owner, .Tie = c.Tie});
    // Uses up 0.25 s of the 1 s delay, so the owner changes while the timer is waiting.
    Frames(1);
    switch (c.Change) {
    case OwnerChange::Disable:
        owner.SetEnabled(false);
        break;
    case OwnerChange::DisableAndEnable:
        owner.SetEnabled(false);
        // No frame runs between the two calls, so a check of the owner's state made only once per
        // frame would see it enabled and miss the change.
        owner.SetEnabled(true);
        break;
    case OwnerChange::Deactivate:
        owner.GetSceneObject().SetActive(false);
        break;
    case OwnerChange::Destroy:
        Object::Destroy(owner.GetSceneObject());
        break;
    }
    Frames(8);
    EXPECT_EQ(fired.size(), c.Fires ? 1u : 0u);
    EXPECT_TRUE(timer.IsDisposed()) << "fired or not, the timer has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Ties, ReactiveTimerOwners,
    ::testing::Values(
        OwnerCase{"DestroyedTieOutlivesDisable", OwnerTie::Destroyed, OwnerChange::Disable, true},
        OwnerCase{"DestroyedTieOutlivesDeactivation", OwnerTie::Destroyed, OwnerChange::Deactivate, true},
        OwnerCase{"DestroyedTieEndsWithTheOwner", OwnerTie::Destroyed, OwnerChange::Destroy, false},
        OwnerCase{"DisabledTieEndsOnDisable", OwnerTie::DisabledOrDestroyed, OwnerChange::Disable, false},
        OwnerCase{"DisabledTieStaysEndedWhenReenabled", OwnerTie::DisabledOrDestroyed,
                  OwnerChange::DisableAndEnable, false},
        OwnerCase{"DisabledTieEndsOnDeactivation", OwnerTie::DisabledOrDestroyed, OwnerChange::Deactivate,
                  false},
        OwnerCase{"DisabledTieEndsWithTheOwner", OwnerTie::DisabledOrDestroyed, OwnerChange::Destroy, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ReactiveTimers, AnOwnerDestroyedInTheFrameTheTimerIsDueStopsIt) {
    Probe& owner = MakeProbe("Owner");
    Timers::Once(0.5f, Note("once"), {.Owner = &owner});
    Frames(1);
    // Set after the first frame, so the owner is destroyed in frame 2, the same frame in which the
    // 0.5 s delay runs out.
    owner.OnUpdateDo = [](Probe& self) {
        Object::Destroy(self.GetSceneObject());
    };
    Frames(3);
    EXPECT_TRUE(fired.empty()) << "Destroy in Update comes before the timers' pass";
}

TEST_F(ReactiveTimers, RefusesWhatCouldNeverRunAndStartsNothing) {
    Probe& owner = MakeProbe("Owner");
    owner.SetEnabled(false);
    ContractAbortSuspension suspension;
    LogCapture log;
    const int running = runtime.Routines().RunningCount();
    // NaN is listed apart from the negative delay because every ordered comparison with it is
    // false, so a test for `delay < 0` alone would let it through.
    std::vector<Disposable> refused = {
        Timers::Once(-1.0f, Note("negative")),
        Timers::Once(std::nanf(""), Note("nan")),
        Timers::Once(1.0f, {}),
        Timers::Repeat(0.0f, Note("zero period")),
        Timers::Repeat(1.0f, INFINITY, Note("infinite period")),
        Timers::Once(1.0f, Note("disabled owner"), {.Owner = &owner, .Tie = OwnerTie::DisabledOrDestroyed}),
    };
    for (const Disposable& handle : refused) {
        EXPECT_TRUE(handle.IsDisposed());
    }
    EXPECT_EQ(runtime.Routines().RunningCount(), running);
    // One error for each refused call, six in all, so none is turned down silently or reported
    // twice.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(refused.size()));
    // Two seconds, longer than the 1 s delays above, so a timer started in spite of the refusal
    // would have fired by now.
    Frames(8);
    EXPECT_TRUE(fired.empty());
}

// A cooldown in the way the game's cooldown action keeps one: fire, then ignore
// requests until a one-shot timer clears the flag.
TEST_F(ReactiveTimers, CooldownClearedByAOneShotTimerLetsTheSecondRequestThrough) {
    // The third request's timer is still pending when the test returns. Destroying the composite
    // ends it, so its callback, which refers to a local flag, does not run later.
    CompositeDisposable disposable;
    bool inCooldown = false;
    std::vector<int> firedAtFrame;
    auto request = [&] {
        if (inCooldown) {
            return;
        }
        firedAtFrame.push_back(static_cast<int>(Time::FrameCount()));
        inCooldown = true;
        Timers::Once(2.0f, [&] { inCooldown = false; }).AddTo(disposable);
    };
    request(); // 0 s
    Frames(4);
    // Ignored, and it must not restart the cooldown: the timer from 0 s clears the flag at 2 s,
    // while a restart here would hold until 3 s and block the request at 2.5 s, which is frame 10.
    request(); // 1 s
    Frames(6);
    request(); // 2.5 s
    EXPECT_THAT(firedAtFrame, ElementsAre(0, 10));
}

} // namespace
} // namespace RampartTests
