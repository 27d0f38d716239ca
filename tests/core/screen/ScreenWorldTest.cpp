/*
 * Checks conversions between screen, world and canvas against positions worked out by hand from
 * simple camera poses. The fixture builds cameras and moves the pointer, and a derived fixture
 * adds a screen bound under a camera that looks straight down. Static bound operations work on the
 * live component, whose stored bound is refreshed as frames pass. Cases with a missing camera or
 * instance expect a logged error with an unchanged or zero result, or an exception.
 */
#include "core/screen/ScreenBound.h"
#include "core/screen/SysUtilsWorld.h"
#include "core/screen/TestScreenPoint.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Rampart::Core::Screen {
namespace {

using Engine::Camera;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // The comparison includes the tolerance itself, so a tolerance of 0 asks for exact equality.
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

class ScreenWorldTest : public RampartTests::EngineFixture {
protected:
    // Passing false for main leaves the object untagged, which gives a scene with a camera but no
    // main camera.
    Camera& MakeCamera(Vector3 position, Vector3 euler, bool main = true) {
        SceneObject& object = SceneObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Quaternion::Euler(euler));
        if (main) {
            object.SetTag(Camera::MainCameraTag);
        }
        return object.AddComponent<Camera>();
    }

    // The injected event only counts once a frame has processed it, so the frame belongs to the
    // move.
    void MovePointer(Vector2 position) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(position));
        Frames(1, 0.02f);
    }

    static float Width() { return static_cast<float>(Engine::Screen::Width()); }
    static float Height() { return static_cast<float>(Engine::Screen::Height()); }
};

TEST_F(ScreenWorldTest, PointerMeetsTheGroundOrGivesZero) {
    Camera& camera = MakeCamera({2, 10, 3}, {90, 0, 0});
    MovePointer({Width() / 2, Height() / 2});
    // The camera looks straight down and the pointer is at the centre of the screen, so the ray
    // drops from (2, 10, 3) to the ground at (2, 0, 3).
    EXPECT_TRUE(Near(SysUtilsWorld::GetMousePositionInWorld(), {2, 0, 3}));

    // Tilted up, the ray never comes down to the ground.
    camera.GetTransform().SetRotation(Quaternion::Euler(-30, 0, 0));
    // The camera is still at (2, 10, 3), so the exact zero is the answer for a missed ground and
    // not a point under the camera.
    EXPECT_TRUE(Near(SysUtilsWorld::GetMousePositionInWorld(), Vector3::Zero(), 0.0f));
    // Below the ground looking up it meets it from beneath.
    camera.GetTransform().SetPosition({0, -5, 0});
    camera.GetTransform().SetRotation(Quaternion::Euler(-90, 0, 0));
    EXPECT_TRUE(Near(SysUtilsWorld::GetMousePositionInWorld(), {0, 0, 0}));
}

TEST_F(ScreenWorldTest, WithoutAMainCameraThePointerConversionRefuses) {
    MakeCamera({0, 10, 0}, {90, 0, 0}, false);
    // While this lives, the broken contract is logged and the call returns, which lets the test
    // look at both the result and the message.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    EXPECT_TRUE(Near(SysUtilsWorld::GetMousePositionInWorld(), Vector3::Zero(), 0.0f));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no main camera"));
}

TEST_F(ScreenWorldTest, WorldPositionOnScreenIsFromTheExactCentreInCanvasUnits) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    SceneObject& root = SceneObject::Create("Interface");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    float scale = canvas.ScaleFactor();
    // The scale is a divisor below, so the test stops here if it is not positive.
    ASSERT_GT(scale, 0.0f);

    // The point lies on the camera's line of sight, so it lands on the centre, which is the origin
    // of the result.
    Vector2 centre = SysUtilsWorld::GetWorldPositionOnScreen(canvas, camera, {0, 0, 5});
    EXPECT_NEAR(centre.x, 0.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-2f);
    // Takes the top right pixel corner out to a depth of 5 and converts it back. The result is
    // half the screen divided by the scale: 1080 pixels at a scale of 2 would give 270 units.
    Vector3 corner = camera.ScreenToWorldPoint({Width(), Height(), 5});
    Vector2 cornerOnCanvas = SysUtilsWorld::GetWorldPositionOnScreen(canvas, camera, corner);
    EXPECT_NEAR(cornerOnCanvas.x, Width() * 0.5f / scale, 1e-2f);
    EXPECT_NEAR(cornerOnCanvas.y, Height() * 0.5f / scale, 1e-2f);
}

class ScreenBoundTest : public ScreenWorldTest {
protected:
    // A camera 10 above the origin looking straight down (screen up is world +z).
    ScreenBound& MakeBound() {
        Camera& camera = MakeCamera({0, 10, 0}, {90, 0, 0});
        SceneObject& object = SceneObject::Create("Bound");
        // Kept inactive until MainCamera is set, so that the component does not become active
        // without its camera.
        object.SetActive(false);
        ScreenBound& bound = object.AddComponent<ScreenBound>();
        bound.MainCamera = &camera;
        object.SetActive(true);
        // Half of the ground seen from a height of 10: the height times the tangent of half the
        // vertical field of view. A field of 60 degrees would give about 5.77. The aspect then
        // turns it into the half width.
        halfZ = 10.0f * std::tan(camera.FieldOfView() * 0.5f * Engine::Mathf::Deg2Rad);
        halfX = halfZ * camera.Aspect();
        return bound;
    }

    float halfX = 0.0f;
    float halfZ = 0.0f;
};

TEST_F(ScreenBoundTest, TheBoundIsTheGroundSeenThroughTheLowerShareOfTheScreen) {
    MakeBound();
    ScreenBound::Bound bound = ScreenBound::GetBound();
    // The usable part ends at 85% of the visible depth, counted from the lower edge: -halfZ + 1.7
    // * halfZ = 0.7 * halfZ. That is why 0.6 is inside and 0.8 outside in the cases below. The
    // unscaled corners keep the full upper edge at halfZ.
    float line = -halfZ + 0.85f * 2 * halfZ;
    EXPECT_TRUE(Near(bound.LeftDownBound, {-halfX, 0, -halfZ}));
    EXPECT_TRUE(Near(bound.RightDownBound, {halfX, 0, -halfZ}));
    EXPECT_TRUE(Near(bound.LeftUpBound, {-halfX, 0, line}));
    EXPECT_TRUE(Near(bound.RightUpBound, {halfX, 0, line}));
    EXPECT_TRUE(Near(bound.LeftUpBoundUnscaled, {-halfX, 0, halfZ}));
    EXPECT_TRUE(Near(bound.RightUpBoundUnscaled, {halfX, 0, halfZ}));

    struct Case {
        Vector3 Point;
        bool Inside;
    };
    const Case cases[] = {
        {{0, 5, 0}, true},                         // height does not matter
        {{0, 0, 0.6f * halfZ}, true},              // below the share line
        {{0, 0, 0.8f * halfZ}, false},             // above it, still on screen
        {{-0.9f * halfX, 0, -0.9f * halfZ}, true}, // in the first triangle
        {{0.9f * halfX, 0, 0.6f * halfZ}, true},   // in the second
        {{1.1f * halfX, 0, 0}, false},
        {{0, 0, -1.1f * halfZ}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenBound::IsContainTopDown(c.Point), c.Inside)
            << c.Point.x << ", " << c.Point.y << ", " << c.Point.z;
    }
}

TEST_F(ScreenBoundTest, TheBoundFollowsTheCameraEveryFrame) {
    ScreenBound& bound = MakeBound();
    Frames(1, 0.02f);
    // The stored bound is optional and is dereferenced next, so the test must stop here if it is
    // empty.
    ASSERT_TRUE(bound.StoredBound().has_value());
    // A copy, so the next frame's update cannot change the value to compare with.
    Vector3 before = bound.StoredBound()->LeftDownBound;
    bound.MainCamera->GetTransform().SetPosition({4, 10, 0});
    // The camera has moved but no frame has run, so the query still answers from the old bound,
    // whose right edge is at halfX. After the frame the edge is at 4 + halfX and the same point is
    // inside.
    EXPECT_FALSE(ScreenBound::IsContainTopDown({4 + 0.9f * halfX, 0, 0}));
    Frames(1, 0.02f);
    EXPECT_TRUE(Near(bound.StoredBound()->LeftDownBound, before + Vector3{4, 0, 0}));
    EXPECT_TRUE(ScreenBound::IsContainTopDown({4 + 0.9f * halfX, 0, 0}));
}

TEST_F(ScreenBoundTest, CameraZOffsetFollowsTheMode) {
    ScreenBound& bound = MakeBound();
    Camera& camera = *bound.MainCamera;
    // With z at -4, MinusPos gives 4 and Pos gives -4, while Value ignores the camera and gives
    // the 7 set below.
    camera.GetTransform().SetPosition({0, 10, -4});
    bound.CameraZOffsetValue = 7;
    const std::pair<ScreenBound::ZOffsetMode, float> cases[] = {{ScreenBound::ZOffsetMode::MinusPos, 4},
                                                                {ScreenBound::ZOffsetMode::Pos, -4},
                                                                {ScreenBound::ZOffsetMode::Value, 7}};
    for (const auto& [mode, expected] : cases) {
        bound.CameraZOffsetMode = mode;
        EXPECT_FLOAT_EQ(bound.GetCameraZOffset(camera), expected) << static_cast<int>(mode);
    }
    // 9 is none of the modes above. The call must raise and not fall back to some offset.
    bound.CameraZOffsetMode = static_cast<ScreenBound::ZOffsetMode>(9);
    EXPECT_THROW(bound.GetCameraZOffset(camera), std::out_of_range);
}

TEST_F(ScreenBoundTest, StaticOperationsRaiseWithoutALiveInstance) {
    // Passes only when the operation throws a std::runtime_error whose whole text matches, so a
    // reworded message has to be changed here as well. An exception of another type leaves the
    // helper and fails the test.
    auto expectMessage = [](auto operation, const char* message) {
        try {
            operation();
            ADD_FAILURE() << "no exception for " << message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    ScreenBound& bound = MakeBound();
    // Shows that the operation works while the instance lives, so the later exceptions come from
    // its destruction.
    EXPECT_NO_THROW(ScreenBound::RecalculateBound());
    Engine::Object::Destroy(bound.GetSceneObject());
    Frames(1, 0.02f);

    expectMessage([] { ScreenBound::GetBound(); }, "Screen bound instacne not found");
    expectMessage([] { ScreenBound::RecalculateBound(); }, "Screen bound instance not found");
    expectMessage([] { ScreenBound::IsContainTopDown({}); }, "Screen bound instacne not found");
}

TEST_F(ScreenBoundTest, WithoutACameraTheStoredBoundStays) {
    ScreenBound& bound = MakeBound();
    // Fills the stored bound while the camera is still alive, since this is the value that has to
    // survive.
    ScreenBound::RecalculateBound();
    ScreenBound::Bound before = ScreenBound::GetBound();
    Engine::Object::Destroy(bound.MainCamera->GetSceneObject());
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Frames(2, 0.02f);
    // The reference to the camera reads as empty once its object is destroyed, so the component
    // can notice the loss.
    ASSERT_FALSE(bound.MainCamera);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no live camera"));
    // Tolerance 0: the bound must be kept exactly, not computed again.
    EXPECT_TRUE(Near(ScreenBound::GetBound().RightUpBound, before.RightUpBound, 0.0f));
}

TEST_F(ScreenWorldTest, TestScreenPointMarksTheCornersAtTheCameraDepth) {
    // Looking along +x from x = -10: the depth of 10 puts both markers on the plane x = 0.
    Camera& camera = MakeCamera({-10, 1, 2}, {0, 90, 0});
    SceneObject& object = SceneObject::Create("Corners");
    // Inactive until both markers are assigned, for the same reason as in MakeBound.
    object.SetActive(false);
    TestScreenPoint& test = object.AddComponent<TestScreenPoint>();
    Engine::Transform& min = SceneObject::Create("Min").GetTransform();
    Engine::Transform& max = SceneObject::Create("Max").GetTransform();
    test.MinBounds = &min;
    test.MaxBounds = &max;
    object.SetActive(true);
    Frames(1, 0.02f);

    EXPECT_NEAR(min.Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(max.Position().x, 0.0f, 1e-3f);
    // The z of a screen point is its distance along the camera's view, so 10 confirms the depth
    // while x and y confirm the corner.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(min.Position()), {0, 0, 10}, 1e-2f));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(max.Position()), {Width(), Height(), 10}, 1e-2f));
}

} // namespace
} // namespace Rampart::Core::Screen
