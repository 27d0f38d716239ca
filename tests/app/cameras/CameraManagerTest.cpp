/*
 * Checks the manager that ties the rig's parts together and holds the target being followed. The
 * mode decides whether a target is kept as a rigidbody or as a transform, and the target position
 * is read from whichever is set. The follow tests let frames pass and check the mover, which
 * covers the path from target through framing to movement. The manager is reached through one
 * static instance, so tests that build several rigs remove the old one first.
 */
#include "app/cameras/CameraManager.h"

#include "engine/physics/Rigidbody.h"
#include "tests/app/cameras/CameraRigFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::CameraManager;
using Mode = CameraManager::CameraMode;

class CameraManagerTest : public CameraRigFixture {};

TEST_F(CameraManagerTest, InstanceIsTheLiveManager) {
    BuildRig({});
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_EQ(manager->Holder(), holder);
    EXPECT_EQ(manager->States(), switcher);
    EXPECT_EQ(manager->Mover(), mover);
    EXPECT_EQ(manager->Rotator(), rotator);
    Engine::Object::Destroy(*rigObject);
    // A frame is run so that the destruction has gone through before the instance is checked.
    Frames(1, 0.1f);
    EXPECT_EQ(CameraManager::Instance(), nullptr);
}

TEST_F(CameraManagerTest, TargetFollowsTheModeAndOnlyOneIsSet) {
    BuildRig({});
    Engine::SceneObject& withBody = Engine::SceneObject::Create("WithBody");
    withBody.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& body = withBody.AddComponent<Engine::Rigidbody>();
    // A kinematic body is not moved by gravity, so its position stays what the test has set.
    body.SetIsKinematic(true);
    Engine::SceneObject& plain = Engine::SceneObject::Create("Plain");
    plain.GetTransform().SetPosition({4.0f, 5.0f, 6.0f});

    struct Case {
        Mode mode;
        bool byBody; // SetTarget(Rigidbody) rather than SetTarget(Transform)
        Engine::Transform* transform;
        bool expectBody;
    };
    // In rigidbody mode a transform with a body is kept as that body, and one without falls back
    // to the transform. In transform mode a body passed in is kept as its transform.
    const Case cases[] = {
        {Mode::Rigidbody, false, &withBody.GetTransform(), true},
        {Mode::Rigidbody, false, &plain.GetTransform(), false},
        {Mode::Transform, false, &withBody.GetTransform(), false},
        {Mode::Rigidbody, true, nullptr, true},
        {Mode::Transform, true, nullptr, false},
    };
    for (const Case& c : cases) {
        manager->_mode = c.mode;
        // Removes what the last case left behind, so that a target of the other kind cannot linger
        // and satisfy a check.
        manager->SetTargetTransform(nullptr);
        if (c.byBody) {
            manager->SetTarget(body);
        } else {
            manager->SetTarget(*c.transform);
        }
        // For a target given by body, the transform to expect is that of the object carrying it.
        Engine::Transform* expectedTransform = c.byBody ? &withBody.GetTransform() : c.transform;
        if (c.expectBody) {
            EXPECT_EQ(manager->TargetRigidbody(), &body);
            EXPECT_EQ(manager->TargetTransform(), nullptr);
        } else {
            EXPECT_EQ(manager->TargetRigidbody(), nullptr);
            EXPECT_EQ(manager->TargetTransform(), expectedTransform);
        }
        // The position has to be the same however the target is stored.
        EXPECT_EQ(manager->GetTargetPosition(), expectedTransform->Position());
    }
}

TEST_F(CameraManagerTest, TargetPositionIsTheOriginWithoutATargetOrOnceItDies) {
    BuildRig({});
    EXPECT_EQ(manager->GetTargetPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    manager->SetTarget(target.GetTransform());
    // The manager still refers to the target when it dies, so it has to notice this and fall back
    // to the origin rather than read a dead object.
    Engine::Object::Destroy(target);
    Frames(1, 0.1f);
    EXPECT_EQ(manager->GetTargetPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(CameraManagerTest, FollowFramingMovesTheRigToTargetPlusOffsetInEitherMode) {
    for (Mode mode : {Mode::Transform, Mode::Rigidbody}) {
        BuildRig({Framing(1.0f, 0.0f, 60.0f, {0.0f, 5.0f, -2.0f})});
        manager->_mode = mode;
        Engine::SceneObject& target = Engine::SceneObject::Create("Target");
        target.GetTransform().SetPosition({1.0f, 0.0f, 10.0f});
        manager->SetTarget(target.GetTransform());
        // The goal is target plus offset: (1, 0, 10) + (0, 5, -2) = (1, 5, 8).
        Frames(10, 0.1f);
        Engine::Vector3 position = mover->GetTransform().Position();
        EXPECT_NEAR(position.x, 1.0f, 1e-3f);
        EXPECT_NEAR(position.y, 5.0f, 1e-3f);
        EXPECT_NEAR(position.z, 8.0f, 1e-3f);
        // The old rig and target must be gone before the next round builds its own, since the
        // manager is found through a single instance. The extra frame completes the removal.
        Engine::Object::Destroy(*rigObject);
        Engine::Object::Destroy(target);
        Frames(1, 0.1f);
    }
}

TEST_F(CameraManagerTest, TheRigStandsStillWhileTheTemplateGameIsPaused) {
    auto& states = MakeTemplateLoop();
    // Makes sure that the handler paused below is the one reached through the game logic's
    // instance; otherwise the pause would have no effect.
    ASSERT_EQ(Rampart::App::Template::GameLogic_Legacy::Instance()->States.Get(), &states);
    for (Mode mode : {Mode::Transform, Mode::Rigidbody}) {
        BuildRig({Framing(1.0f, 0.0f, 60.0f)});
        manager->_mode = mode;
        Engine::SceneObject& target = Engine::SceneObject::Create("Target");
        target.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        manager->SetTarget(target.GetTransform());
        states.IsPaused = true;
        Frames(5, 0.1f);
        // Half a second would be ample to reach the target, so the origin shows that the pause
        // held the rig in this mode.
        EXPECT_EQ(mover->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
        // The target was set before the pause and is not set again, so the follow has to resume by
        // itself.
        states.IsPaused = false;
        Frames(5, 0.1f);
        EXPECT_NEAR(mover->GetTransform().Position().z, 10.0f, 1e-3f);
        Engine::Object::Destroy(*rigObject);
        Engine::Object::Destroy(target);
        Frames(1, 0.1f);
    }
}

} // namespace
} // namespace RampartTests
