// A range holder (spawn places, drop points) answers points of its box around its own position.

#include "battle/spawners/RangePositions.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::Positions::RangePositions;

// Draws many points from one range holder and checks that they stay within its box yet do not
// cluster at one spot.
class RangePositionsTest : public EngineFixture {};

TEST_F(RangePositionsTest, ARangeHoldersPointsStayInItsBoxAndSpreadOverIt) {
    Engine::SceneObject& object = Engine::SceneObject::Create("DropArea");
    object.GetTransform().SetPosition({1.0f, 10.0f, -2.0f});
    auto& range = object.AddComponent<RangePositions>();
    // Half sizes around the object's position: x runs from 1 - 3 = -2 to 1 + 3 = 4, and the zero
    // keeps y at exactly 10.
    range._range = {3.0f, 0.0f, 0.5f};

    float lowest = 100.0f;
    float highest = -100.0f;
    for (int i = 0; i < 200; ++i) {
        const Engine::Vector3 point = range.GetPosition();
        EXPECT_GE(point.x, -2.0f);
        EXPECT_LE(point.x, 4.0f);
        EXPECT_EQ(point.y, 10.0f);
        EXPECT_GE(point.z, -2.5f);
        EXPECT_LE(point.z, -1.5f);
        lowest = std::min(lowest, point.x);
        highest = std::max(highest, point.x);
    }
    // A holder that kept answering its centre, x = 1, would pass the bounds above but fail both of
    // these.
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 2.0f);
}

} // namespace
} // namespace RampartTests
