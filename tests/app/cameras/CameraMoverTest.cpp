/*
 * Checks a mover that covers a share of the way to a point within a given time and then reports
 * completion. The speed is that share, held between 0 and 1, and a vector scales the goal on each
 * axis. Times that cannot be used for a gradual step must still bring the mover to its goal.
 */
#include "app/cameras/CameraMover.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace RampartTests {
namespace {

using Rampart::App::Cameras::CameraMover;

class CameraMoverTest : public EngineFixture {};

TEST_F(CameraMoverTest, MovesTheClampedShareOfTheWayOnTheAllowedAxes) {
    struct Case {
        float speed;
        Engine::Vector3 directions;
        Engine::Vector3 expected;
    };
    // NaN slips through a plain min and max clamp easily, so it has a case of its own and must
    // count as no movement.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // From (2, 2, 2) toward (10, 10, 10).
    const Case cases[] = {
        {2.0f, {1.0f, 1.0f, 1.0f}, {10.0f, 10.0f, 10.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}, {10.0f, 10.0f, 10.0f}},
        {0.5f, {1.0f, 1.0f, 1.0f}, {6.0f, 6.0f, 6.0f}},    {0.0f, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}},
        {-3.0f, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}},   {nan, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}},
        {1.0f, {1.0f, 0.0f, 1.0f}, {10.0f, 0.0f, 10.0f}},  {0.5f, {0.0f, 1.0f, 2.0f}, {1.0f, 6.0f, 11.0f}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Mover");
        object.GetTransform().SetPosition({2.0f, 2.0f, 2.0f});
        auto& mover = object.AddComponent<CameraMover>();
        mover._availableDirections = c.directions;
        bool completed = false;
        mover.MoveTowards({10.0f, 10.0f, 10.0f}, c.speed, 0.1f, [&completed] { completed = true; });
        // Half a second is well beyond the step's 0.1 seconds.
        Frames(5, 0.1f);
        Engine::Vector3 position = object.GetTransform().Position();
        EXPECT_NEAR(position.x, c.expected.x, 1e-4f) << c.speed;
        EXPECT_NEAR(position.y, c.expected.y, 1e-4f) << c.speed;
        EXPECT_NEAR(position.z, c.expected.z, 1e-4f) << c.speed;
        // Completion is reported even when the share is zero and nothing has moved.
        EXPECT_TRUE(completed);
        Engine::Object::Destroy(object);
        Frames(1, 0.1f);
    }
}

TEST_F(CameraMoverTest, AStepWithoutTimeLandsAtOnce) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Mover");
    auto& mover = object.AddComponent<CameraMover>();
    // Zero, a negative time and infinity cannot be divided into partial steps. The mover goes back
    // to the origin each round, so an earlier landing cannot pass for a new one.
    for (float time : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        object.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        // Completion has no listener here, so the null action must be tolerated.
        mover.MoveTowards({0.0f, 0.0f, 4.0f}, 1.0f, time, nullptr);
        Frames(2, 0.1f);
        EXPECT_NEAR(object.GetTransform().Position().z, 4.0f, 1e-4f) << time;
    }
}

} // namespace
} // namespace RampartTests
