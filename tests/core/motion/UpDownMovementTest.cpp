/*
 * Follows the height of an UpDownMovement object as a tween carries it up and down about the
 * height it had when switched on. MakeBobber returns it inactive, so a test can set its fields
 * first; activating it reads the resting height and starts the first leg, after a random wait if
 * asked for. Disabling ends the movement where it stands.
 */
#include "core/motion/UpDownMovement.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"
#include "engine/time/ScriptedRandom.h"
#include "engine/tweens/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace RampartTests {
namespace {

using Rampart::Core::Motion::UpDownMovement;

class UpDownMovementTest : public EngineFixture {
protected:
    UpDownMovement& MakeBobber(float height, bool randomDelay) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Bobber");
        object.SetActive(false);
        object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
        auto& bobber = object.AddComponent<UpDownMovement>();
        bobber._randomDelay = randomDelay;
        return bobber;
    }
};

TEST_F(UpDownMovementTest, SwingsBetweenTheBoundsAboutItsRestingHeight) {
    UpDownMovement& bobber = MakeBobber(2.0f, false);
    bobber.GetSceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(bobber.InitialPositionY(), 2.0f);
    float lowest = 2.0f, highest = 2.0f;
    // 80 frames of 0.1 s are 8 s, enough for the object to reach both ends; with a resting height
    // of 2 these are 3 and 1, an offset of 1 each way.
    for (int i = 0; i < 80; ++i) {
        Frames(1, 0.1f);
        float y = bobber.GetTransform().Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest, 3.0f, 1e-4f);
    EXPECT_NEAR(lowest, 1.0f, 1e-4f);
}

TEST_F(UpDownMovementTest, StartDirectionPicksTheFirstLeg) {
    for (auto direction : {UpDownMovement::Direction::Up, UpDownMovement::Direction::Down}) {
        // A resting height of 0 lets the sign of y tell the direction of the first leg.
        UpDownMovement& bobber = MakeBobber(0.0f, false);
        bobber._startDirection = direction;
        bobber.GetSceneObject().SetActive(true);
        Frames(3, 0.1f);
        float y = bobber.GetTransform().Position().y;
        EXPECT_EQ(y > 0.0f, direction == UpDownMovement::Direction::Up) << y;
        Engine::Object::Destroy(bobber.GetSceneObject());
        Frames(1, 0.1f);
    }
}

// With no offset every leg has no length: it must keep turning round in place, neither
// stalling nor drifting.
TEST_F(UpDownMovementTest, ALegOfNoLengthGoesStraightOnToTheNext) {
    UpDownMovement& bobber = MakeBobber(0.5f, false);
    bobber._offset = 0.0f;
    bobber.GetSceneObject().SetActive(true);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bobber.GetTransform().Position().y, 0.5f);
    // The height alone cannot tell turning in place from having stopped; a live tween can.
    EXPECT_TRUE(Engine::Tweens::IsTweening(bobber.GetTransform()));
}

TEST_F(UpDownMovementTest, RandomDelayHoldsTheStartAndDisablingStopsIt) {
    // The scripted 1.0 fixes the delay: the object has not moved at 0.5 s and is above 0 by 1.3 s.
    Engine::ScriptedRandom random({}, {1.0f});
    Engine::Random::SetSource(&random);
    UpDownMovement& bobber = MakeBobber(0.0f, true);
    bobber.GetSceneObject().SetActive(true);
    Frames(5, 0.1f);
    EXPECT_EQ(bobber.GetTransform().Position().y, 0.0f);
    Frames(8, 0.1f);
    EXPECT_GT(bobber.GetTransform().Position().y, 0.0f);
    bobber.SetEnabled(false);
    float stopped = bobber.GetTransform().Position().y;
    Frames(5, 0.1f);
    EXPECT_EQ(bobber.GetTransform().Position().y, stopped);
    Engine::Random::SetSource(nullptr);
}

} // namespace
} // namespace RampartTests
