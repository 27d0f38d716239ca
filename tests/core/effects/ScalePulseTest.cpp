/*
 * Checks a component that swings an object's scale between its resting size and a wider one until
 * it is stopped. Play starts the swing, while Stop or disabling the component ends it and restores
 * the resting scale.
 */
#include "core/effects/ScalePulse.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Core::Effects::ScalePulse;

class ScalePulseTest : public EngineFixture {
protected:
    // A resting scale of 2 and a factor of 1.5 give a widest scale of 3. A half period of 0.5
    // seconds makes a full swing last 1 second.
    ScalePulseTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Look");
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        pulse = &object.AddComponent<ScalePulse>();
        pulse->_scaleFactor = 1.5f;
        pulse->_halfPeriod = 0.5f;
    }

    float Scale() const { return pulse->GetTransform().LocalScale().x; }

    ScalePulse* pulse = nullptr;
};

TEST_F(ScalePulseTest, SwingsBetweenTheRestingAndTheWidestScaleWithoutEnd) {
    pulse->Play();
    float widest = 0.0f;
    float narrowest = 10.0f;
    // 40 frames of 0.05 seconds are 2 seconds, or two full swings. The starting values 0 and 10
    // lie outside the range of 2 to 3, so the first frame replaces both.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1, 0.05f);
        widest = std::max(widest, Scale());
        narrowest = std::min(narrowest, Scale());
    }
    EXPECT_NEAR(widest, 3.0f, 0.05f);
    EXPECT_NEAR(narrowest, 2.0f, 0.05f);
    EXPECT_TRUE(pulse->IsPlaying());
}

// A second Play in mid-swing must not take the swung scale as the resting one.
TEST_F(ScalePulseTest, StopPutsTheRestingScaleBackAfterAnyNumberOfPlays) {
    pulse->Play();
    Frames(3, 0.1f);
    ASSERT_GT(Scale(), 2.1f);
    pulse->Play();
    Frames(2, 0.1f);
    pulse->Stop();
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_EQ(pulse->GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    Frames(3, 0.1f);
    EXPECT_EQ(Scale(), 2.0f) << "nothing swings on";
}

TEST_F(ScalePulseTest, StopWithoutPlayLeavesTheScaleAlone) {
    // The scale changes after the component was added, so a Stop that put back the scale of that
    // moment would give 2.
    pulse->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
    pulse->Stop();
    EXPECT_EQ(Scale(), 4.0f);
}

TEST_F(ScalePulseTest, DisablingStopsTheSwing) {
    pulse->Play();
    Frames(3, 0.1f);
    // No frame runs after this, so the resting scale must return within the call itself.
    pulse->SetEnabled(false);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_EQ(Scale(), 2.0f);
}

} // namespace
} // namespace RampartTests
