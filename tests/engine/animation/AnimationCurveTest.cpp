/*
 * Pins down how a keyframe curve is evaluated, edited and stored. A table of curves, times and
 * expected values runs through one parameterised test, covering cubic pieces, steps, times outside
 * the keys, and curves with one key or none. Separate tests then edit keys, offer invalid ones and
 * pass curves through JSON. A rule runs through them: keys are kept in order of time and no two
 * share one, though a clash is dropped in code and an error in a file.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

// Serves in two ways below: as an outgoing tangent it makes a step, as a key's time it is refused.
constexpr float Inf = std::numeric_limits<float>::infinity();

// Holds its own copy of the curve. Name becomes part of the test's name, so GoogleTest needs it
// unique in the table and made of letters, digits or underscores.
struct CurveCase {
    const char* Name;
    AnimationCurve Curve;
    float Time;
    float Expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheHermiteValueBetweenKeysAndHoldsTheEndsOutside) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.Curve.Evaluate(c.Time), c.Expected, 1e-6f) << "at " << c.Time;
}

// Slope (2 − 0) / (1 − 0) = 2, so time 0.25 gives 0.5.
const AnimationCurve Line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
// Flat at both ends, which makes the piece s²(3 − 2s): at 0.25 that is 0.0625 × 2.5 = 0.15625, and
// at 0.75 it is 0.5625 × 1.5 = 0.84375.
const AnimationCurve Ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
const AnimationCurve Flat = AnimationCurve::Constant(0.0f, 2.0f, 5.0f);
// Both tangents 1 with equal values: an S-shaped wobble through 0 at the middle.
const AnimationCurve Wobble{Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{1.0f, 0.0f, 1.0f, 0.0f}};
// Keys out of order: the curve sorts them.
const AnimationCurve Hill{Keyframe{2.0f, 0.0f, 0.0f, 0.0f}, Keyframe{0.0f, 0.0f, 0.0f, 0.0f},
                          Keyframe{1.0f, 1.0f, 0.0f, 0.0f}};
// The infinite outgoing tangent turns the piece into a step: it stays at 0 up to time 0.999 and
// takes the right key's 1 at time 1 exactly.
const AnimationCurve Stepped{Keyframe{0.0f, 0.0f, 0.0f, Inf}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}};
const AnimationCurve Single{Keyframe{3.0f, 7.0f, 0.0f, 0.0f}};

// The wobble at 0.25 adds the two tangent terms, 0.140625 − 0.046875 = 0.09375, and mirrors that
// at 0.75. A curve without keys gives 0, and a time that is not a number gives the first key's
// value instead of spreading through the sum.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluation,
    ::testing::Values(
        CurveCase{"LinearBefore", Line, -1.0f, 0.0f}, CurveCase{"LinearStart", Line, 0.0f, 0.0f},
        CurveCase{"LinearQuarter", Line, 0.25f, 0.5f}, CurveCase{"LinearHalf", Line, 0.5f, 1.0f},
        CurveCase{"LinearEnd", Line, 1.0f, 2.0f}, CurveCase{"LinearAfter", Line, 5.0f, 2.0f},
        CurveCase{"EaseQuarter", Ease, 0.25f, 0.15625f}, CurveCase{"EaseHalf", Ease, 0.5f, 0.5f},
        CurveCase{"EaseThreeQuarters", Ease, 0.75f, 0.84375f}, CurveCase{"ConstantInside", Flat, 1.0f, 5.0f},
        CurveCase{"ConstantBefore", Flat, -3.0f, 5.0f}, CurveCase{"ConstantAfter", Flat, 9.0f, 5.0f},
        CurveCase{"TangentsQuarter", Wobble, 0.25f, 0.09375f}, CurveCase{"TangentsHalf", Wobble, 0.5f, 0.0f},
        CurveCase{"TangentsThreeQuarters", Wobble, 0.75f, -0.09375f},
        CurveCase{"SortedPeak", Hill, 1.0f, 1.0f}, CurveCase{"SortedDownhill", Hill, 1.5f, 0.5f},
        CurveCase{"StepHoldsLeftValue", Stepped, 0.999f, 0.0f},
        CurveCase{"StepReachesRightKey", Stepped, 1.0f, 1.0f},
        CurveCase{"SingleKeyBefore", Single, 0.0f, 7.0f}, CurveCase{"SingleKeyAfter", Single, 9.0f, 7.0f},
        CurveCase{"NoKeys", AnimationCurve{}, 1.0f, 0.0f},
        CurveCase{"NanTimeReadsFirstKey", Line, std::nanf(""), 0.0f}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// AddKey returns the place the key took, or −1 when its time is taken: 0.5 goes between 0 and 1 at
// index 1, and 4 goes last at index 3.
TEST(AnimationCurve, KeysStaySortedAndNeverShareATime) {
    AnimationCurve curve{Keyframe{1.0f, 10.0f}, Keyframe{1.0f, 20.0f}, Keyframe{0.0f, 0.0f}};
    ASSERT_EQ(curve.KeyCount(), 2);
    EXPECT_EQ(curve.Key(1).Value, 10.0f) << "of two keys at one time the first is kept";
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6.0f), -1);
    EXPECT_EQ(curve.AddKey(4.0f, 1.0f), 3);
    EXPECT_EQ(curve.LastKeyTime(), 4.0f);
    curve.RemoveKey(3);
    EXPECT_EQ(curve.LastKeyTime(), 1.0f);
    EXPECT_EQ(AnimationCurve{}.LastKeyTime(), 0.0f);
}

TEST(AnimationCurve, RefusesKeysItCouldNotEvaluate) {
    // Must stand before the curve is built, as the constructor's first key already breaks the
    // contract, and the test goes on to count the logged errors.
    ContractAbortSuspension suspension;
    LogCapture log;
    AnimationCurve curve{Keyframe{std::nanf(""), 1.0f}, Keyframe{0.0f, 1.0f}};
    EXPECT_EQ(curve.KeyCount(), 1);
    EXPECT_EQ(curve.AddKey(Inf, 0.0f), -1);
    EXPECT_EQ(curve.AddKey(2.0f, std::nanf("")), -1);
    curve.RemoveKey(5);
    EXPECT_EQ(curve.KeyCount(), 1);
    // One error for each refusal: the key without a real time, the infinite time, the value that
    // is not a number, and the removal at index 5 of a curve with one key.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST(AnimationCurve, ReadsAndWritesItsKeysAsJson) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
    const std::string text = Json::Write(curve, false);
    // The slope is (0 − 1) / (2 − 0) = −0.5 on the inner sides of the two keys; the outer tangents
    // are 0.
    EXPECT_EQ(text, R"({"Keys":[{"Time":0.0,"Value":1.0,"InTangent":0.0,"OutTangent":-0.5},)"
                    R"({"Time":2.0,"Value":0.0,"InTangent":-0.5,"OutTangent":0.0}]})");
    EXPECT_EQ(Json::Parse<AnimationCurve>(text, "curve.json"), curve);
    const auto unsorted =
        Json::Parse<AnimationCurve>(R"({"Keys":[{"Time":1,"Value":3},{"Time":0}]})", "c.json");
    // Keys from a file are sorted too, and the second key's missing value falls back to its
    // default.
    EXPECT_EQ(unsorted.Key(0).Time, 0.0f);
    EXPECT_EQ(unsorted.Evaluate(1.0f), 3.0f);
}

// The constructor keeps the first of two such keys quietly; a file must not. The message names the
// later key as the faulty one and also the key it clashes with.
TEST(AnimationCurve, AJsonCurveWithTwoKeysAtOneTimeIsAnErrorNamingTheKey) {
    try {
        Json::Parse<AnimationCurve>(R"({"Keys":[{"Time":0},{"Time":1},{"Time":1,"Value":2}]})",
                                    "Configs/X.json");
        FAIL() << "expected a JsonError";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Configs/X.json: field 'Keys[2]'"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Keys[1]"));
    }
}

} // namespace
} // namespace RampartTests
