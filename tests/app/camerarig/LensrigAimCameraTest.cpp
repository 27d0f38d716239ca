/*
 * Checks how the aim component places the camera so that a box fits the picture. The distance is
 * the larger of two needs, one from the box's width and one from its height, and the camera stands
 * back from the box by that much along the main camera's view. The tests read the sums directly
 * from the component and also run frames to see the same position arrive at the main camera. The
 * last test covers the conditions under which the component must not touch the rig.
 */
#include "app/camerarig/LensrigAimCamera.h"

#include "engine/physics/BoxCollider.h"
#include "tests/app/camerarig/CameraRigFixture.h"
#include "tests/engine/math/MathExpectations.h"

#include <cmath>
#include <functional>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::App::CameraRig::LensrigAimCamera;

class LensrigAimCameraTest : public CameraRigFixture {
protected:
    // The collider stays at its object's origin, so the object's position is the box centre. The
    // aim goes on the shared virtual camera object, so a test should call this once.
    LensrigAimCamera& MakeAim(Vector3 boxCentre, Vector3 boxSize) {
        Engine::SceneObject& box = Engine::SceneObject::Create("Battlefield");
        box.GetTransform().SetPosition(boxCentre);
        auto& collider = box.AddComponent<Engine::BoxCollider>();
        collider.SetSize(boxSize);
        auto& aim = virtualObject->AddComponent<LensrigAimCamera>();
        aim._boxCollider = &collider;
        return aim;
    }
};

// Distance is measured from the box centre to the camera, along the view.
struct FrameCase {
    const char* Name;
    Vector3 Size;
    float Distance;
};

class LensrigAimCameraFrameTest : public LensrigAimCameraTest,
                                  public ::testing::WithParamInterface<FrameCase> {};

// The portrait reference picture (9:16) at 60°: tan-half 0.57735 up, 0.32476 across.
TEST_P(LensrigAimCameraFrameTest, StandsBackAlongTheViewByTheDecidingTerm) {
    const FrameCase& c = GetParam();
    LensrigAimCamera& aim = MakeAim({0.0f, 0.0f, 50.0f}, c.Size);
    Frames(1);
    // The main camera looks along +z, so standing back lowers z: for the wide box 50 - 30.792 =
    // 19.208.
    EXPECT_TRUE(Near(Shown(), {0.0f, 0.0f, 50.0f - c.Distance}, 1e-2f)) << c.Name;
    EXPECT_NEAR(aim.CalcCameraPosition(60.0f, 9.0f / 16.0f).z, 50.0f - c.Distance, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LensrigAimCameraFrameTest,
                         ::testing::Values(FrameCase{"wide box: width decides", {20.0f, 2.0f, 2.0f}, 30.792f},
                                           FrameCase{
                                               "tall box: height decides", {1.0f, 20.0f, 1.0f}, 17.321f}));

TEST_F(LensrigAimCameraTest, MeasuresTheBoxWithItsMargins) {
    LensrigAimCamera& aim = MakeAim({3.0f, 1.0f, 7.0f}, {4.0f, 2.0f, 6.0f});
    aim._extraBounds = {0.5f, 0.25f, 1.0f};
    // Width is a half extent plus its margin: 4 / 2 + 0.5 = 2.5. Height, in contrast, also counts
    // the centre's y: 1 + 2 / 2 + 0.25 = 2.25.
    EXPECT_FLOAT_EQ(aim.Width(), 2.5f);
    EXPECT_FLOAT_EQ(aim.WidthCenter(), 3.0f);
    EXPECT_FLOAT_EQ(aim.Height(), 1.0f + 1.0f + 0.25f);
    // With Z as the width axis the same sums use the box's depth: 6 / 2 + 1 = 4, around the
    // centre's z of 7.
    aim._widthAxis = LensrigAimCamera::Axis::Z;
    EXPECT_FLOAT_EQ(aim.Width(), 4.0f);
    EXPECT_FLOAT_EQ(aim.WidthCenter(), 7.0f);
    // The coordinate off the width axis is kept from the argument (x = 9), while height and width
    // axis come from the box centre (1 and 7).
    EXPECT_TRUE(Near(aim.FocusCamera({9.0f, 9.0f, 9.0f}), {9.0f, 1.0f, 7.0f}));
}

TEST_F(LensrigAimCameraTest, RaycastPlaneIsBuiltOnceFromTheViewAtFirstUse) {
    LensrigAimCamera& aim = MakeAim({0.0f, 0.0f, 50.0f}, {2.0f, 2.0f, 2.0f});
    Engine::Plane first = aim.RaycastPlane();
    EXPECT_TRUE(Near(first.Normal, Vector3::Back()));
    // Turning the view and moving the box would alter both normal and distance if the plane were
    // built again, so equal values prove that the first plane is kept.
    mainCamera->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    aim._boxCollider->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(aim.RaycastPlane().Normal, first.Normal));
    EXPECT_FLOAT_EQ(aim.RaycastPlane().Distance, first.Distance);
}

TEST_F(LensrigAimCameraTest, CompensationAndBiasNeverBringTheCameraCloser) {
    LensrigAimCamera& aim = MakeAim({0.0f, 0.0f, 50.0f}, {20.0f, 2.0f, 2.0f});
    aim._distanceCompensation = true;
    mainCamera->GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    // The uncompensated position, built by hand from the larger of the two distances, serves as
    // the lower bound.
    Vector3 plain = aim.GetCameraPosition(
        std::max(aim.GetMinDistanceByWidth(60.0f, 9.0f / 16.0f), aim.GetMinDistanceByHeight(60.0f)));
    Vector3 compensated = aim.CalcCameraPosition(60.0f, 9.0f / 16.0f);
    // The small allowance keeps rounding from failing the test when both distances are equal.
    EXPECT_GE(Vector3::Distance(compensated, {0.0f, 0.0f, 50.0f}) + 1e-4f,
              Vector3::Distance(plain, {0.0f, 0.0f, 50.0f}));
}

// Each case leaves the virtual camera where its transform stands.
TEST_F(LensrigAimCameraTest, OffAMissingBoxOrNoMainCameraLeaveTheRigAlone) {
    const std::function<void(LensrigAimCamera&)> cases[] = {
        [](LensrigAimCamera& aim) { aim.SetEnabled(false); },
        [](LensrigAimCamera& aim) { aim._boxCollider.Reset(); },
        [this](LensrigAimCamera&) { mainCamera->GetSceneObject().SetTag("Untagged"); },
    };
    LensrigAimCamera& aim = MakeAim({0.0f, 0.0f, 50.0f}, {20.0f, 2.0f, 2.0f});
    // One case clears the component's reference, so a copy is kept to restore it for the next
    // round.
    auto box = aim._boxCollider;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // All the changes a case can make are undone before the next case acts, so that a single
        // cause is tested at a time.
        aim._applyAfter = Engine::RigStage::Body;
        aim.SetEnabled(true);
        aim._boxCollider = box;
        mainCamera->GetSceneObject().SetTag(Engine::Camera::MainCameraTag);
        virtualObject->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        cases[i](aim);
        Frames(1);
        // When the main camera has lost its tag, Shown still reads it through the fixture's own
        // pointer.
        EXPECT_TRUE(Near(Shown(), {1.0f, 2.0f, 3.0f})) << "case " << i;
    }
}

} // namespace
} // namespace RampartTests
