/*
 * Exercises FollowTarget in two ways: by calling Destination directly with fixed positions, and by
 * letting frames run and reading the object's transform. Movement depends on a template loop that
 * exists and is marked as started; until then frames leave the pose alone. The last tests cover
 * ClearParameters, which puts back the pose held when the component became active, with and
 * without a camera and children.
 */
#include "app/cameras/FollowTarget.h"

#include "core/extensions/ArgumentOutOfRangeError.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "tests/app/cameras/CameraRigFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::FollowTarget;
using Rampart::App::Cameras::MoveType;

class FollowTargetTest : public CameraRigFixture {};

TEST_F(FollowTargetTest, DestinationFollowsTheAxesOfTheMoveType) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
    auto& follower = object.AddComponent<FollowTarget>();
    // Offsets are subtracted from the target: x is 10 - (-1) = 11 and z is 30 - 3 = 27. An axis
    // the move type leaves out keeps its current value, so OnlyZ gives 7, 8, 27.
    follower.XOffset = -1.0f;
    follower.YOffset = -2.0f;
    follower.ZOffset = 3.0f;
    const Engine::Vector3 current{7.0f, 8.0f, 9.0f};
    const Engine::Vector3 target{10.0f, 20.0f, 30.0f};
    // Followed: x → 11, y → 22, z → 27.
    struct Case {
        MoveType type;
        Engine::Vector3 expected;
    };
    const Case cases[] = {
        {MoveType::OnlyZ, {7.0f, 8.0f, 27.0f}}, {MoveType::ZX, {11.0f, 8.0f, 27.0f}},
        {MoveType::ZY, {7.0f, 22.0f, 27.0f}},   {MoveType::ZXY, {11.0f, 22.0f, 27.0f}},
        {MoveType::XY, {11.0f, 22.0f, 9.0f}},   {MoveType::OnlyX, {11.0f, 8.0f, 9.0f}},
        {MoveType::OnlyY, {7.0f, 22.0f, 9.0f}},
    };
    for (const Case& c : cases) {
        follower.MoveType = c.type;
        EXPECT_EQ(follower.Destination(current, target), c.expected) << static_cast<int>(c.type);
    }
    // A value that matches none of the seven types above must throw; returning some position would
    // hide a bad setting.
    follower.MoveType = static_cast<MoveType>(7);
    EXPECT_THROW(follower.Destination(current, target), Rampart::Core::Extensions::ArgumentOutOfRangeError);
}

TEST_F(FollowTargetTest, WithoutAStartedTemplateGameItStaysPut) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
    auto& follower = object.AddComponent<FollowTarget>();
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    follower.target = &target.GetTransform();
    // MakeTemplateLoop is not called here, so even a target 50 units away must not draw the object
    // off the origin.
    Frames(5, 0.1f);
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(FollowTargetTest, FollowsOnlyXOneUnitBeyondTheTargetOnceTheGameHasStarted) {
    auto& states = MakeTemplateLoop();
    Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
    object.GetTransform().SetPosition({0.0f, 3.0f, -4.0f});
    auto& follower = object.AddComponent<FollowTarget>();
    follower.MoveType = MoveType::OnlyX;
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({5.0f, 7.0f, 9.0f});
    follower.target = &target.GetTransform();
    Frames(5, 0.1f);
    // The loop exists but IsStarted has not been set yet, so the first five frames must change
    // nothing.
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(0.0f, 3.0f, -4.0f));
    states.IsStarted = true;
    Frames(5, 0.1f);
    // No offset is set here, so the 6 is the target's x of 5 minus a default offset of -1. y and z
    // keep the starting 3 and -4, not the target's 7 and 9.
    EXPECT_NEAR(object.GetTransform().Position().x, 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, 3.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().z, -4.0f);
}

TEST_F(FollowTargetTest, ClearParametersRestoresViewAndTheThreePoses) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
    // Kept inactive while it is built, so that inCamera and the three poses are in place before
    // activation. That state is what ClearParameters must bring back.
    object.SetActive(false);
    Engine::SceneObject& child = Engine::SceneObject::Create("Child", &object);
    Engine::SceneObject& grandchild = Engine::SceneObject::Create("Grandchild", &child);
    auto& view = grandchild.AddComponent<Engine::Camera>();
    view.SetFieldOfView(55.0f);
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    child.GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    grandchild.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    auto& follower = object.AddComponent<FollowTarget>();
    follower.inCamera = &view;
    object.SetActive(true);

    view.SetFieldOfView(90.0f);
    object.GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
    child.GetTransform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    grandchild.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    follower.ClearParameters();

    EXPECT_FLOAT_EQ(view.FieldOfView(), 55.0f);
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(child.GetTransform().LocalPosition(), Engine::Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_NEAR(grandchild.GetTransform().LocalRotation().EulerAngles().x, 30.0f, 1e-3f);
}

TEST_F(FollowTargetTest, ClearParametersWithoutChildrenOrCameraTouchesOnlyItsOwnPose) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
    auto& follower = object.AddComponent<FollowTarget>();
    object.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    follower.ClearParameters();
    // The check comes after both calls, so this one too must cope with a bare object and leave it
    // at the origin.
    follower.AAAAASTOP();
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace RampartTests
