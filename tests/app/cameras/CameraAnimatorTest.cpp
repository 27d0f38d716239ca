/*
 * Checks how a scripted camera move and the normal follow take turns. Playing a move freezes the
 * state switcher, so the mover gets no more steps, and the end of the move unfreezes it and runs
 * the caller's action once. The end arrives as an animation event or as a direct call.
 */
#include "app/cameras/CameraAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/app/cameras/CameraRigFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::CameraAnimator;

class CameraAnimatorTest : public CameraRigFixture {
protected:
    void SetUp() override {
        // Full smoothing and no transition time let the follow reach its target within a few
        // frames, so a mover still at the origin must be held back.
        BuildRig({Framing(1.0f, 0.0f, 60.0f)});
        Engine::SceneObject& object = Engine::SceneObject::Create("Animator", rigObject);
        animator = &object.AddComponent<Engine::Animator>();
        cameraAnimator = &object.AddComponent<CameraAnimator>();
        // The rig was built and activated before this object existed, so the component and the
        // manager both look up their parts again. Without this the manager would not know the
        // animator.
        cameraAnimator->ResetParts();
        manager->ResetParts();
        target = &Engine::SceneObject::Create("Target");
        target->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        manager->SetTarget(target->GetTransform());
    }

    Engine::Animator* animator = nullptr;
    CameraAnimator* cameraAnimator = nullptr;
    Engine::SceneObject* target = nullptr;
};

TEST_F(CameraAnimatorTest, WhileAMovePlaysTheFollowDoesNotRun) {
    ASSERT_EQ(manager->Animator(), cameraAnimator);
    Engine::LogCapture log; // the bare animator has no "Intro" state: a warning only
    int ended = 0;
    cameraAnimator->Play(
        "Intro", [&ended] { ++ended; }, true);
    Frames(5, 0.1f);
    EXPECT_TRUE(switcher->IsFrozen());
    // An unfrozen follow would have reached z = 10 in these five frames.
    EXPECT_EQ(mover->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));

    // Stands in for the event at the end of a clip; the function name decides what the component
    // does with it.
    Engine::AnimationEvent event;
    event.FunctionName = "EndAnimation";
    cameraAnimator->OnAnimationEvent(event);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(switcher->IsFrozen());
    Frames(5, 0.1f);
    EXPECT_NEAR(mover->GetTransform().Position().z, 10.0f, 1e-3f);

    // The action was forgotten: a second end runs nothing.
    cameraAnimator->EndAnimation();
    EXPECT_EQ(ended, 1);
}

TEST_F(CameraAnimatorTest, KeepsTheAnimatorOnWhenToldNotToDisable) {
    Engine::LogCapture log;
    // The null action must be accepted, and the last argument alone decides whether the animator
    // is switched off at the end.
    cameraAnimator->Play("Intro", nullptr, false);
    cameraAnimator->EndAnimation();
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_FALSE(switcher->IsFrozen());
}

TEST_F(CameraAnimatorTest, PlayWithoutAnAnimatorIsRefusedAndFreezesNothing) {
    cameraAnimator->_animator.Reset();
    // A broken contract would normally abort the process; with that suspended, the refusal can be
    // read from the log.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    cameraAnimator->Play("Intro", nullptr, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no animator"));
    // Had the switcher been frozen before the refusal, no animation would be there to end and
    // release it.
    EXPECT_FALSE(switcher->IsFrozen());
}

} // namespace
} // namespace RampartTests
