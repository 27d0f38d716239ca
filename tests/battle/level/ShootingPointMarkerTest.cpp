// The crosshair turns about the vertical to face the main camera while it shows, so a
// view down the field from behind the tower sees its arms, not their ends.

#include "battle/level/ShootingPointMarker.h"

#include "battle/level/ShootingPointBase.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase;
using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointMarker;
using Engine::Vector3;

// An aim point held under a finger.
class HeldPoint final : public ShootingPointBase {
public:
    void Hold() {
        SetIsActive(true);
        SetIsShow(true);
    }
    std::string TypeName() const override { return "HeldPoint"; }
};

struct ViewCase {
    const char* Name;
    Vector3 CameraAt;
};

void PrintTo(const ViewCase& view, std::ostream* os) {
    *os << view.Name;
}

class ShootingPointMarkerTest : public EngineFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ShootingPointMarkerTest, TheShownCrossFacesTheCameraAndStaysUpright) {
    Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
    eye.SetTag(Engine::Camera::MainCameraTag);
    eye.AddComponent<Engine::Camera>();
    eye.GetTransform().SetPosition(GetParam().CameraAt);
    Engine::SceneObject& pointObject = Engine::SceneObject::Create("Aim");
    pointObject.GetTransform().SetPosition({0.0f, 2.0f, 20.0f});
    auto& point = pointObject.AddComponent<HeldPoint>();
    Engine::SceneObject& cross = Engine::SceneObject::Create("Crosshair", &pointObject);
    auto& marker = cross.AddComponent<ShootingPointMarker>();
    marker._shootingPoint = Engine::Ref<ShootingPointBase>(point);
    point.Hold();
    Frames(1);

    // The cross's arms lie across its local x: that axis points at the camera (or away).
    Vector3 toCamera = GetParam().CameraAt - pointObject.GetTransform().Position();
    toCamera.y = 0.0f;
    const Vector3 normal = cross.GetTransform().Rotation() * Vector3::Right();
    EXPECT_NEAR(std::abs(Vector3::Dot(normal, toCamera.Normalized())), 1.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(cross.GetTransform().Rotation() * Vector3::Up(), Vector3::Up()), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, ShootingPointMarkerTest,
                         ::testing::Values(ViewCase{"AcrossTheFight", {-10.0f, 2.0f, 20.0f}},
                                           ViewCase{"FromTheOtherSide", {10.0f, 2.0f, 20.0f}},
                                           ViewCase{"FromBehindTheTower", {-3.2f, 11.5f, -14.3f}}),
                         [](const ::testing::TestParamInfo<ViewCase>& param) { return param.param.Name; });

} // namespace
} // namespace RampartTests
