/*
 * Pins down the camera's geometry and the rules for choosing the main camera. Points are projected
 * to pixels and to the 0..1 viewport, taken back to the world, turned into rays, and projected a
 * second time through the matrices, so that the separate paths must agree with one another. The
 * expected pixels rest on a 1080 by 1920 picture with y growing upwards and z carrying the depth
 * along the view. Further tests cover refused lens values, the default background and how Main()
 * reacts as tagged cameras are added, disabled or moved to the persistent scene.
 */
#include "engine/camera/Camera.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/TransformMath.h"
#include "engine/render/Screen.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

namespace RampartTests {
namespace {

using Engine::Camera;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Gives the tests a short way to place a camera in the scene that the engine fixture provides.
class CameraTest : public EngineFixture {
protected:
    // Builds a new object for the camera and returns the component on it. Pass `main` as true to
    // tag the object, since Main() passes over untagged cameras; the default leaves it untagged.
    Camera& MakeCamera(const std::string& name, Vector3 position, Quaternion rotation, bool main = false) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        if (main) {
            object.SetTag(Camera::MainCameraTag);
        }
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PointStraightAheadMapsToThePictureCentreAtItsDistance) {
    Camera& camera = MakeCamera("Cam", {3.0f, 2.0f, -4.0f}, Quaternion::Euler(20.0f, 35.0f, 0.0f));
    const Engine::Transform& transform = camera.GetTransform();
    // The camera is moved and turned, so a point built from its own forward axis reaches the
    // centre only if both position and rotation are undone correctly.
    Vector3 ahead = transform.Position() + transform.Forward() * 7.5f;

    EXPECT_TRUE(Near(camera.WorldToScreenPoint(ahead), {540.0f, 960.0f, 7.5f}, 1e-2f));
    // The viewport form divides the pixels by the picture size, so 540 of 1080 and 960 of 1920
    // both become 0.5, while the depth stays 7.5.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.5f}));
}

TEST_F(CameraTest, FrustumEdgesMapToThePictureEdges) {
    // A 90° vertical view: at distance 1 the picture spans ±1 up and ±aspect across.
    Camera& camera = MakeCamera("Cam", Vector3::Zero(), Quaternion::Identity());
    camera.SetFieldOfView(90.0f);
    float aspect = 1080.0f / 1920.0f;
    // The cases below are built from this ratio, so the test stops if the picture has another
    // shape.
    ASSERT_FLOAT_EQ(camera.Aspect(), aspect);

    struct Case {
        Vector3 World;
        Vector3 Screen;
    };
    // The scaled cases test the division by depth. For the last one, 3 up at depth 3 is 1 at depth
    // 1, the top edge at 1920; three aspects to the left at depth 3 is one aspect, the left edge
    // at 0.
    const Case cases[] = {
        {{0.0f, 1.0f, 1.0f}, {540.0f, 1920.0f, 1.0f}},
        {{0.0f, -2.0f, 2.0f}, {540.0f, 0.0f, 2.0f}},
        {{aspect, 0.0f, 1.0f}, {1080.0f, 960.0f, 1.0f}},
        {{-aspect * 3.0f, 3.0f, 3.0f}, {0.0f, 1920.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.World), c.Screen, 1e-2f));
    }
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
    Camera& camera = MakeCamera("Cam", {-1.0f, 8.0f, -12.0f}, Quaternion::Euler(35.0f, -20.0f, 5.0f));
    camera.SetFieldOfView(50.0f);
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 3.0f}, {-6.0f, 2.5f, -1.0f}};
    for (Vector3 world : points) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        // The way back relies on the depth in z, so the sample points must lie in front of the
        // camera.
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world, 1e-3f));
    }
}

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardAxis) {
    Camera& camera = MakeCamera("Cam", {2.0f, 5.0f, 1.0f}, Quaternion::Euler(45.0f, 90.0f, 0.0f));
    // The z of 123 must have no influence: only x and y choose the ray.
    Engine::Ray ray = camera.ScreenPointToRay({540.0f, 960.0f, 123.0f});
    EXPECT_TRUE(Near(ray.Origin, camera.GetTransform().Position()));
    EXPECT_TRUE(Near(ray.Direction, camera.GetTransform().Forward()));

    // A ray through any screen point passes back through that point.
    Engine::Ray corner = camera.ScreenPointToRay({100.0f, 1700.0f, 0.0f});
    Vector3 screen = camera.WorldToScreenPoint(corner.GetPoint(20.0f));
    // The depth of a point on a slanted ray is not under test here, so the expected value borrows
    // the measured z and only x and y are really compared.
    EXPECT_TRUE(Near(screen, {100.0f, 1700.0f, screen.z}, 1e-2f));
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    // Turned by 180° the camera looks down -z, so the world point at z = 5 is 5 behind it and the
    // one at z = -5 is 5 in front.
    Camera& camera = MakeCamera("Cam", Vector3::Zero(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f}).z, -5.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 0.0f, -5.0f}).z, 5.0f, 1e-4f);
    // On the camera's own plane the point is far off, but never NaN.
    Vector3 level = camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(std::isnan(level.x));
}

TEST_F(CameraTest, FollowsThePictureSize) {
    // With a square picture the aspect is 1, so under a 90° view the point (1, 1, 1) lies exactly
    // on the top right corner, (1000, 1000).
    Engine::Screen::SetSize(1000, 1000);
    Camera& camera = MakeCamera("Cam", Vector3::Zero(), Quaternion::Identity());
    camera.SetFieldOfView(90.0f);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({1.0f, 1.0f, 1.0f}), {1000.0f, 1000.0f, 1.0f}, 1e-2f));
    // The picture size is static state shared with other tests, so the reference size is put back.
    Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
}

TEST_F(CameraTest, BadLensValuesAreRefusedAndLeaveTheCameraAsItWas) {
    Camera& camera = MakeCamera("Cam", Vector3::Zero(), Quaternion::Identity());
    // Lets a broken contract be logged and return instead of aborting, so the camera can be
    // examined after the refused call.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    // Both ends of the range are refused, 0 as well as 180, and so is NaN. The angle must stay at
    // its default of 60 after each attempt.
    for (float fov : {0.0f, -5.0f, 180.0f, 400.0f, std::nanf("")}) {
        capture.Clear();
        camera.SetFieldOfView(fov);
        EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.0f) << fov;
    }
    // The near plane must be above zero and strictly closer than the far one, so the equal pair 5
    // and 5 is refused too. A refusal must leave both planes alone, not just the bad one.
    const std::pair<float, float> planes[] = {{0.0f, 10.0f}, {-1.0f, 10.0f}, {5.0f, 5.0f}, {5.0f, 1.0f}};
    for (auto [nearPlane, farPlane] : planes) {
        camera.SetClipPlanes(nearPlane, farPlane);
        EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.3f);
        EXPECT_FLOAT_EQ(camera.FarClipPlane(), 1000.0f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraInLoadOrder) {
    // An empty scene and a scene with only an untagged camera both give null, so callers of Main()
    // have to expect it.
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("Untagged", Vector3::Zero(), Quaternion::Identity());
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera& first = MakeCamera("First", Vector3::Zero(), Quaternion::Identity(), true);
    Camera& second = MakeCamera("Second", Vector3::Zero(), Quaternion::Identity(), true);
    EXPECT_EQ(Camera::Main(), &first);

    // Two ways to drop out are tried: disabling the component and deactivating its object. Once
    // `first` is enabled again it is returned again, so the choice is worked out from the current
    // state and not remembered.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
}

// One tagged object carries a Probe, a disabled camera and an enabled one, in that order. Main()
// must go on through the object's components and not give up at the first one or at the first
// camera.
TEST_F(CameraTest, MainLooksPastOtherComponentsAndDisabledCamerasOfATaggedObject) {
    SceneObject& rig = SceneObject::Create("Rig");
    rig.SetTag(Camera::MainCameraTag);
    rig.AddComponent<Probe>();
    Camera& off = rig.AddComponent<Camera>();
    off.SetEnabled(false);
    Camera& on = rig.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &on);
    on.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// `Kept` is older than `Local`, yet `Local` wins once it exists: the persistent scene is consulted
// only when the current scene offers no main camera.
TEST_F(CameraTest, MainFallsBackToThePersistentScene) {
    Camera& kept = MakeCamera("Kept", Vector3::Zero(), Quaternion::Identity(), true);
    SceneObject::DontDestroyOnLoad(kept.GetSceneObject());
    EXPECT_EQ(Camera::Main(), &kept);
    Camera& local = MakeCamera("Local", Vector3::Zero(), Quaternion::Identity(), true);
    EXPECT_EQ(Camera::Main(), &local);
}

TEST_F(CameraTest, ProjectionTimesViewLandsPointsWhereWorldToScreenPointDoes) {
    // A turned, raised camera and points all over its view: a sign or handedness
    // mismatch between the two paths shows up as a mirrored or flipped point.
    Camera& camera = MakeCamera("Cam", {2.0f, 5.0f, -8.0f}, Quaternion::Euler(25.0f, -30.0f, 10.0f));
    camera.SetFieldOfView(50.0f);
    camera.SetClipPlanes(0.5f, 200.0f);
    // The view matrix applies first, taking world to camera space, and the projection second, so
    // the product reads from right to left.
    Engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Engine::Transform& transform = camera.GetTransform();
    const Vector3 offsets[] = {{0.0f, 0.0f, 10.0f},
                               {2.0f, 1.0f, 6.0f},
                               {-3.0f, 2.5f, 12.0f},
                               {1.5f, -4.0f, 20.0f},
                               {-0.5f, -0.5f, 1.0f}};
    for (Vector3 offset : offsets) {
        // Offsets are given in the camera's own axes and turned into the world here, so z is the
        // depth: from 1 to 20, well inside the clip planes at 0.5 and 200.
        Vector3 world = transform.Position() + transform.Rotation() * offset;
        Vector3 ndc = viewProjection.MultiplyPoint(world);
        // Moves normalised coordinates from -1..1 to pixels: 0 becomes 0.5 of the width, the
        // centre, and 1 becomes the full width.
        Vector3 fromMatrices{(ndc.x * 0.5f + 0.5f) * camera.PixelWidth(),
                             (ndc.y * 0.5f + 0.5f) * camera.PixelHeight(), 0.0f};
        Vector3 screen = camera.WorldToScreenPoint(world);
        // Depth is left out by setting both z values to 0, because the matrices give a normalised
        // depth and the other path gives a distance.
        EXPECT_TRUE(Near(fromMatrices, {screen.x, screen.y, 0.0f}, 0.05f)) << offset.x << ", " << offset.y;
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
    // The clip planes sit at the ends of OpenGL's depth range.
    EXPECT_NEAR(viewProjection.MultiplyPoint(transform.Position() + transform.Forward() * 0.5f).z, -1.0f,
                1e-4f);
    EXPECT_NEAR(viewProjection.MultiplyPoint(transform.Position() + transform.Forward() * 200.0f).z, 1.0f,
                1e-3f);
}

TEST_F(CameraTest, BackgroundIsADarkBlueGreyUntilSet) {
    Camera& camera = MakeCamera("Cam", Vector3::Zero(), Quaternion::Identity());
    Engine::Color background = camera.BackgroundColor();
    // The default is tested by its character, bluer than red, fairly dark and opaque, so the exact
    // shade can be tuned without touching this test.
    EXPECT_GT(background.b, background.r);
    EXPECT_LT(background.MaxColorComponent(), 0.6f);
    EXPECT_FLOAT_EQ(background.a, 1.0f);
    camera.SetBackgroundColor(Engine::Color::Red());
    EXPECT_EQ(camera.BackgroundColor(), Engine::Color::Red());
}

} // namespace
} // namespace RampartTests
