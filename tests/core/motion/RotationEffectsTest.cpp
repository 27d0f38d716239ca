/*
 * Compares two ways of spinning an object. rotate adds its speeds as degrees once per frame, so
 * the frame rate sets how fast it turns, while Rotatable runs a looping tween in time that starts
 * when the component is enabled and ends when it is disabled.
 */
#include "core/motion/Rotatable.h"
#include "core/motion/rotate.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Core::Motion::Rotatable;
using Rampart::Core::Motion::rotate;

class RotationEffectsTest : public EngineFixture {};

// The turn is per frame: one second at 30 frames turns half as far as at 60.
TEST_F(RotationEffectsTest, RotateTurnsByItsSpeedEveryFrame) {
    struct Case {
        int frames;
        float expectedYaw;
    };
    // One degree a frame gives 30 degrees after 30 frames and 60 after 60, though both runs last
    // one second.
    for (const Case& c : {Case{30, 30.0f}, Case{60, 60.0f}}) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Spinner");
        auto& spinner = object.AddComponent<rotate>();
        spinner.XSpeed = 0.0f;
        spinner.YSpeed = 1.0f;
        spinner.ZSpeed = 0.0f;
        Frames(c.frames, 1.0f / static_cast<float>(c.frames));
        EXPECT_NEAR(object.GetTransform().Rotation().EulerAngles().y, c.expectedYaw, 1e-2f);
        Engine::Object::Destroy(object);
        Frames(1, 0.01f);
    }
}

TEST_F(RotationEffectsTest, RotatableSpinsWhileEnabledAndStopsWhenDisabled) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Spinner");
    auto& spinner = object.AddComponent<Rotatable>();
    Frames(25, 0.1f); // 2.5 s of a 5 s loop: half a turn
    EXPECT_NEAR(object.GetTransform().LocalRotation().EulerAngles().y, 180.0f, 2.0f);
    spinner.SetEnabled(false);
    // The tween must be gone at once, before another frame runs; otherwise it would go on turning
    // the object.
    EXPECT_FALSE(Engine::Tweens::IsTweening(object.GetTransform()));
    Engine::Quaternion stopped = object.GetTransform().LocalRotation();
    Frames(5, 0.1f);
    EXPECT_EQ(object.GetTransform().LocalRotation(), stopped);
}

TEST_F(RotationEffectsTest, RotatableWithoutASpeedStandsStill) {
    for (float speed : {0.0f, -1.0f}) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Spinner");
        // Inactive while _speed is set, so the component first wakes with the value under test; no
        // frame is needed before the check.
        object.SetActive(false);
        object.AddComponent<Rotatable>()._speed = speed;
        object.SetActive(true);
        EXPECT_FALSE(Engine::Tweens::IsTweening(object.GetTransform())) << speed;
    }
}

} // namespace
} // namespace RampartTests
