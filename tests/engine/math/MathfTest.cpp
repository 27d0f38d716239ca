/*
 * Pins down the scalar helpers at the points where they are easiest to get wrong: wrapping of
 * negative values, turns across 360 degrees, clamping, rounding of halves and zero-sized ranges.
 * Most tests compare against values worked out by hand; SmoothDamp is instead run over many frames
 * and judged by how it moves.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(MathfTest, WrappingFunctionsStayInTheirRanges) {
    struct Case {
        float T;
        float Length;
        float Repeat;
        float PingPong;
    };
    // Repeat wraps at the length, so -1 in 3 gives 2. PingPong runs up and back over twice the
    // length: 4 in 3 is one past the top and gives 2, and 7.5 in 2.5 is 2.5 into its second cycle,
    // at the top.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},
        {-1.0f, 3.0f, 2.0f, 1.0f},
        {7.5f, 2.5f, 0.0f, 2.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.T, c.Length), c.Repeat) << c.T << " in " << c.Length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.T, c.Length), c.PingPong) << c.T << " in " << c.Length;
    }
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f) << "a zero length has no range to wrap into";
    EXPECT_EQ(Mathf::PingPong(5.0f, 0.0f), 0.0f);
}

TEST(MathfTest, AnglesTakeTheShortestTurn) {
    // The plain difference is 340, and going the other way is 20 degrees backwards.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // A half turn is equally short both ways; the positive one is expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    // Half of the 20 degree turn is added to 350. The result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f) << "t is clamped to 1";
}

TEST(MathfTest, InterpolationClampsUnlessToldNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // The ends may run downwards: (5 - 4) / (2 - 4) is -0.5, which is clamped to 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f) << "equal ends must not divide by zero";
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
}

TEST(MathfTest, SmoothDampReachesTheTargetWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 120 frames of 1/60 are two seconds, well beyond the smoothing time of 0.3. The velocity is
    // passed by reference and must be kept between calls.
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(value, previous) << "moves one way only";
        ASSERT_LE(value, 10.0f) << "never past the target";
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    limited = Mathf::SmoothDamp(limited, 100.0f, limitedVelocity, 0.1f, 2.0f, 0.5f);
    EXPECT_LE(limited, 2.0f * 0.5f + 1e-4f) << "maxSpeed caps the step";

    float still = 3.0f;
    float stillVelocity = 1.0f;
    EXPECT_EQ(Mathf::SmoothDamp(still, 10.0f, stillVelocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 1.0f) << "a zero time step changes nothing";
}

TEST(MathfTest, RoundToIntRoundsHalvesToEvenAndSaturates) {
    struct Case {
        float Value;
        int Expected;
    };
    // A tie goes to the even neighbour, so 2.5 and 3.5 part ways to 2 and 4. Values beyond the int
    // range stop at its ends, and NaN gives 0.
    const Case cases[] = {
        {2.5f, 2},  {3.5f, 4},        {-2.5f, -2},       {-3.5f, -4},
        {0.49f, 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.Value), c.Expected) << c.Value;
    }
}

TEST(MathfTest, ApproximatelyAllowsFloatRoundingOnly) {
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    // The allowance grows with the operands: 0.5 is accepted at a million, while 0.001 is refused
    // at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // Zero counts as positive, so Sign never gives 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
}

} // namespace
} // namespace Engine
