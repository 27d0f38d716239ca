/*
 * Checks math helpers against numbers that can be worked by hand, with edge cases next to the
 * ordinary ones: reversed ranges, zero denominators, points that coincide, lines that are
 * parallel. The launch velocity without a gravity argument and the random direction also depend on
 * state outside their arguments: the physics world of a running engine and the current random
 * source. Their tests set up that state, or make sure that it is absent, before the call.
 */
#include "core/math/Mathff.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/time/ScriptedRandom.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Rampart::Core::Math {
namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using RampartTests::Near;

TEST(MathffTest, ScalarCurvesAtTheirEdges) {
    EXPECT_FALSE(Mathff::IsContain(5, 5, 10));
    EXPECT_TRUE(Mathff::IsContain(5.001f, 5, 10));
    // At 2 the curve gives 2² × (3 - 2 × 2) = -4, which clamps to 0; clamping 2 to 1 first would
    // give 10.
    EXPECT_FLOAT_EQ(Mathff::Hermite(0, 10, 2), 0.0f) << "the clamp applies to the curve, not to value";
    EXPECT_FLOAT_EQ(Mathff::Hermite(0, 10, 0.5f), 5.0f);
    // The range runs downwards from 10 to 0, so 12 lies before its start and -2 past its end.
    EXPECT_FLOAT_EQ(Mathff::InverseLerp(10, 0, 12), 0.0f);
    EXPECT_FLOAT_EQ(Mathff::InverseLerp(10, 0, -2), 1.0f);
    EXPECT_FLOAT_EQ(Mathff::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathff::Lerp(2, 4, -1), 2.0f);
    EXPECT_FLOAT_EQ(Mathff::LerpUnclamped(2, 4, 2), 6.0f);
    EXPECT_FLOAT_EQ(Mathff::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathff::SmoothStepUnclamped(0, 10, 2), 10.0f * 4 * (3 - 4));
    EXPECT_FLOAT_EQ(Mathff::SuperLerp(0, 100, 10, 20, 15), 50.0f);
    EXPECT_FLOAT_EQ(Mathff::SuperLerp(0, 100, 20, 10, 25), 0.0f) << "clamped into the range in either order";
    EXPECT_FLOAT_EQ(Mathff::GetPointQuadratic(0.5f, 0, 1, 0), 0.5f);
    EXPECT_FLOAT_EQ(Mathff::GetPointCubic(2.0f, 0, 1, 2, 3), 3.0f);
    // Angles take the short way round: 350 to 10 is +20, so halfway is 360, not wrapped back to 0.
    // From 10 to 350 it is -20, and halfway is 0.
    EXPECT_FLOAT_EQ(Mathff::Clerp(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathff::Clerp(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathff::Berp(0, 10, 1), 10.0f);
    EXPECT_GT(Mathff::Berp(0, 10, 0.7f), 10.0f) << "overshoots before settling";
    EXPECT_NEAR(Mathff::Bounce(1), 0.0f, 1e-6f);
}

TEST(MathffTest, SnappingToMultiples) {
    // Ties go to the even multiple: 2.5 steps become 2, and 7.5 / 5 = 1.5 steps become 2, which is
    // 10.
    EXPECT_FLOAT_EQ(Mathff::RoundTo(2.5f, 1), 2.0f);
    EXPECT_FLOAT_EQ(Mathff::RoundTo(7.5f, 5), 10.0f);
    EXPECT_FLOAT_EQ(Mathff::RoundTo(12.4f, 5), 10.0f);
    EXPECT_FLOAT_EQ(Mathff::RoundUpTo(11, 5), 15.0f);
    EXPECT_FLOAT_EQ(Mathff::RoundUpTo(1e12f, 0.5f), 1e12f) << "no int conversion to overflow";
    // In steps of 0.5 the components are 2.4, 5.2 and -0.8, which round to 2, 5 and -1.
    EXPECT_TRUE(Near(Mathff::RoundTo(Vector3{1.2f, 2.6f, -0.4f}, 0.5f), {1.0f, 2.5f, -0.5f}));
}

// Every zero denominator gives a number: the start of the range or the value itself.
TEST(MathffTest, ZeroDenominatorsGiveDefinedNumbers) {
    struct Case {
        const char* Name;
        float Actual;
        float Expected;
    };
    const Case cases[] = {
        {"Normalize", Mathff::Normalize(3, 2, 2), 0.0f},
        {"InverseLerpUnclamped", Mathff::InverseLerpUnclamped(2, 2, 5), 0.0f},
        {"InverseLerp at the ends", Mathff::InverseLerp(2, 2, 2), 0.0f},
        {"SuperLerp", Mathff::SuperLerp(4, 8, 3, 3, 3), 4.0f},
        {"SuperLerpUnclamped", Mathff::SuperLerpUnclamped(4, 8, 3, 3, 9), 4.0f},
        {"RoundTo", Mathff::RoundTo(2.7f, 0), 2.7f},
        {"RoundUpTo", Mathff::RoundUpTo(2.7f, 0), 2.7f},
        {"GaussFalloff", Mathff::GaussFalloff(0, 0), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(std::isnan(c.Actual)) << c.Name;
        EXPECT_FLOAT_EQ(c.Actual, c.Expected) << c.Name;
    }
    // Two equal points give no direction, so the point itself comes back whatever the distance.
    EXPECT_TRUE(Near(Mathff::FindPointInLineAtDistance(Vector3{1, 2, 3}, Vector3{1, 2, 3}, 5), {1, 2, 3}));
    EXPECT_TRUE(Near(Mathff::FindPointInLineAtDistance(Vector2{1, 2}, Vector2{1, 2}, 5), Vector2{1, 2}));
    EXPECT_TRUE(Near(Mathff::NearestPoint({1, 1, 1}, {1, 1, 1}, {5, 5, 5}), {1, 1, 1}));
    EXPECT_TRUE(
        Near(Mathff::NearestPointStrict(Vector3{1, 1, 1}, Vector3{1, 1, 1}, Vector3{5, 5, 5}), {1, 1, 1}));
    EXPECT_EQ(Mathff::Center(std::span<const Vector3>()), Vector3::Zero());
}

TEST(MathffTest, PointsAndLines) {
    EXPECT_TRUE(Mathff::IsPointInTriangle({0, 0}, {0, 0}, {4, 0}, {0, 4})) << "a corner counts as inside";
    EXPECT_TRUE(Mathff::IsPointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_TRUE(Mathff::IsPointInTriangle({2, 0}, {0, 0}, {4, 0}, {0, 4})) << "an edge counts as inside";
    EXPECT_FALSE(Mathff::IsPointInTriangle({3, 3}, {0, 0}, {4, 0}, {0, 4}));

    int closest = 0;
    // Past the second end: 2² + 1² = 5 to (10, 0, 0). The out parameter tells where the nearest
    // point lies: 1 for the first end, 2 for the second, 4 for between them.
    EXPECT_FLOAT_EQ(Mathff::SqrLineDistance({12, 1, 0}, {0, 0, 0}, {10, 0, 0}, closest), 5.0f);
    EXPECT_EQ(closest, 2);
    EXPECT_FLOAT_EQ(Mathff::SqrLineDistance({-1, 0, 0}, {0, 0, 0}, {10, 0, 0}, closest), 1.0f);
    EXPECT_EQ(closest, 1);
    EXPECT_FLOAT_EQ(Mathff::SqrLineDistance({5, 3, 0}, {0, 0, 0}, {10, 0, 0}, closest), 9.0f);
    EXPECT_EQ(closest, 4);

    // The first call treats the two points as an endless line and goes on to x 7; the strict one
    // stops at the segment's end.
    EXPECT_TRUE(Near(Mathff::NearestPoint({0, 0, 0}, {2, 0, 0}, {7, 3, 0}), {7, 0, 0}));
    EXPECT_TRUE(
        Near(Mathff::NearestPointStrict(Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{7, 3, 0}), {2, 0, 0}));
    EXPECT_TRUE(
        Near(Mathff::NearestPointStrict(Vector2{-3, 1}, Vector2{0, 0}, Vector2{2, 0}), Vector2{0, 0}));
    // The normal has length 5, so the projection must not rely on a unit normal; a zero normal
    // leaves the vector as it is.
    EXPECT_TRUE(Near(Mathff::ProjectOntoPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    EXPECT_TRUE(Near(Mathff::ProjectOntoPlane({1, 2, 3}, Vector3::Zero()), {1, 2, 3}));
    // The parts along the axis, 5 and -3, do not count: what remains is z turning to x, +90 about
    // up, and x to z gives -90.
    EXPECT_FLOAT_EQ(Mathff::AngleAroundAxis({0, 5, 1}, {1, -3, 0}, Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Mathff::AngleAroundAxis({1, 0, 0}, {0, 0, 1}, Vector3::Up()), -90.0f);
    std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {1, 3, 0}};
    EXPECT_TRUE(Near(Mathff::Center(points), {1, 1, 0}));
}

TEST(MathffTest, LineLineClosestPoints) {
    Vector3 p1{9, 9, 9};
    Vector3 p2{9, 9, 9};
    // The lines pass 2 apart without meeting; the call still succeeds and gives the nearest point
    // on either one.
    ASSERT_TRUE(Mathff::CalculateLineLineIntersection({-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, p1, p2));
    EXPECT_TRUE(Near(p1, {0, 0, 0}));
    EXPECT_TRUE(Near(p2, {0, 0, 2}));

    struct Case {
        Vector3 A1, A2, B1, B2;
    };
    const Case refused[] = {
        {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 3, 0}},
        // Parallel, but the floats leave rounding noise in the denominator.
        {{0, 0, 0}, {0.1f, 0.2f, 0.3f}, {1, 0, 0}, {1.3f, 0.6f, 0.9f}},
        {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : refused) {
        // The outputs start at 9, so the zeros expected below must have been written by the
        // refused call.
        p1 = {9, 9, 9};
        p2 = {9, 9, 9};
        EXPECT_FALSE(Mathff::CalculateLineLineIntersection(c.A1, c.A2, c.B1, c.B2, p1, p2));
        EXPECT_EQ(p1, Vector3::Zero());
        EXPECT_EQ(p2, Vector3::Zero());
    }
}

TEST(MathffTest, LaunchVelocityAndAngles) {
    Vector3 gravity{0, -9.81f, 0};
    Vector3 velocity = Mathff::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45, gravity);
    // Level ground at 45 degrees needs speed² = 9.81 × 10 = 98.1, so about 9.905.
    EXPECT_NEAR(velocity.Magnitude(), 9.905f, 0.01f);
    EXPECT_NEAR(Engine::Vector3::Angle(velocity, {1, 0, 0}), 45.0f, 0.01f);
    EXPECT_FALSE(Mathff::IsNaN(velocity));
    // A target for which the launch formula has no real speed: the caller sees NaN.
    EXPECT_TRUE(Mathff::IsNaN(Mathff::CalculateVelocity({0, 0, 0}, {10, -20, 0}, 45, gravity)));
    float infinity = std::numeric_limits<float>::infinity();
    // Infinity × 0 is NaN but infinity × 2 is not, so an infinite component alone is not enough to
    // be reported.
    EXPECT_TRUE(Mathff::IsNaN({infinity, 0, 1}));
    EXPECT_FALSE(Mathff::IsNaN({infinity, 2, 1}));

    // The two functions start from different axes: 0 degrees is z for the first and x for the
    // second, so they cannot be swapped.
    EXPECT_TRUE(Near(Mathff::GetVectorFromAngle(0), {0, 0, 1}));
    EXPECT_TRUE(Near(Mathff::GetVectorFromAngleInt(0), {1, 0, 0}));
    EXPECT_TRUE(Near(Mathff::GetVectorFromAngleInt(90), {0, 0, 1}));
    // Straight down is 270 rather than -90; in the next case the z of 7 has no influence.
    EXPECT_FLOAT_EQ(Mathff::GetAngleFromVectorFloat({0, -2, 0}), 270.0f);
    EXPECT_FLOAT_EQ(Mathff::GetAngleFromVectorFloat({1, 1, 7}), 45.0f);
    EXPECT_EQ(Mathff::GetAngleFromVectorFloat(Vector3::Zero()), 0.0f);
    EXPECT_TRUE(Near(Mathff::ResetRotationAxis({1, 2, 3}, {0, 1, 0}), {1, 0, 3}));
}

class MathffWorldGravity : public RampartTests::EngineFixture {};

TEST_F(MathffWorldGravity, LaunchVelocityAimsUnderThePhysicsWorldsGravity) {
    Engine::Physics::SetGravity({0, -9.81f, 0});
    Vector3 velocity = Mathff::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45);
    EXPECT_NEAR(velocity.Magnitude(), 9.905f, 0.01f);
    EXPECT_NEAR(Engine::Vector3::Angle(velocity, {1, 0, 0}), 45.0f, 0.01f);

    // A change of the world's gravity reaches the next aim; only its length counts.
    Engine::Physics::SetGravity({0, 0, -4});
    Vector3 from{1, 2, 3};
    Vector3 to{-5, 6, 20};
    Vector3 underWorld = Mathff::CalculateVelocity(from, to, 60);
    // The world's pull of length 4 along z gives the same aim as length 4 along x, while 9.81
    // gives another.
    EXPECT_TRUE(Near(underWorld, Mathff::CalculateVelocity(from, to, 60, {4, 0, 0})));
    EXPECT_FALSE(Near(underWorld, Mathff::CalculateVelocity(from, to, 60, {0, -9.81f, 0})));
}

TEST(MathffTest, LaunchVelocityWithoutARunningEngineIsRefusedAsUnreachable) {
    // A precondition of this test: with an engine left running, the call would find a gravity.
    ASSERT_FALSE(Engine::Runtime::HasCurrent());
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    EXPECT_TRUE(Mathff::IsNaN(Mathff::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no engine is running"));
}

TEST(MathffTest, RoundingARotationSnapsEachEulerAngle) {
    // 12 / 15 = 0.8, 47 / 15 ≈ 3.1 and 91 / 15 ≈ 6.1 steps round to 1, 3 and 6.
    Quaternion q = Quaternion::Euler(12, 47, 91);
    EXPECT_TRUE(RampartTests::SameRotation(Mathff::RoundTo(q, 15), Quaternion::Euler(15, 45, 90)));
    // At a pitch of 90 two Euler axes fall together, so this case gets a tolerance of its own.
    Quaternion upright = Quaternion::Euler(90, 40, 0);
    EXPECT_TRUE(
        RampartTests::SameRotation(Mathff::RoundTo(upright, 30), Quaternion::Euler(90, 30, 0), 1e-3f));
    // A length of 1.001 stands for a quaternion that has drifted from unit length; the result must
    // still be a number.
    Quaternion slightlyLong{q.x * 1.001f, q.y * 1.001f, q.z * 1.001f, q.w * 1.001f};
    Quaternion snapped = Mathff::RoundTo(slightlyLong, 15);
    EXPECT_FALSE(std::isnan(snapped.w));
}

TEST(MathffTest, RandomDirectionSpreadsFromForward) {
    Engine::ScriptedRandom random({}, {0.0f, 0.0f, 0.0f, 0.0f});
    Engine::Random::SetSource(&random);
    // The drawn direction is (1, 0, 0): no spread keeps forward, full spread gives it.
    EXPECT_TRUE(Near(Mathff::RandomDirection(0, Vector3::Forward()), Vector3::Forward()));
    EXPECT_TRUE(Near(Mathff::RandomDirection(1, Vector3::Forward()), Vector3::Right()));
    // The source is a local object, so it must be taken out before the test ends.
    Engine::Random::SetSource(nullptr);
    // The two calls together draw exactly the four scripted floats.
    EXPECT_EQ(random.RemainingFloats(), 0);
}

} // namespace
} // namespace Rampart::Core::Math
