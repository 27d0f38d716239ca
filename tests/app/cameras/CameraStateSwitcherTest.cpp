/*
 * Checks the switcher that holds a list of camera framings and keeps one of them current. Changing
 * the framing blends smoothing speed, offset and field of view from their present values to the
 * new ones over the framing's transition time, or sets them at once if that time is unusable. The
 * current framing is stepped in every frame unless the switcher is frozen, and it moves the rig
 * through the manager's parts. The first framing is entered on the first frame, so state checked
 * or set before that frame behaves differently.
 */
#include "app/cameras/CameraStateSwitcher.h"

#include "tests/app/cameras/CameraRigFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::CameraState;

class CameraStateSwitcherTest : public CameraRigFixture {
protected:
    // The framings differ in their values, and the members keep them reachable so that tests can
    // compare the current state by pointer.
    void BuildThree() {
        a = Framing(0.1f, 1.0f, 40.0f);
        b = Framing(0.2f, 1.0f, 50.0f);
        c = Framing(0.3f, 1.0f, 60.0f);
        BuildRig({a, b, c});
    }
    std::shared_ptr<CameraState> a, b, c;
};

TEST_F(CameraStateSwitcherTest, StartsInTheFirstFramingAndHandsEveryFramingItsController) {
    BuildThree();
    // Activating the rig does not choose a framing yet; the first frame does.
    EXPECT_EQ(switcher->State(), nullptr);
    Frames(1, 0.1f);
    EXPECT_EQ(switcher->State(), a.get());
    // The framings not in use get their controller as well, so a later switch finds them ready.
    for (const auto& state : {a, b, c}) {
        EXPECT_EQ(state->Controller.Get(), switcher);
    }
}

TEST_F(CameraStateSwitcherTest, NextAndPreviousWrapRoundTheList) {
    BuildThree();
    Frames(1, 0.1f);
    struct Step {
        bool next;
        CameraState* expected;
    };
    // Three steps forward return to the first framing, and the first step back from there wraps to
    // the last.
    const Step steps[] = {{true, b.get()},  {true, c.get()},  {true, a.get()},
                          {false, c.get()}, {false, b.get()}, {false, a.get()}};
    for (const Step& step : steps) {
        step.next ? switcher->SetNextState() : switcher->SetPreviousState();
        EXPECT_EQ(switcher->State(), step.expected);
    }
}

TEST_F(CameraStateSwitcherTest, WithoutACurrentFramingNextTakesTheFirstAndPreviousTheLast) {
    BuildThree();
    // No frame has run, so there is no current framing to step back from.
    switcher->SetPreviousState();
    EXPECT_EQ(switcher->State(), c.get());

    // This framing can be made current but is not in the list, so it has no neighbours and next
    // starts from the front.
    auto other = Framing(0.5f, 0.0f, 45.0f);
    ASSERT_TRUE(switcher->TryChangeState(other));
    switcher->SetNextState();
    EXPECT_EQ(switcher->State(), a.get());
}

TEST_F(CameraStateSwitcherTest, EmptyListAndMissingStateChangeNothing) {
    BuildRig({});
    Frames(1, 0.1f);
    switcher->SetNextState();
    switcher->SetPreviousState();
    switcher->SetFirstState();
    EXPECT_EQ(switcher->State(), nullptr);
    EXPECT_FALSE(switcher->TryChangeState(nullptr));
    EXPECT_EQ(switcher->State(), nullptr);
}

TEST_F(CameraStateSwitcherTest, ABlendEndsOnTheFramingsValues) {
    BuildRig({Framing(0.5f, 0.6f, 80.0f, {1.0f, 2.0f, 3.0f})});
    // Set before the first frame, because the blend takes its starting view from the camera when
    // it begins.
    camera->SetFieldOfView(60.0f);
    Frames(1, 0.1f);
    EXPECT_TRUE(switcher->IsTransitioning());
    Frames(3, 0.1f);
    // Part of the way: strictly between the old values and the new.
    EXPECT_GT(switcher->SmoothSpeed(), 0.0f);
    EXPECT_LT(switcher->SmoothSpeed(), 0.5f);
    EXPECT_GT(camera->FieldOfView(), 60.0f);
    EXPECT_LT(camera->FieldOfView(), 80.0f);
    // Nine frames in all make 0.9 seconds, past the transition time of 0.6.
    Frames(5, 0.1f);
    EXPECT_FALSE(switcher->IsTransitioning());
    // The end values must be met exactly, not merely approached.
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.5f);
    EXPECT_EQ(switcher->SmoothedOffset(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.0f);
}

// A long blend that is still running when a short one starts must not go on writing its
// own view and smoothing once the short one is done.
TEST_F(CameraStateSwitcherTest, ANewFramingStopsTheBlendBeforeIt) {
    auto slow = Framing(0.9f, 3.0f, 30.0f, {0.0f, 9.0f, 0.0f});
    auto quick = Framing(0.2f, 0.3f, 90.0f, {0.0f, 1.0f, 0.0f});
    BuildRig({slow, quick});
    // After 0.3 seconds the slow blend still has most of its 3 seconds to go.
    Frames(3, 0.1f);
    ASSERT_TRUE(switcher->TryChangeState(quick));
    // Checked at the end to be below 0.9, which proves that the slow blend was really cut short
    // and had not finished.
    float speedWhenSwitched = switcher->SmoothSpeed();
    // Well after the quick blend, well before the slow one would have ended.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 90.0f);
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.2f);
    // The total is now 4.3 seconds, beyond the slow blend's end, so a leftover blend would have
    // written its final 0.9 and 30 by now.
    Frames(30, 0.1f);
    EXPECT_EQ(switcher->State(), quick.get());
    EXPECT_FALSE(switcher->IsTransitioning());
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.2f);
    EXPECT_EQ(switcher->SmoothedOffset(), Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 90.0f);
    EXPECT_LT(speedWhenSwitched, 0.9f);
}

// The parameter is the transition time of the framing being switched to.
class CameraStateSwitcherInstantTest : public CameraStateSwitcherTest,
                                       public ::testing::WithParamInterface<float> {};

TEST_P(CameraStateSwitcherInstantTest, AFramingWithoutAPositiveTransitionTimeAppliesAtOnce) {
    auto start = Framing(0.1f, 0.0f, 50.0f);
    BuildRig({start});
    Frames(1, 0.1f);
    auto target = Framing(0.7f, GetParam(), 75.0f, {4.0f, 5.0f, 6.0f});
    ASSERT_TRUE(switcher->TryChangeState(target));
    // No frame has run since the change, so the values must have been set within the call itself.
    EXPECT_FALSE(switcher->IsTransitioning());
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.7f);
    EXPECT_EQ(switcher->SmoothedOffset(), Engine::Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 75.0f);
    // Further frames would expose a blend that was started anyway and writes over the values.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.7f);
    EXPECT_TRUE(std::isfinite(switcher->SmoothedOffset().x));
}

// NaN fails every ordered comparison and infinity passes a plain test for being positive, so both
// need their own case. A blend with an infinite time would never end.
INSTANTIATE_TEST_SUITE_P(CameraStateSwitcherTimes, CameraStateSwitcherInstantTest,
                         ::testing::Values(0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity()));

TEST_F(CameraStateSwitcherTest, FrozenSwitcherDoesNotStepItsFraming) {
    BuildRig({Framing(1.0f, 0.0f, 60.0f)});
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    manager->SetTarget(target.GetTransform());
    // Frozen before the first frame, so not a single step can have moved the mover.
    switcher->Freeze();
    Frames(10, 0.1f);
    EXPECT_EQ(mover->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    switcher->Unfreeze();
    // The target was set before the freeze and must still be followed afterwards.
    Frames(10, 0.1f);
    EXPECT_NEAR(mover->GetTransform().Position().z, 10.0f, 1e-3f);
}

TEST_F(CameraStateSwitcherTest, ResetStatesPutsTheSwitcherBackWhereItStarted) {
    BuildThree();
    // Set before the first frame, so that this is the position the switcher remembers as its
    // start.
    switcher->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    Frames(1, 0.1f);
    switcher->GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
    switcher->ResetStates();
    EXPECT_EQ(switcher->GetTransform().Position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
}

} // namespace
} // namespace RampartTests
