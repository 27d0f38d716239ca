/*
 * Tests the coroutine scheduler by the frame in which each step runs. Routines started on a
 * component run at once up to their first wait, are resumed once per frame after Update, and end
 * when their owner is disabled, deactivated or destroyed. Async::Run starts sequences without an
 * owner, which end by themselves or through a cancellation token. Steps go into a shared journal
 * as label and frame number, so most tests compare one list that shows both the order and the
 * timing.
 */
#include "engine/routines/Async.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

// Routines journal "label@frame" so a test reads when each step ran.
void Mark(std::vector<std::string>& out, const std::string& label) {
    out.push_back(label + "@" + std::to_string(Time::FrameCount()));
}

class Routines : public EngineFixture {
protected:
    // One frame is run before any test body, so whatever a test starts at once is marked with
    // frame 1.
    Routines() : host(MakeProbe("Host")) { Frames(1); }
    Probe& host;
    std::vector<std::string> steps;
};

TEST_F(Routines, RunsToItsFirstWaitAtOnceThenOncePerFrameAfterUpdate) {
    host.OnUpdateDo = [this](Probe&) {
        Mark(steps, "update");
    };
    // The lambda takes the journal as a parameter and captures nothing. Parameters are kept in the
    // coroutine's own frame, while captures would live in the lambda object, a temporary that is
    // gone by the time the routine is resumed.
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        Mark(out, "a");
        co_await NextFrame();
        Mark(out, "b");
        co_await NextFrame();
        Mark(out, "c");
    }(steps));
    EXPECT_THAT(steps, ElementsAre("a@1"));
    Frames(3);
    // Update comes before the routine in frames 2 and 3. Frame 4 has only the update, because the
    // routine ended after "c".
    EXPECT_THAT(steps, ElementsAre("a@1", "update@2", "b@2", "update@3", "c@3", "update@4"));
}

struct TimedCase {
    const char* Name;
    float TimeScale;
    int ExpectedScaledFrame; // -1: never within the frames run
    int ExpectedRealFrame;
};

class TimedWaits : public Routines, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaits, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    const TimedCase& c = GetParam();
    // Set before either routine starts, so both wait their full second under the same scale.
    Time::SetTimeScale(c.TimeScale);
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_await WaitForSeconds(1.0f);
        Mark(out, "scaled");
    }(steps));
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_await WaitForSecondsRealtime(1.0f);
        Mark(out, "real");
    }(steps));
    Frames(10); // 0.25 s frames from frame 2 on
    // Looks for the first step that starts with the label and an @, then reads the number behind
    // it: "real@5" gives 5. A label that was never marked gives -1, which is what the table uses
    // for "never".
    auto frameOf = [this](const std::string& label) {
        for (const std::string& step : steps) {
            if (step.rfind(label + "@", 0) == 0) {
                return std::stoi(step.substr(label.size() + 1));
            }
        }
        return -1;
    };
    EXPECT_EQ(frameOf("scaled"), c.ExpectedScaledFrame);
    EXPECT_EQ(frameOf("real"), c.ExpectedRealFrame);
}

// Both waits start in frame 1. At normal scale four frames of 0.25 s make one second, hence frame
// 5. At double scale each frame counts 0.5 s, hence frame 3. At zero scaled time stands still,
// while real time still reaches frame 5.
INSTANTIATE_TEST_SUITE_P(Scales, TimedWaits,
                         ::testing::Values(TimedCase{"Normal", 1.0f, 5, 5}, TimedCase{"Double", 2.0f, 3, 5},
                                           TimedCase{"Stopped", 0.0f, -1, 5}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(Routines, ZeroSecondsStillWaitsOneFrame) {
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_await WaitForSeconds(0.0f);
        Mark(out, "done");
    }(steps));
    // Even a wait of no length suspends, so nothing may be marked before the next frame.
    EXPECT_TRUE(steps.empty());
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("done@2"));
}

TEST_F(Routines, NextFrameAndConditionsGoOnAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    bool open = false;
    // The flag comes in by reference, so the conditions see the changes the test makes between
    // frames.
    host.StartCoroutine([](std::vector<std::string>& out, bool& flag) -> Routine {
        co_await NextFrame();
        Mark(out, "frame");
        co_await WaitUntil([&flag] { return flag; });
        Mark(out, "until");
        co_await WaitWhile([&flag] { return flag; });
        Mark(out, "while");
    }(steps, open));
    // Frame 2 passes the first wait and reaches the closed condition, which frame 3 checks again
    // in vain. Opening it lets frame 4 through, and closing it lets frame 5 through.
    Frames(2);
    open = true;
    Frames(1);
    open = false;
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("frame@2", "until@4", "while@5"));
}

// The form the header asks for when a condition owns something: a named wait keeps
// its captures alive exactly once across the suspension.
TEST_F(Routines, ANamedConditionOwningItsCapturesIsDestroyedOnce) {
    auto flag = std::make_shared<bool>(false);
    host.StartCoroutine([](std::vector<std::string>& out, std::shared_ptr<bool> shared) -> Routine {
        WaitUntil ready([shared] { return *shared; });
        co_await ready;
        Mark(out, "ready");
    }(steps, flag));
    EXPECT_EQ(flag.use_count(), 3) << "the caller, the routine's argument and the condition";
    Frames(1);
    *flag = true;
    Frames(1);
    // The condition is still false in frame 2 and holds from frame 3 on.
    EXPECT_THAT(steps, ElementsAre("ready@3"));
    // Only the caller's pointer is left. A copy destroyed twice, or one never destroyed, would
    // leave another number or touch freed memory.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(Routines, ConditionsThatAlreadyHoldDoNotSuspend) {
    host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        co_await WaitUntil([] { return true; });
        co_await WaitWhile([] { return false; });
        Mark(out, "through");
    }(steps));
    // Marked in frame 1, so neither wait cost a frame, unlike a wait of zero seconds.
    EXPECT_THAT(steps, ElementsAre("through@1"));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateAndBeforeDestroyedObjectsGo) {
    Probe& doomed = MakeProbe("Doomed");
    Frames(1);
    TakeJournal();
    host.OnLateUpdateDo = [this](Probe&) {
        Mark(steps, "late");
    };
    host.OnUpdateDo = [&](Probe& self) {
        self.OnUpdateDo = nullptr;
        Object::Destroy(doomed.GetSceneObject());
        // The routine gets a Ref and no plain reference, because it has to be able to ask whether
        // the object still exists.
        self.StartCoroutine([](std::vector<std::string>& out, Ref<Probe> target) -> Routine {
            co_await WaitForEndOfFrame();
            Mark(out, target ? "end, doomed still here" : "end, doomed gone");
            co_await WaitForEndOfFrame();
            Mark(out, "next end");
        }(steps, Ref<Probe>(doomed)));
    };
    Frames(2);
    // Started during Update of frame 3, the routine resumes at the end of that same frame, when
    // the destroyed object is still there. The second wait goes to the end of frame 4 and does not
    // return at once.
    EXPECT_THAT(steps, ElementsAre("late@3", "end, doomed still here@3", "late@4", "next end@4"));
}

TEST_F(Routines, NestedRoutinesRunInsideTheirParentAndPassExceptionsUp) {
    struct Script {
        static Routine Child(std::vector<std::string>& out, bool fail) {
            Mark(out, "child start");
            co_await NextFrame();
            if (fail) {
                throw std::runtime_error("child failed");
            }
            Mark(out, "child end");
        }
        static Routine Parent(std::vector<std::string>& out) {
            // The child runs at once up to its own first wait, inside the parent's step. When it
            // ends, the parent goes on in the same frame, which is why frame 2 holds the child's
            // end, the parent's mark and the second child's start.
            co_await Child(out, false);
            Mark(out, "after first");
            try {
                // The child fails in frame 3, after its wait, and its exception comes out of this
                // co_await, where the parent can catch it like one from a plain call.
                co_await Child(out, true);
            } catch (const std::runtime_error& e) {
                Mark(out, e.what());
            }
            co_await NextFrame();
            Mark(out, "parent end");
        }
    };
    RoutineHandle handle = host.StartCoroutine(Script::Parent(steps));
    Frames(4);
    EXPECT_THAT(steps, ElementsAre("child start@1", "child end@2", "after first@2", "child start@2",
                                   "child failed@3", "parent end@4"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AnEscapingExceptionEndsTheRoutineAndIsLoggedWithItsOwner) {
    LogCapture log;
    RoutineHandle handle = host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        // Waits first, so that the exception is thrown while the scheduler resumes the routine and
        // not inside StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("bad step");
        Mark(out, "unreachable");
    }(steps));
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(steps.empty());
    // The owner's name belongs in the message, since by then no caller is left on the stack to
    // tell where the routine came from.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Host"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad step"));
}

enum class Stopper {
    DisableComponent,
    DeactivateObject,
    DeactivateParent,
    DestroyObject,
    StopByHandle,
    StopAll
};

class StoppedRoutines : public Routines, public ::testing::WithParamInterface<Stopper> {};

// Starts an endless routine, lets it resume twice, stops it in one of six ways and then checks
// that it neither runs again nor keeps its frame.
TEST_P(StoppedRoutines, AreNeverResumedAgain) {
    SceneObject& parent = SceneObject::Create("Parent");
    Probe& owner = MakeProbe("Owner", &parent);
    Frames(1);
    int resumes = 0;
    bool destructed = false;
    // Lives inside the coroutine's frame. The loop around it never ends, so the destructor can run
    // only when the scheduler destroys the suspended routine.
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = true; }
    };
    RoutineHandle handle = owner.StartCoroutine([](int& count, bool& flag) -> Routine {
        Guard guard{flag};
        while (true) {
            co_await NextFrame();
            ++count;
        }
    }(resumes, destructed));
    Frames(2);
    ASSERT_EQ(resumes, 2);

    switch (GetParam()) {
    case Stopper::DisableComponent:
        owner.SetEnabled(false);
        break;
    case Stopper::DeactivateObject:
        owner.GetSceneObject().SetActive(false);
        break;
    case Stopper::DeactivateParent:
        // The owner sits on a child of this object, so the stop has to reach it through the
        // hierarchy.
        parent.SetActive(false);
        break;
    case Stopper::DestroyObject:
        Object::Destroy(owner.GetSceneObject());
        break;
    case Stopper::StopByHandle:
        owner.StopCoroutine(handle);
        break;
    case Stopper::StopAll:
        owner.StopAllCoroutines();
        break;
    }
    Frames(3);
    // Destroy takes effect at the end of the next frame run, so that frame still resumes the
    // routine: 2 + 1 = 3. The other ways act before the next frame and leave it at 2.
    EXPECT_EQ(resumes, GetParam() == Stopper::DestroyObject ? 3 : 2)
        << "a destroyed object lives to the end of its frame";
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(destructed) << "the routine's frame is freed";

    if (GetParam() == Stopper::DisableComponent) {
        owner.SetEnabled(true);
        Frames(2);
        EXPECT_EQ(resumes, 2) << "re-enabling does not bring a stopped routine back";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppedRoutines,
                         ::testing::Values(Stopper::DisableComponent, Stopper::DeactivateObject,
                                           Stopper::DeactivateParent, Stopper::DestroyObject,
                                           Stopper::StopByHandle, Stopper::StopAll));

TEST_F(Routines, ARoutineThatDisablesItsOwnerFinishesItsStepAndStops) {
    host.StartCoroutine([](std::vector<std::string>& out, Probe& self) -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, and a coroutine may only be destroyed while
        // suspended. The step therefore goes on to its next wait, and what follows that is never
        // reached.
        self.SetEnabled(false);
        Mark(out, "rest of the step");
        co_await NextFrame();
        Mark(out, "never");
    }(steps, host));
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("rest of the step@2"));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    host.GetSceneObject().SetActive(false);
    // Calling the lambda creates the routine before StartCoroutine can refuse it. The journal
    // stays empty, so creating a routine must not yet run its body.
    RoutineHandle handle = host.StartCoroutine([](std::vector<std::string>& out) -> Routine {
        Mark(out, "ran");
        co_return;
    }(steps));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StartCoroutine on 'Host'"));
}

TEST_F(Routines, AwaitingAnotherRoutinesHandle) {
    // Half a second is two frames of 0.25 s, so this one ends in frame 3.
    RoutineHandle slow = host.StartCoroutine([]() -> Routine {
        co_await WaitForSeconds(0.5f);
    }());
    // Started second, so it is looked at after the routine it waits for. In the opposite order the
    // end would be noticed a frame later.
    host.StartCoroutine([](std::vector<std::string>& out, RoutineHandle other) -> Routine {
        co_await other;
        Mark(out, "other ended");
    }(steps, slow));
    Frames(4);
    EXPECT_THAT(steps, ElementsAre("other ended@3")) << "checked after the awaited one in the same pass";
}

class AsyncSequences : public Routines {};

TEST_F(AsyncSequences, RunWithoutAnOwnerAndEndByCancellation) {
    CancellationSource source;
    RoutineHandle handle = Async::Run(
        [](std::vector<std::string>& out) -> Routine {
            Mark(out, "start");
            try {
                while (true) {
                    co_await WaitForSeconds(0.25f);
                    Mark(out, "tick");
                }
            } catch (const OperationCanceled&) {
                Mark(out, "cancelled");
                // Passing the exception on ends the sequence; swallowing it inside the loop would
                // carry on to another wait.
                throw;
            }
        }(steps),
        source.Token());
    Frames(2);
    // Cancelling only leaves a request. The exception reaches the sequence when it is next
    // processed, in frame 4, in place of a third tick.
    source.Cancel();
    Frames(2);
    EXPECT_THAT(steps, ElementsAre("start@1", "tick@2", "tick@3", "cancelled@4"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AsyncSequences, CancellationReachesTheInnermostNestedWait) {
    CancellationSource source;
    struct Script {
        static Routine Inner(std::vector<std::string>& out) {
            // Far longer than the frames run here, so only cancellation can end this wait. The
            // exception is thrown here and travels out through the co_await in Outer.
            co_await WaitForSecondsRealtime(100.0f);
            Mark(out, "inner never ends");
        }
        static Routine Outer(std::vector<std::string>& out) {
            try {
                co_await Inner(out);
            } catch (const OperationCanceled&) {
                Mark(out, "outer saw cancel");
            }
            // Awaiting again after a cancellation throws again at once.
            co_await NextFrame();
            Mark(out, "unreachable");
        }
    };
    Async::Run(Script::Outer(steps), source.Token());
    Frames(1);
    source.Cancel();
    // The second frame gives the sequence a chance to go on after the cancellation, and the
    // journal shows that it does not.
    Frames(2);
    EXPECT_THAT(steps, ElementsAre("outer saw cancel@3"));
}

TEST_F(AsyncSequences, BridgeToAComponentRoutineAndSurviveTheComponent) {
    // Never ends by itself, so the sequence below can only continue once destroying the host has
    // ended this routine.
    RoutineHandle work = host.StartCoroutine([]() -> Routine {
        while (true) {
            co_await NextFrame();
        }
    }());
    // Started without an owner. A routine on the host would disappear together with it and never
    // get to mark anything.
    Async::Run([](std::vector<std::string>& out, RoutineHandle awaited) -> Routine {
        co_await awaited;
        Mark(out, "component routine ended");
        co_await NextFrame();
        Mark(out, "sequence goes on");
    }(steps, work));
    Frames(1);
    Object::Destroy(host.GetSceneObject());
    Frames(3);
    // The host goes at the end of frame 3, taking its routine with it.
    EXPECT_THAT(steps, ElementsAre("component routine ended@4", "sequence goes on@5"));
}

} // namespace
} // namespace RampartTests
