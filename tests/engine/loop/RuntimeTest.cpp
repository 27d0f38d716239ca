#include "engine/log/Contract.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

class FrameLoop : public EngineFixture {};

struct DeltaRecorder : Behaviour {
    std::vector<float> FixedDeltas;
    std::vector<float> Deltas;
    void FixedUpdate() override { FixedDeltas.push_back(Time::DeltaTime()); }
    void Update() override { Deltas.push_back(Time::DeltaTime()); }
};

TEST_F(FrameLoop, TimeScaleZeroStopsScaledTimeAndFixedStepsButNotRealTime) {
    DeltaRecorder& recorder = SceneObject::Create("R").AddComponent<DeltaRecorder>();
    Frames(1, 0.04f);
    recorder.FixedDeltas.clear();
    Time::SetTimeScale(0.0f);
    const double scaledBefore = Time::ScaledTime();
    const double realBefore = Time::RealtimeSinceStartup();
    const int64_t frameBefore = Time::FrameCount();

    Frames(5, 0.04f);
    EXPECT_TRUE(recorder.FixedDeltas.empty());
    EXPECT_EQ(recorder.Deltas.back(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.04f);
    EXPECT_EQ(Time::ScaledTime(), scaledBefore);
    EXPECT_NEAR(Time::RealtimeSinceStartup() - realBefore, 0.2, 1e-6);
    EXPECT_EQ(Time::FrameCount(), frameBefore + 5);

    Time::SetTimeScale(1.0f);
    Frames(1, 0.04f);
    EXPECT_THAT(recorder.FixedDeltas, ElementsAre(0.02f, 0.02f))
        << "DeltaTime reads the fixed step inside it";
    EXPECT_FLOAT_EQ(recorder.Deltas.back(), 0.04f);
}

TEST_F(FrameLoop, ALongFrameIsCappedBeforeScaling) {
    Frames(1, 5.0f);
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
    runtime.Step(-0.5f);
    runtime.Step(std::nanf(""));
    EXPECT_EQ(Time::UnscaledTime(), before);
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
    int render = runtime.AddFrameHook(FramePhase::Render, [&] { order.push_back("Render"); });
    runtime.AddFrameHook(FramePhase::UI, [&] { order.push_back("UI"); });
    runtime.AddFrameHook(FramePhase::Tweens, [&] { order.push_back("Tweens"); });
    runtime.AddFrameHook(FramePhase::FixedStep, [&] { order.push_back("Physics"); });
    Frames(1, 0.02f);
    EXPECT_THAT(order, ElementsAre("Physics", "Update", "LateUpdate", "Tweens", "UI", "Render"));

    order.clear();
    runtime.RemoveFrameHook(render);
    Frames(1, 0.0f);
    EXPECT_THAT(order, ElementsAre("Update", "LateUpdate", "Tweens", "UI"));
}

} // namespace
} // namespace RampartTests
