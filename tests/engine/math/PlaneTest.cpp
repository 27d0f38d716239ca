/*
 * Checks planes built from a normal and a point: distances, sides, the closest point and ray
 * casts, including rays that miss and planes without a normal.
 */
#include "engine/math/Plane.h"

#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Plane;
using Engine::Ray;
using Engine::Vector3;

TEST(PlaneTest, BuiltFromNormalAndPointHoldsThePoint) {
    Plane plane({0.0f, 0.0f, -3.0f}, {2.0f, 5.0f, 4.0f});
    // The given normal has length 3 and is stored with length 1, which keeps distances in world
    // units.
    EXPECT_TRUE(Near(plane.Normal, {0.0f, 0.0f, -1.0f}));
    EXPECT_NEAR(plane.GetDistanceToPoint({7.0f, -1.0f, 4.0f}), 0.0f, 1e-5f);
    EXPECT_TRUE(plane.GetSide({0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(plane.GetSide({0.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(Near(plane.ClosestPointOnPlane({1.0f, 2.0f, -6.0f}), {1.0f, 2.0f, 4.0f}));
}

TEST(PlaneTest, RaycastFindsTheCrossingAheadOnly) {
    Plane ground(Vector3::Up(), Vector3::Zero());
    struct Case {
        Ray Cast;
        bool Hits;
        float Enter;
    };
    // Directions are normalised, so the slanted ray travels 3 times the root of 2 to drop 3 units.
    // A crossing behind the origin is a miss with a negative distance; parallel and zero
    // directions report 0.
    const Case cases[] = {
        {Ray({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), true, 10.0f},
        {Ray({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 1.0f}), true, 3.0f * std::sqrt(2.0f)},
        {Ray({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), false, -3.0f},
        {Ray({0.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), false, 0.0f},
        {Ray({0.0f, 3.0f, 0.0f}, Vector3::Zero()), false, 0.0f},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a miss that left it unwritten would fail.
        float enter = 99.0f;
        EXPECT_EQ(ground.Raycast(c.Cast, enter), c.Hits);
        EXPECT_NEAR(enter, c.Enter, 1e-4f);
    }
}

TEST(PlaneTest, EmptyPlaneIsHitByNothing) {
    Plane empty;
    float enter = 1.0f;
    EXPECT_FALSE(empty.Raycast(Ray(Vector3::Zero(), Vector3::Forward()), enter));
    // A zero normal cannot be normalised and must stay zero instead of becoming NaN.
    EXPECT_EQ(Plane(Vector3::Zero(), Vector3::One()).Normal, Vector3::Zero());
}

} // namespace
} // namespace RampartTests
