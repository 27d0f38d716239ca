/*
 * Checks the rotation type's conventions, its conversions to and from angles, and its answers for
 * degenerate input. Results are compared either with hand-picked directions or with the same
 * rotation built another way, through Near and SameRotation where rounding is expected. Plain
 * equality serves for fixed fallback results such as the identity. Angles are in degrees, and the
 * tests share no state, so their order does not matter.
 */
#include "engine/math/Quaternion.h"

#include "tests/engine/math/MathExpectations.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using RampartTests::Near;
using RampartTests::SameRotation;

// Euler holds degrees about x, y and z; the rotation it describes must carry Input onto Expected.
struct AxisTurn {
    Vector3 Euler;
    Vector3 Input;
    Vector3 Expected;
};

// The phone engine's conventions: positive yaw turns forward to the right, positive
// pitch tips forward downwards, positive roll turns right to up.
TEST(QuaternionTest, EulerTurnsTheAxesLikeThePhoneEngine) {
    const AxisTurn cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
    };
    for (const AxisTurn& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.Euler) * c.Input, c.Expected))
            << "Euler(" << c.Euler.x << ", " << c.Euler.y << ", " << c.Euler.z << ")";
    }
    // A quarter turn built from an axis must agree with the first table row, so that both ways of
    // building a yaw share one sign.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, Vector3::Up()) * Vector3::Forward(), Vector3::Right()));
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    const Vector3 angles[] = {{30, 40, 50}, {-20, 170, 95}, {80, -45, 10}, {0, 0, 0}};
    for (Vector3 e : angles) {
        // The rightmost factor acts on a vector first, so the roll about forward comes first and
        // the yaw last. Swapping factors would give a different rotation for the rows with several
        // non-zero angles.
        Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected));
    }
}

// Angles are compared one by one here, which works because the pitches stay well away from the
// vertical. The wrap adds or removes a full turn: -10 comes back as 350, and 370 as 10.
TEST(QuaternionTest, EulerAnglesComeBackInTheZeroTo360Range) {
    struct Case {
        Vector3 Given;
        Vector3 Expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},    {{45, 180, 270}, {45, 180, 270}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 angles = Quaternion::Euler(c.Given).EulerAngles();
        EXPECT_TRUE(Near(angles, c.Expected, 2e-3f)) << c.Given.x << ", " << c.Given.y << ", " << c.Given.z;
        // The range is half open. Near alone would accept a hair below 0 or exactly 360, so both
        // bounds are checked on their own.
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotationAlsoAtTheVertical) {
    // These rows compare rotations, not angles, because one rotation can be written by several
    // triples: (120, 40, 60) is the same as (60, 220, 240). At a pitch of 90 or -90, yaw and roll
    // even turn about the same line, so only their combination is defined.
    const Vector3 angles[] = {{90, 30, 20}, {-90, 30, 20}, {89.95f, 10, 5}, {120, 40, 60}, {200, 10, 300}};
    for (Vector3 e : angles) {
        Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-3f))
            << e.x << ", " << e.y << ", " << e.z;
    }
    // With a pitch of 90 forward points down, so a roll of 20 about it equals a yaw of -20. The
    // rotation is therefore a yaw of 30 - 20 = 10 with no roll.
    EXPECT_EQ(Quaternion::Euler(90, 30, 20).EulerAngles().z, 0.0f) << "at the vertical, yaw takes the roll";
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpVertical) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -3}, {1, 2, 3}, {-4, -1, 0.5f}};
    for (Vector3 d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        // The directions need not have unit length, (0, 0, -3) for instance, so the result is
        // compared with the normalised one.
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized()));
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f) << "no roll";
        // An upside-down result would also keep the right axis level and pass the roll check, so
        // up must point upwards too.
        EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    }
    // A zero vector gives no direction to look along; the fallback is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Straight up: no up hint is usable, the forward still lands.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(QuaternionTest, FromToRotationTakesOneDirectionToTheOther) {
    struct Case {
        Vector3 From;
        Vector3 To;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 1}, {0, 0, -5}},
        {{0, 1, 0}, {0, -1, 0}}, {{2, 0, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.From, c.To);
        // Only the directions count, not the lengths. Two rows are exact opposites, where the
        // cross product of the two is zero and supplies no turning axis, and the last row needs no
        // turn at all.
        EXPECT_TRUE(Near(q * c.From.Normalized(), c.To.Normalized()));
    }
    // Turning around keeps the player upright: the half turn goes about the vertical.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Up(), Vector3::Up()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, RotateTowardsStepsAtMostTheGivenAngle) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 0.01f);
    // The ends lie 90 degrees apart, so a step of 30 must leave 60. This also shows that the step
    // stays on the direct path.
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 0.01f);
    // A limit of 200 is more than the 90 available, so the step lands on the target and does not
    // swing past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200.0f), to));
    // The angle between the ends is zero here, so a step scaled by limit over angle would have
    // nothing to divide by.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(QuaternionTest, InterpolationTakesTheShorterWay) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 110, 0);
    // Halfway from yaw 10 to yaw 110 is 10 + 100 * 0.5 = 60.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 7.0f), b)) << "t is clamped";
    // The same rotation written with the opposite sign must not send the blend the long way.
    Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 60, 0)));
    // Lerp can share Slerp's expected answer only because t is 0.5: by symmetry a straight blend
    // of two unit quaternions points to the middle of the arc. At other values between the ends
    // the two differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 60, 0)));
    // Without the clamp the turn runs on past b: 10 + 100 * 1.5 = 160.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 160, 0)));
}

TEST(QuaternionTest, DegenerateInputsGiveTheIdentity) {
    // Length zero cannot be scaled up to one, so the identity stands in; likewise a zero axis
    // below names no line to turn about.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
    EXPECT_NEAR(Quaternion(0, 0, 0, 2).Normalized().w, 1.0f, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 0.01f);
}

} // namespace
} // namespace Engine
