/*
 * Steps MoveToPoint frame by frame: it heads for a point until it is close enough, then raises
 * isFinished and holds still. A nonzero movePoint starts the move by itself; a zero one leaves the
 * object in place until StartMoveToPoint is called, and ReturnBack then brings it to its first
 * local position.
 */
#include "core/motion/MoveToPoint.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Core::Motion::MoveToPoint;

class MoveToPointTest : public EngineFixture {};

TEST_F(MoveToPointTest, StopsWithinArrivalDistanceAndStaysThere) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Mover");
    auto& mover = object.AddComponent<MoveToPoint>();
    mover.movePoint = {10.0f, 0.0f, 0.0f};
    Frames(1, 0.1f); // Start: takes the point, moves 0.5
    // At 0.5 a frame the 10 units take about 20 frames; the limit of 40 ends the loop if the mover
    // never finishes.
    for (int i = 0; i < 40 && !mover.isFinished; ++i) {
        Frames(1, 0.1f);
    }
    ASSERT_TRUE(mover.isFinished);
    float x = object.GetTransform().Position().x;
    EXPECT_GT(x, 10.0f - MoveToPoint::ArrivalDistance);
    EXPECT_LE(x, 10.0f);
    Frames(10, 0.1f);
    EXPECT_EQ(object.GetTransform().Position().x, x);
}

TEST_F(MoveToPointTest, WithAZeroPointItWaitsForACallAndCanReturnBack) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Mover");
    object.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& mover = object.AddComponent<MoveToPoint>();
    Frames(5, 0.1f);
    EXPECT_TRUE(mover.isFinished);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Engine::Vector3(1.0f, 0.0f, 0.0f));

    // At speed 100 a 0.1 s frame covers 10 units, so five frames are ample for the 20.
    mover.StartMoveToPoint({1.0f, 0.0f, 20.0f}, 100.0f, false);
    Frames(5, 0.1f);
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(1.0f, 0.0f, 20.0f));
    mover.ReturnBack(100.0f);
    Frames(5, 0.1f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(mover.isNeedUseLocalCoords);
}

} // namespace
} // namespace RampartTests
