/*
 * Checks a rotator that turns its object about the vertical axis to face a point, using a tween.
 * Pitch and roll keep their values, and the height of the point plays no part. A new request
 * replaces the running turn, which matters because the follow asks again in every frame.
 */
#include "app/cameras/CameraRotator.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::CameraRotator;

class CameraRotatorTest : public EngineFixture {
protected:
    CameraRotator& MakeRotator(Engine::Vector3 euler) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Rotator");
        object.GetTransform().SetRotation(Engine::Quaternion::Euler(euler));
        auto& rotator = object.AddComponent<CameraRotator>();
        // A linear ease spreads the turn evenly, so the results do not hang on the component's own
        // choice of curve.
        rotator._ease = Engine::Ease::Linear;
        return rotator;
    }
};

TEST_F(CameraRotatorTest, TurnsToFaceThePointKeepingPitchAndRoll) {
    CameraRotator& rotator = MakeRotator({20.0f, 0.0f, 0.0f});
    Frames(1, 0.1f);
    // From the origin the point lies toward +x, which is a yaw of 90 degrees. Its height of 3
    // would tilt the view if it were not ignored.
    rotator.RotateTowards({5.0f, 3.0f, 0.0f});
    Frames(30, 0.1f);
    Engine::Vector3 angles = rotator.GetTransform().Rotation().EulerAngles();
    EXPECT_NEAR(angles.x, 20.0f, 1e-2f);
    EXPECT_NEAR(angles.y, 90.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-2f);
}

// Asked every frame, as the follow framing does: each turn is replaced by the next one
// before the frame loop steps it, and the rig must still come round.
TEST_F(CameraRotatorTest, TurnsWhenAskedEveryFrame) {
    CameraRotator& rotator = MakeRotator({0.0f, 0.0f, 0.0f});
    Frames(1, 0.1f);
    for (int i = 0; i < 40; ++i) {
        rotator.RotateTowards({5.0f, 0.0f, 0.0f});
        Frames(1, 0.1f);
    }
    // Constantly restarted turns close in on the heading without a full run of their own, hence
    // the wide margin of 3 degrees.
    EXPECT_NEAR(rotator.GetTransform().Rotation().EulerAngles().y, 90.0f, 3.0f);
}

TEST_F(CameraRotatorTest, StartsNothingWhenFacingThePointOrStandingOnIt) {
    CameraRotator& rotator = MakeRotator({0.0f, 90.0f, 0.0f});
    Frames(1, 0.1f);
    // The yaw is already 90 degrees, so there is nothing to turn.
    rotator.RotateTowards({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Engine::Tweens::IsTweening(rotator.GetTransform()));
    // A point at the rotator's own position gives no direction to face, so no tween may start.
    rotator.RotateTowards(rotator.GetTransform().Position());
    EXPECT_FALSE(Engine::Tweens::IsTweening(rotator.GetTransform()));
}

} // namespace
} // namespace RampartTests
