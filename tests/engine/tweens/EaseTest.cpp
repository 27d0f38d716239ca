/*
 * Checks the easing curves as plain functions from progress to eased progress, with no tween
 * involved. Rules shared by the curves, such as exact ends and clamped progress, are tried on the
 * whole numeric range of the enum, and shapes are checked at points that can be worked out by
 * hand. Overshoot and steady growth are properties of the path between the ends, so those tests
 * sample a curve in small steps.
 */
#include "engine/tweens/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RampartTests {
namespace {

using Engine::Ease;
using Engine::EvaluateEase;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Walking the numbers up to LastEase picks up a newly added curve by itself, provided LastEase
    // is moved along with it.
    for (int value = 0; value <= static_cast<int>(Engine::LastEase); ++value) {
        const auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        // Exact equality on purpose: a tween that ends at 0.9999 of its way would leave its target
        // slightly off the requested value.
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        // Continuous at the ends: no jump as a tween starts or lands (the circle
        // curves are steepest there).
        EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0.0f, 0.02f);
        // The tolerance is set by the circle curves. At 1 - 1e-4 the inward one has sqrt(1 -
        // 0.9999^2), about 0.014, still to go, which just fits within 0.02.
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

// T is progress from 0 to 1, and Expected is the eased value with the curve's default settings.
struct Point {
    Ease Curve;
    float T;
    float Expected;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // InOutQuad is 2t² in its first half, 0.125 at 0.25, and mirrored in the second, 1 - 0.125 at
    // 0.75. InExpo at the middle is 2^-5. In and Out forms mirror each other, so the two bounce
    // values add up to 1, and so do the elastic ones at 0.9 and 0.1.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // Amplitude 1, period 0.3: a quarter swing in, half height above the end.
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(static_cast<int>(point.Curve));
        EXPECT_NEAR(EvaluateEase(point.Curve, point.T), point.Expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticCurvesOvershootByTheirAmount) {
    float lowest = 1.0f;
    float highest = 0.0f;
    float highestGentle = 0.0f;
    float highestElastic = 0.0f;
    // The ends are left out, being fixed at 0 and 1; an overshoot shows up between them.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::fmin(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::fmax(highest, EvaluateEase(Ease::OutBack, t));
        // An amount of 0.5 replaces the default one, so this curve must still pass 1 but stay
        // under half of the default 10 % overshoot.
        highestGentle = std::fmax(highestGentle, EvaluateEase(Ease::OutBack, t, {0.5f, 0.0f}));
        highestElastic = std::fmax(highestElastic, EvaluateEase(Ease::OutElastic, t, {2.0f, 0.0f}));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.005f) << "the default dips about 10 %";
    EXPECT_NEAR(highest, 1.1f, 0.005f);
    EXPECT_GT(highestGentle, 1.0f);
    EXPECT_LT(highestGentle, 1.05f);
    EXPECT_GT(highestElastic, 1.5f) << "an Elastic amount is its amplitude";
}

TEST(EaseTest, TheSteadyCurvesNeverGoBack) {
    // Back, Elastic and Bounce curves are not listed, because they turn back by design.
    const Ease steady[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine, Ease::InOutSine,
                           Ease::InQuad,     Ease::OutQuad,    Ease::InCubic, Ease::OutCubic,
                           Ease::InOutCubic, Ease::InOutQuart, Ease::OutExpo, Ease::InOutCirc};
    for (Ease ease : steady) {
        SCOPED_TRACE(static_cast<int>(ease));
        float previous = 0.0f;
        for (int i = 1; i <= 64; ++i) {
            const float value = EvaluateEase(ease, static_cast<float>(i) / 64.0f);
            EXPECT_GE(value, previous);
            previous = value;
        }
    }
}

TEST(EaseTest, AnUnknownValueFromDataEvaluatesAsLinear) {
    // An enum read from data may hold a number without a curve. It must still give usable
    // progress, so 0.4 comes back as 0.4.
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(200), 0.4f), 0.4f);
    EXPECT_FALSE(Engine::IsKnownEase(static_cast<Ease>(31)));
    EXPECT_TRUE(Engine::IsKnownEase(Ease::InOutBounce));
}

} // namespace
} // namespace RampartTests
