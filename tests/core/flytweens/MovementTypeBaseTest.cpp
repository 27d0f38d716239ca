/*
 * Runs the flight shapes through the rules they share and then checks the curve of each by its
 * midpoint. Init fixes the start and the pace from speed and distance, and NextPosition advances
 * the progress by a time step and returns a point towards the target passed in, which may have
 * moved since. Progress runs from 0 to 1 and must survive zero distance, zero time and NaN.
 */
#include "core/flytweens/BezierMovement.h"
#include "core/flytweens/ParabolaMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Core::FlyTweens::BezierMovement;
using Rampart::Core::FlyTweens::MovementTypeBase;
using Rampart::Core::FlyTweens::ParabolaMovement;

// Pairs a name for the failure trace with a function that makes a new movement, so one loop can
// test the shapes through their base class. A new shape gets the same checks by adding a row.
struct ShapeCase {
    const char* Name;
    std::function<std::unique_ptr<MovementTypeBase>()> Make;
};

const ShapeCase Shapes[] = {
    {"Bezier",
     [] {
         return std::make_unique<BezierMovement>(Vector3{0, 3, 0}, Vector3{0, 2, 0});
     }},
    {"Parabola",
     [] {
         return std::make_unique<ParabolaMovement>(0.5f);
     }},
};

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(MovementTypeBaseTest, EveryShapeEndsOnTheTargetAndStaysFiniteAtTheEdges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const ShapeCase& shape : Shapes) {
        SCOPED_TRACE(shape.Name);
        std::unique_ptr<MovementTypeBase> movement = shape.Make();

        // Starting on the target: already at the end, also in a frame of no time.
        movement->Init({1, 1, 1}, {1, 1, 1});
        EXPECT_EQ(movement->Progress, 1.0f);
        EXPECT_EQ(movement->NextPosition({1, 1, 1}, 0.0f), (Vector3{1, 1, 1}));

        // A paused frame, a negative or broken step: the flight waits.
        movement->Speed = 5.0f;
        movement->Init({0, 0, 0}, {10, 0, 0});
        // The pace is speed over start distance: 5 / 10 = 0.5 of the path per second.
        EXPECT_FLOAT_EQ(movement->StepScale, 0.5f);
        // NaN needs its own case because comparisons with it are false: a test such as "delta <=
        // 0" would let it through and spoil the progress for good.
        for (float delta : {0.0f, -1.0f, nan}) {
            EXPECT_TRUE(IsFinite(movement->NextPosition({10, 0, 0}, delta)));
            EXPECT_EQ(movement->Progress, 0.0f);
        }
        movement->Speed = nan;
        movement->Init({0, 0, 0}, {10, 0, 0});
        // With a NaN speed just a finite position is required, not a particular one.
        EXPECT_TRUE(IsFinite(movement->NextPosition({10, 0, 0}, 0.1f)));

        // Progress stops at 1, where the shape returns the moved target itself.
        movement->Speed = 5.0f;
        movement->Init({0, 0, 0}, {10, 0, 0});
        movement->NextPosition({10, 0, 0}, 1.0f);
        EXPECT_FLOAT_EQ(movement->Progress, 0.5f);
        // The step would add 5 * 0.5 = 2.5 to the 0.5 already done, so progress is cut off at 1
        // and the result is exactly the new target, with no rounding left over.
        EXPECT_EQ(movement->NextPosition({0, 7, 0}, 5.0f), (Vector3{0, 7, 0}));
        EXPECT_EQ(movement->Progress, 1.0f);
    }
}

TEST(MovementTypeBaseTest, ParabolaPeaksHalfWayAtItsShareOfTheDistance) {
    ParabolaMovement parabola(0.5f);
    parabola.Speed = 1.0f;
    parabola.Init({0, 0, 0}, {0, 0, 10});
    // Progress is 5 * 1 / 10 = 0.5, the top of the arc. Its height is 0.5 of the distance 10, so
    // the point is at y 5 and z 5.
    const Vector3 middle = parabola.NextPosition({0, 0, 10}, 5.0f);
    EXPECT_NEAR(Vector3::Distance(middle, {0, 5, 5}), 0.0f, 1e-4f);

    parabola.SetArcHeight(1.0f);
    // A step of no time keeps the progress at one half, so the new height shows directly: 1.0 * 10
    // = 10.
    EXPECT_NEAR(parabola.NextPosition({0, 0, 10}, 0.0f).y, 10.0f, 1e-4f);
}

TEST(MovementTypeBaseTest, BezierUsesItsHandles) {
    // The handles are offsets from the two ends. At one half the cubic weights are 1/8, 3/8, 3/8
    // and 1/8, so y is 2 * 3/8 * 4 = 3, and z is 3/8 * 8 + 1/8 * 8 = 4.
    BezierMovement bezier({0, 4, 0}, {0, 4, 0});
    bezier.Speed = 1.0f;
    bezier.Init({0, 0, 0}, {0, 0, 8});
    // Half way on a symmetric curve: the middle, lifted by 3/4 of the handles' height.
    const Vector3 middle = bezier.NextPosition({0, 0, 8}, 4.0f);
    EXPECT_NEAR(Vector3::Distance(middle, {0, 3, 4}), 0.0f, 1e-4f);
}

} // namespace
} // namespace RampartTests
