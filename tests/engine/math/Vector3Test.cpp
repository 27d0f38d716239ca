/*
 * Checks the vector helpers: normalising, angles, projections, bounded steps, blends and the
 * damped spring. Ordinary cases are small sums that can be done by hand, and beside them stand
 * zero vectors, opposite directions and out-of-range blend factors, each with a defined answer.
 * The spring test is the one that runs over time, carrying position and velocity from step to
 * step.
 */
#include "engine/math/Vector3.h"

#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using RampartTests::Near;

// The two tiny lengths bracket the cutoff: 1e-6 counts as zero, while 2e-5 is still scaled up to a
// full unit vector.
TEST(Vector3Test, NormalisingATinyVectorGivesZero) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f}));
    Vector3 v{0, 0, 2e-5f};
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3::Forward()));
}

TEST(Vector3Test, AnglesAreUnsignedOrSignedByTheAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f) << "a zero vector has no angle";
    // Left-handed: forward to right is clockwise seen from above, a positive turn about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    // The order of the factors settles the handedness: up cross forward is right, and swapped it
    // would be left.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right()));
}

TEST(Vector3Test, ProjectionsHandleAZeroNormal) {
    Vector3 v{3, 4, 5};
    // The normal need not have unit length. The dot product is 8 and the normal's squared length
    // 4, so the projection is (0, 2, 0) * 8 / 4 = (0, 4, 0). The plane part below is what remains
    // of v.
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // With a zero normal the two parts still add up to v: nothing lies along the normal, and the
    // whole vector stays in the plane.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    // Only the part along the normal changes sign, so y goes from -1 to 1.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
}

TEST(Vector3Test, StepsAndLimitsNeverPassTheirBound) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3.0f), {3, 0, 0}));
    // The step of 3 is longer than the distance of 1, so the result must be the target itself,
    // with no rounding left over.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // A length of 10 is cut to 5, which halves the components; the shorter vector below must come
    // back untouched.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), {0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 5.0f), Vector3(0, 1, 0));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.0f), {4, 8, 12}));
    // Min and Max work per component, so the result may equal neither input.
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
}

TEST(Vector3Test, SlerpTurnsTheDirectionAndBlendsTheLength) {
    float half = 0.70710678f;
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f), {half, 0, half}));
    // The lengths 1 and 3 blend to 2 while the direction turns to 45 degrees.
    EXPECT_TRUE(Near(Vector3::Slerp({0, 0, 1}, {3, 0, 0}, 0.5f), Vector3(half, 0, half) * 2.0f));
    // Opposite directions still turn by half the angle, about some perpendicular axis.
    Vector3 across = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    // The axis is free for opposite directions, so only the length and the right angle to the
    // start are checked, not one fixed vector.
    EXPECT_NEAR(across.Magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::Forward()), 0.0f, 1e-4f);
    // A zero vector has no direction to turn from, so the blend is straight: 0.25 * 2 = 0.5.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Zero(), {0, 2, 0}, 0.25f), {0, 0.5f, 0})) << "zero end: lerp";
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 3.0f), Vector3::Right()));
}

TEST(Vector2Test, FlatHelpersMatchTheirThreeDimensionalKin) {
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f) << "counter-clockwise is positive";
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), {0, 1}), 0.0f);
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f), {0, 4}));
    // The length of 5 shrinks to 1, dividing both components by 5.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 1.0f), {0.6f, 0.8f}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), {1, 1}));
    // The product of two vectors is taken per component; it is not a dot product.
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}

// The vector spring is bounded along the line to the target, not per axis: a diagonal
// run at maxSpeed moves no faster than a straight one.
TEST(Vector3Test, SmoothDampSettlesOnTheTargetNoFasterThanMaxSpeed) {
    const float frame = 1.0f / 60.0f;
    const float maxSpeed = 3.0f;
    // The target lies 50 from the origin. At 3 units a second that takes about 17 of the 30
    // simulated seconds, which leaves time to settle.
    const Vector3 target{30.0f, -40.0f, 0.0f};
    Vector3 position;
    Vector3 velocity;
    float fastest = 0.0f;
    for (int i = 0; i < 60 * 30; ++i) {
        Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.2f, maxSpeed, frame);
        // Speed is measured from the distance really covered, not from the velocity the spring
        // reports, so a limit applied to the velocity alone would not pass.
        fastest = Mathf::Max(fastest, Vector3::Distance(position, next) / frame);
        // Once a step passes the target, the vector from target to next points the same way as the
        // one from position to target, and the dot product turns positive. Landing exactly on it
        // gives zero.
        ASSERT_LE(Vector3::Dot(target - position, next - target), 0.0f) << "never past the target";
        position = next;
    }
    EXPECT_TRUE(Near(position, target));
    EXPECT_LT(velocity.Magnitude(), 1e-3f) << "settled";
    // The small factor allows for rounding when a short distance is divided by a short frame.
    EXPECT_LE(fastest, maxSpeed * 1.001f);
    EXPECT_GT(fastest, maxSpeed * 0.9f) << "a far target is approached at the limit";

    Vector3 still{1.0f, 2.0f, 3.0f};
    Vector3 stillVelocity{1.0f, 0.0f, 0.0f};
    EXPECT_EQ(Vector3::SmoothDamp(still, target, stillVelocity, 0.2f, maxSpeed, 0.0f), still);
    EXPECT_EQ(stillVelocity, Vector3(1.0f, 0.0f, 0.0f)) << "a zero time step changes nothing";
}

} // namespace
} // namespace Engine
