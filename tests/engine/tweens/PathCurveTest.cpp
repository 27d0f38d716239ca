/*
 * Checks the curve that a path tween follows: Assign builds it from a start, further points and a
 * path type, and At turns progress into a position. Progress is measured along the length of the
 * path, not per segment, which the straight path shows with numbers. The curved path is checked by
 * sampling.
 */
#include "engine/tweens/PathCurve.h"

#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::PathCurve;
using Engine::PathType;
using Engine::Vector3;

TEST(PathCurveTest, AStraightPathIsWalkedAtAnEvenPace) {
    PathCurve curve;
    const Vector3 points[] = {{1, 0, 0}, {1, 3, 0}};
    curve.Assign(Vector3::Zero(), points, PathType::Linear, 10);
    // The legs are 1 and 3 long, 4 in total. Progress 0.125 is 0.5 along the first leg, and 0.5 is
    // 2 along the path, one unit past the corner.
    EXPECT_FLOAT_EQ(curve.Length(), 4.0f);
    EXPECT_TRUE(Near(curve.At(0.125f), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(curve.At(0.5f), {1, 1, 0}));
    EXPECT_TRUE(Near(curve.At(1.0f), {1, 3, 0}));
    EXPECT_TRUE(Near(curve.At(2.0f), {1, 3, 0})) << "progress is clamped";
}

TEST(PathCurveTest, ACurvedPathPassesThroughEveryPointAndEndsOnTheLast) {
    PathCurve curve;
    const Vector3 points[] = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 1}};
    curve.Assign({0, 0, 0}, points, PathType::CatmullRom, 20);
    EXPECT_EQ(curve.PointCount(), 4) << "a first point at the start is not doubled";
    EXPECT_TRUE(Near(curve.At(0.0f), {0, 0, 0}));
    EXPECT_TRUE(Near(curve.At(1.0f), {6, 2, 1}));
    for (const Vector3& point : points) {
        float nearest = 1e9f;
        // The progress at which an inner point is reached is not known beforehand, so the path is
        // searched in 2000 steps for its closest approach.
        for (int i = 0; i <= 2000; ++i) {
            nearest = std::fmin(nearest, Vector3::Distance(curve.At(static_cast<float>(i) / 2000.0f), point));
        }
        EXPECT_LT(nearest, 0.02f);
    }
    EXPECT_GT(curve.Length(), Vector3::Distance({0, 0, 0}, {6, 2, 1}));
}

TEST(PathCurveTest, DegeneratePathsStayPut) {
    PathCurve curve;
    // A curve that was not assigned has no length to divide by and answers with the origin.
    EXPECT_TRUE(Near(curve.At(0.5f), Vector3::Zero()));
    const Vector3 same[] = {{2, 2, 2}};
    curve.Assign({2, 2, 2}, same, PathType::CatmullRom, 10);
    EXPECT_EQ(curve.PointCount(), 1);
    EXPECT_TRUE(Near(curve.At(0.5f), {2, 2, 2}));
    // Even with 0 as the last argument the path must still arrive at its final point.
    curve.Assign({1, 1, 1}, same, PathType::CatmullRom, 0);
    EXPECT_TRUE(Near(curve.At(1.0f), {2, 2, 2}));
}

} // namespace
} // namespace RampartTests
