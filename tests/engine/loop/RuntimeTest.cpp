/*
 * Drives whole frames with chosen deltas and checks how the loop turns them into scaled time and
 * fixed steps, in which order phases and hooks run, and what a throwing component does to the
 * others. Small behaviours record the deltas or calls they get, and the tests read those records
 * between calls to Frames. The deltas are picked around a fixed step of 0.02, so the number of
 * steps is known: 0.04 gives two, 0.02 gives one and 0 gives none.
 */
#include "engine/log/Contract.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

class FrameLoop : public EngineFixture {};

// Samples Time::DeltaTime in both callbacks, because its value depends on the phase that reads it:
// the fixed step in FixedUpdate, the scaled frame delta in Update.
struct DeltaRecorder : Behaviour {
    std::vector<float> FixedDeltas;
    std::vector<float> Deltas;
    void FixedUpdate() override { FixedDeltas.push_back(Time::DeltaTime()); }
    void Update() override { Deltas.push_back(Time::DeltaTime()); }
};

TEST_F(FrameLoop, TimeScaleZeroStopsScaledTimeAndFixedStepsButNotRealTime) {
    DeltaRecorder& recorder = SceneObject::Create("R").AddComponent<DeltaRecorder>();
    Frames(1, 0.04f);
    // Drops the steps of the first frame, so anything recorded from here on was caused by the
    // stopped frames.
    recorder.FixedDeltas.clear();
    Time::SetTimeScale(0.0f);
    const double scaledBefore = Time::ScaledTime();
    const double realBefore = Time::RealtimeSinceStartup();
    const int64_t frameBefore = Time::FrameCount();

    Frames(5, 0.04f);
    EXPECT_TRUE(recorder.FixedDeltas.empty());
    // Update still runs while time is stopped; it just sees a delta of zero.
    EXPECT_EQ(recorder.Deltas.back(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.04f);
    EXPECT_EQ(Time::ScaledTime(), scaledBefore);
    // Five frames of 0.04 make 0.2 seconds of real time.
    EXPECT_NEAR(Time::RealtimeSinceStartup() - realBefore, 0.2, 1e-6);
    EXPECT_EQ(Time::FrameCount(), frameBefore + 5);

    Time::SetTimeScale(1.0f);
    Frames(1, 0.04f);
    // 0.04 holds two steps of 0.02. A longer list would mean that the stopped frames had saved up
    // steps.
    EXPECT_THAT(recorder.FixedDeltas, ElementsAre(0.02f, 0.02f))
        << "DeltaTime reads the fixed step inside it";
    EXPECT_FLOAT_EQ(recorder.Deltas.back(), 0.04f);
}

TEST_F(FrameLoop, ALongFrameIsCappedBeforeScaling) {
    Frames(1, 5.0f);
    // The scaled delta is cut from 5 seconds to a third of a second, while the unscaled one keeps
    // the full length.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}

TEST_F(FrameLoop, BadTimeScalesAndDeltasAreRefused) {
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    for (float bad : {-1.0f, std::nanf(""), INFINITY}) {
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
    }
    const double before = Time::UnscaledTime();
    // A refused step must leave the clock where it was, so the time is compared exactly.
    runtime.Step(-0.5f);
    runtime.Step(std::nanf(""));
    EXPECT_EQ(Time::UnscaledTime(), before);
    // Three bad time scales and two bad deltas, with one error for each.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST_F(FrameLoop, EnginePiecesRunInTheirPhases) {
    std::vector<std::string> order;
    Probe& probe = MakeProbe("P");
    probe.OnUpdateDo = [&](Probe&) {
        order.push_back("Update");
    };
    probe.OnLateUpdateDo = [&](Probe&) {
        order.push_back("LateUpdate");
    };
    // The hooks are added in the reverse of their running order, so the expected order can only
    // come from the phases. The returned handle is kept for removing this hook later.
    int render = runtime.AddFrameHook(FramePhase::Render, [&] { order.push_back("Render"); });
    runtime.AddFrameHook(FramePhase::UI, [&] { order.push_back("UI"); });
    runtime.AddFrameHook(FramePhase::Tweens, [&] { order.push_back("Tweens"); });
    runtime.AddFrameHook(FramePhase::FixedStep, [&] { order.push_back("Physics"); });
    Frames(1, 0.02f);
    EXPECT_THAT(order, ElementsAre("Physics", "Update", "LateUpdate", "Tweens", "UI", "Render"));

    order.clear();
    runtime.RemoveFrameHook(render);
    // A delta of zero brings no fixed step, so Physics is missing as well as the removed Render
    // hook; Update and the later phases still run.
    Frames(1, 0.0f);
    EXPECT_THAT(order, ElementsAre("Update", "LateUpdate", "Tweens", "UI"));
}

// The values 0 to 2 index PhaseCounter::Calls, so a new phase needs a larger array there.
enum class Phase { FixedUpdate, Update, LateUpdate };

// Counts its per-frame calls; the one marked as the thrower throws in one phase,
// after switching itself off first when asked to, which takes it out of the lists
// before the loop sees the exception.
struct PhaseCounter : Behaviour {
    bool Throws = false;
    Phase ThrowIn = Phase::Update;
    bool DisablesItselfFirst = false;
    int Calls[3] = {};

    void FixedUpdate() override { Run(Phase::FixedUpdate); }
    void Update() override { Run(Phase::Update); }
    void LateUpdate() override { Run(Phase::LateUpdate); }

    void Run(Phase phase) {
        // Counted before the throw, so a call that ends in an exception is included.
        ++Calls[static_cast<int>(phase)];
        if (!Throws || phase != ThrowIn) {
            return;
        }
        if (DisablesItselfFirst) {
            SetEnabled(false);
        }
        // The object's name goes into the message, which lets the test tie a log line to its
        // thrower.
        throw std::runtime_error("thrown by " + Name());
    }
};

TEST_F(FrameLoop, AThrowInAPhaseLetsTheLaterComponentsRunItInTheSameFrame) {
    struct Case {
        Phase ThrowIn;
        const char* Callback;
        int Thrower;
        bool DisablesItselfFirst;
    };
    // Covers a throw in each phase, and a thrower that comes first, in the middle and last. The
    // last three rows cover one that disables itself, since leaving the list during the walk could
    // make the loop skip a neighbour.
    const Case cases[] = {
        {Phase::Update, "Update", 1, false},          {Phase::FixedUpdate, "FixedUpdate", 1, false},
        {Phase::LateUpdate, "LateUpdate", 1, false},  {Phase::Update, "Update", 0, false},
        {Phase::Update, "Update", 2, false},          {Phase::Update, "Update", 1, true},
        {Phase::FixedUpdate, "FixedUpdate", 0, true}, {Phase::LateUpdate, "LateUpdate", 2, true},
    };
    constexpr int Count = 3;
    constexpr int FrameCount = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Callback) + ", thrower " + std::to_string(c.Thrower) +
                     (c.DisablesItselfFirst ? ", disabling itself" : ""));
        PhaseCounter* counters[Count];
        for (int i = 0; i < Count; ++i) {
            counters[i] = &SceneObject::Create("C" + std::to_string(i)).AddComponent<PhaseCounter>();
        }
        PhaseCounter& thrower = *counters[c.Thrower];
        thrower.Throws = true;
        thrower.ThrowIn = c.ThrowIn;
        thrower.DisablesItselfFirst = c.DisablesItselfFirst;

        LogCapture log;
        // One fixed step per frame: the frame delta is the fixed step.
        Frames(1, 0.02f);
        // Checked after a single frame, because totals taken later could not show that a component
        // ran in the same frame as the throw.
        for (int i = 0; i < Count; ++i) {
            EXPECT_EQ(counters[i]->Calls[static_cast<int>(c.ThrowIn)], 1) << "component " << i;
        }
        Frames(FrameCount - 1, 0.02f);
        // A thrower that disabled itself runs and throws once; one that stays enabled is called
        // again and throws in both frames.
        const int thrown = c.DisablesItselfFirst ? 1 : FrameCount;
        for (int i = 0; i < Count; ++i) {
            const int expected = i == c.Thrower ? thrown : FrameCount;
            EXPECT_EQ(counters[i]->Calls[static_cast<int>(c.ThrowIn)], expected) << "component " << i;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), thrown);
        const std::string name = "C" + std::to_string(c.Thrower);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name + " (")) << "the log names the object";
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(").") + c.Callback)) << "and the callback";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "thrown by " + name));

        // The next case reuses the names C0 to C2, so these objects are destroyed and one frame
        // without a fixed step is run before it starts.
        for (PhaseCounter* counter : counters) {
            Object::Destroy(counter->GetSceneObject());
        }
        Frames(1, 0.0f);
    }
}

} // namespace
} // namespace RampartTests
