/*
 * Checks the components that move or turn an object after another one: copying a transform, aiming
 * at a target, facing the camera and floating a bar above a unit. Each test places objects, sets
 * the component's fields, advances frames of a fixed length and compares the resulting transforms.
 * Several components look for the main camera when they are added, so whether the camera is made
 * before or after them is part of what is tested.
 */
#include "core/effects/CameraBillboard.h"
#include "core/effects/DirectionBillboard.h"
#include "core/effects/LookAtCamera.h"
#include "core/effects/LookAtTransform.h"
#include "core/effects/SyncTransforms.h"
#include "core/effects/UIBillboard.h"
#include "engine/camera/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using namespace Rampart::Core::Effects;

constexpr float FrameDelta = 1.0f / 60.0f;

class TransformEffectsTest : public EngineFixture {
protected:
    Transform& MakeAt(const char* name, Vector3 position) {
        Transform& made = SceneObject::Create(name).GetTransform();
        made.SetPosition(position);
        return made;
    }
    // Uses the tag that marks the main camera; a Camera without it does not count as one, as a
    // later test shows.
    Transform& MakeMainCamera(Vector3 position) {
        Transform& made = MakeAt("Camera", position);
        made.GetSceneObject().SetTag(Engine::Camera::MainCameraTag);
        made.GetSceneObject().AddComponent<Engine::Camera>();
        return made;
    }
};

TEST_F(TransformEffectsTest, SyncTransformsCopiesItsSourceAsConfigured) {
    Transform& source = MakeAt("Source", {1, 2, 3});
    source.SetRotation(Quaternion::Euler(0, 90, 0));
    // This one gets no source and must stay where it was put.
    auto& none = MakeAt("None", {9, 9, 9}).GetSceneObject().AddComponent<SyncTransforms>();
    auto& follower = MakeAt("Follower", {}).GetSceneObject().AddComponent<SyncTransforms>();
    follower.SetTransform(&source);
    auto& turner = MakeAt("Turner", {}).GetSceneObject().AddComponent<SyncTransforms>();
    turner.SetTransform(&source);
    turner.SyncRotation = true;
    auto& once = MakeAt("Once", {}).GetSceneObject().AddComponent<SyncTransforms>();
    once.SetTransform(&source);
    once.SyncOnce = true;

    Frames(1, FrameDelta);
    // The source moves between two frames, which separates the followers from the one with
    // SyncOnce: that one keeps the first position, (1, 2, 3).
    source.SetPosition({4, 5, 6});
    Frames(1, FrameDelta);

    EXPECT_EQ(none.GetTransform().Position(), (Vector3{9, 9, 9}));
    EXPECT_EQ(follower.GetTransform().Position(), (Vector3{4, 5, 6}));
    EXPECT_EQ(follower.GetTransform().Rotation(), Quaternion::Identity());
    EXPECT_LT(Quaternion::Angle(turner.GetTransform().Rotation(), source.Rotation()), 0.01f);
    EXPECT_EQ(once.GetTransform().Position(), (Vector3{1, 2, 3}));
}

TEST_F(TransformEffectsTest, LookAtTransformTurnsAtMostItsSpeedPerFrame) {
    auto& gun = MakeAt("Gun", {}).GetSceneObject().AddComponent<LookAtTransform>();
    // The target is straight up, so the gun has to turn 90 degrees, which is -90 about x. At 6
    // degrees per frame that takes 15 frames: one here and 14 below.
    gun.SetTarget(&MakeAt("Target", {0, 10, 0}));
    Frames(1, FrameDelta);
    EXPECT_NEAR(Quaternion::Angle(gun.GetTransform().Rotation(), Quaternion::Identity()), 6.0f, 0.05f);
    Frames(14, FrameDelta);
    EXPECT_LT(Quaternion::Angle(gun.GetTransform().Rotation(), Quaternion::Euler(-90, 0, 0)), 0.05f);
}

// WantedEuler is the complete final rotation, including angles the component must leave alone.
struct AxisCase {
    Axis RotationAxis;
    Vector3 WantedEuler;
};

TEST_F(TransformEffectsTest, LookAtTransformPutsThePlaneAngleOnTheChosenAxis) {
    // The target lies 45 degrees up in the y-z plane, whatever its x.
    const AxisCase cases[] = {
        {Axis::X, {-45, 30, 0}},
        {Axis::Y, {0, -45, 0}},
        {Axis::Z, {0, 30, 45}},
        {Axis::XInverse, {225, 30, 0}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.RotationAxis));
        Transform& own = MakeAt("Gun", {0, 1, 1});
        own.SetRotation(Quaternion::Euler(0, 30, 0));
        auto& gun = own.GetSceneObject().AddComponent<LookAtTransform>();
        gun.RotationAxis = c.RotationAxis;
        gun.SetTarget(&MakeAt("Target", {7, 3, 3}));
        // At 6 degrees per frame, 60 frames are enough for a full turn, so even the largest angle
        // is reached.
        Frames(60, FrameDelta);
        EXPECT_LT(Quaternion::Angle(own.Rotation(), Quaternion::Euler(c.WantedEuler)), 0.05f);
    }
}

TEST_F(TransformEffectsTest, FacingComponentsFollowTheirReference) {
    // Woken before there is a main camera: it keeps its rotation.
    auto& blind = MakeAt("Blind", {}).GetSceneObject().AddComponent<LookAtCamera>();
    Transform& camera = MakeMainCamera({0, 5, -10});
    camera.SetRotation(Quaternion::Euler(20, 10, 0));
    // Takes the main camera by itself at creation.
    auto& billboard = MakeAt("Billboard", {}).GetSceneObject().AddComponent<CameraBillboard>();
    ASSERT_EQ(billboard.Target.Get(), &camera);
    billboard.rotationOffset = {0, 180, 0};
    auto& unaimed = MakeAt("Unaimed", {}).GetSceneObject().AddComponent<CameraBillboard>();
    // Init replaces the main camera as the target. The other object is not rotated, so the
    // billboard must end unrotated too.
    unaimed.Init(MakeAt("Other", {}));
    auto& looker = MakeAt("Looker", {3, 0, 0}).GetSceneObject().AddComponent<LookAtCamera>();
    auto& direction = MakeAt("Direction", {}).GetSceneObject().AddComponent<DirectionBillboard>();
    direction.Direction = {1, 0, 0};

    Frames(1, FrameDelta);
    EXPECT_LT(Quaternion::Angle(billboard.GetTransform().Rotation(),
                                camera.Rotation() * Quaternion::Euler(0, 180, 0)),
              0.05f);
    // The looker stands to the side at (3, 0, 0) but takes the camera's viewing direction; it does
    // not turn towards the camera's position.
    EXPECT_NEAR(Vector3::Distance(looker.GetTransform().Forward(), camera.Forward()), 0.0f, 1e-4f);
    // A direction of (1, 0, 0) is expected to give a quarter turn about x. A view along x would be
    // a quarter turn about y.
    EXPECT_LT(Quaternion::Angle(direction.GetTransform().Rotation(), Quaternion::Euler(90, 0, 0)), 0.05f);
    EXPECT_EQ(blind.GetTransform().Rotation(), Quaternion::Identity());
    EXPECT_EQ(unaimed.GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(TransformEffectsTest, CameraBillboardWithoutAMainCameraStaysAsItIs) {
    // There is a camera in the scene, but it lacks the main camera tag, so the billboard must not
    // pick it.
    MakeAt("Untagged", {}).GetSceneObject().AddComponent<Engine::Camera>();
    auto& billboard = MakeAt("Billboard", {}).GetSceneObject().AddComponent<CameraBillboard>();
    billboard.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    Frames(1, FrameDelta);
    EXPECT_FALSE(billboard.Target);
    EXPECT_LT(Quaternion::Angle(billboard.GetTransform().Rotation(), Quaternion::Euler(0, 45, 0)), 0.05f);
}

TEST_F(TransformEffectsTest, UIBillboardFloatsAboveItsTargetAndGoesWithIt) {
    Transform& unit = MakeAt("Unit", {1, 0, 2});
    Transform& camera = MakeMainCamera({0, 10, -10});
    // The bar starts as a child of the unit. Adding the component takes that parent as the target
    // and then moves the bar under the camera, all before the first frame.
    SceneObject& barObject = SceneObject::Create("Bar", &unit.GetSceneObject());
    auto& bar = barObject.AddComponent<UIBillboard>();
    EXPECT_EQ(bar.Target.Get(), &unit);
    EXPECT_EQ(bar.GetCamera().Get(), camera.GetSceneObject().GetComponent<Engine::Camera>());
    EXPECT_EQ(barObject.GetTransform().Parent(), &camera);
    // A Ref can still be asked whether the bar lives after it has been destroyed, which a plain
    // reference cannot.
    Engine::Ref<UIBillboard> barRef = &bar;

    Frames(1, FrameDelta);
    // The bar floats 1.5 above its target: y goes from 0 to 1.5 here and from 5 to 6.5 further
    // down.
    EXPECT_NEAR(Vector3::Distance(bar.GetTransform().Position(), {1, 1.5f, 2}), 0.0f, 1e-4f);

    // Going out of sight disables the component, so the bar stays at its old place while the unit
    // moves, and catches up in the first frame after it is visible again.
    bar.OnBecameInvisible();
    EXPECT_FALSE(bar.IsEnabled());
    unit.SetPosition({5, 5, 5});
    Frames(1, FrameDelta);
    EXPECT_NEAR(Vector3::Distance(bar.GetTransform().Position(), {1, 1.5f, 2}), 0.0f, 1e-4f);
    bar.OnBecameVisible();
    Frames(1, FrameDelta);
    EXPECT_NEAR(Vector3::Distance(bar.GetTransform().Position(), {5, 6.5f, 5}), 0.0f, 1e-4f);

    // The bar is no longer a child of the unit, so it does not go with it through the hierarchy.
    // The component has to notice the lost target itself, and must not take its new parent, the
    // camera, along.
    Engine::Object::Destroy(unit.GetSceneObject());
    Frames(2, FrameDelta);
    EXPECT_FALSE(barRef.IsAlive());
    EXPECT_TRUE(Engine::Ref<Transform>(&camera).IsAlive());
}

TEST_F(TransformEffectsTest, UIBillboardWithoutAMainCameraStaysUnderItsTarget) {
    Transform& unit = MakeAt("Unit", {1, 0, 2});
    SceneObject& barObject = SceneObject::Create("Bar", &unit.GetSceneObject());
    auto& bar = barObject.AddComponent<UIBillboard>();
    // With no camera to move under, the bar keeps the unit as its parent but is still raised by
    // 1.5.
    EXPECT_FALSE(bar.GetCamera());
    EXPECT_EQ(barObject.GetTransform().Parent(), &unit);
    Frames(1, FrameDelta);
    EXPECT_NEAR(Vector3::Distance(bar.GetTransform().Position(), {1, 1.5f, 2}), 0.0f, 1e-4f);
}

} // namespace
} // namespace RampartTests
