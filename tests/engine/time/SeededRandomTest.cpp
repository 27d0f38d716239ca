/*
 * Checks the seeded generator from its raw 32-bit output up to the ranged draws built on it. Some
 * tests pin exact values so that a seed keeps its sequence; others draw many numbers from a fixed
 * seed and check bounds, coverage and evenness, so their results repeat from run to run. Where a
 * call must leave the state alone, a second generator with the same seed stays untouched and both
 * are then asked for the same draw.
 */
#include "engine/time/SeededRandom.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace Engine {
namespace {

TEST(SeededRandomTest, GeneratorMatchesThePublishedPcg32Sequence) {
    // The first outputs of pcg32 for initial state 42, stream 54 in O'Neill's reference demo.
    Pcg32 generator(42u, 54u);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(generator.Next(), value);
    }
}

// Recorded once from this implementation. A change here changes every seeded
// sequence the game relies on (replays, level generation), so it must be deliberate.
TEST(SeededRandomTest, SeedGivesTheRecordedDraws) {
    // One generator runs through the four loops, so the later values depend on how many draws came
    // before. Adding, removing or reordering a draw shifts what follows.
    SeededRandom random(20240611u);
    for (int expected : {35, 12, 83, 79, 99, 91}) {
        EXPECT_EQ(random.Range(0, 100), expected);
    }
    for (float expected : {0.0272097606f, 0.730947852f, 0.851614952f}) {
        EXPECT_EQ(random.Value(), expected);
    }
    for (float expected : {-2.16864872f, 2.72430372f, -1.27046454f}) {
        EXPECT_EQ(random.Range(-2.5f, 7.5f), expected);
    }
    for (int expected : {823436, -382246, -321761}) {
        EXPECT_EQ(random.Range(-1000000, 1000000), expected);
    }
}

TEST(SeededRandomTest, InitStateRestartsTheSequence) {
    SeededRandom random(1u);
    random.Range(0, 10);
    random.InitState(20240611u);
    // 35 is the first recorded draw for this seed, so the draw made under seed 1 has left no
    // trace.
    EXPECT_EQ(random.Range(0, 100), 35);

    SeededRandom a(7u);
    SeededRandom b(8u);
    int differences = 0;
    for (int i = 0; i < 16; ++i) {
        differences += a.Range(0, 1000) != b.Range(0, 1000) ? 1 : 0;
    }
    // Chance may make some of the 16 pairs equal, so more than half of them have to differ, not
    // the whole run.
    EXPECT_GT(differences, 8) << "neighbouring seeds must not give the same draws";
}

// A half-open range, Max excluded. Max may lie at or below Min, which makes the range empty.
struct IntRange {
    int Min;
    int Max;
};

TEST(SeededRandomTest, IntegerDrawsStayInRangeAndReachEveryValue) {
    // Besides ordinary spans these touch both limits of int. From INT_MIN to INT_MAX the span is
    // 2^32 - 1, which an int cannot hold, so an implementation that subtracts in int would
    // overflow.
    const std::vector<IntRange> ranges = {
        {0, 10},
        {-5, 5},
        {-10, -3},
        {0, 1},
        {0, 2},
        {INT_MAX - 3, INT_MAX},
        {INT_MIN, INT_MIN + 4},
        {INT_MIN, INT_MAX},
        {-1, INT_MAX},
    };
    SeededRandom random(99u);
    for (const IntRange& range : ranges) {
        SCOPED_TRACE(testing::Message() << "[" << range.Min << ", " << range.Max << ")");
        std::set<int> seen;
        // The widest span checked for coverage is 10. Missing one of its values in 4000 even draws
        // has a chance of 0.9^4000, practically zero.
        for (int i = 0; i < 4000; ++i) {
            int value = random.Range(range.Min, range.Max);
            ASSERT_GE(value, range.Min);
            ASSERT_LT(value, range.Max);
            seen.insert(value);
        }
        // One side is widened before the subtraction, since the difference of the extreme ranges
        // would overflow int.
        long long span = static_cast<long long>(range.Max) - range.Min;
        if (span <= 16) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span) << "some value of the range never came up";
        }
    }
}

TEST(SeededRandomTest, EmptyIntegerRangeGivesItsMinimumWithoutADraw) {
    // Reversed ends count as empty too, and the answer is the first argument, not the smaller one:
    // {7, 3} gives 7.
    const std::vector<IntRange> ranges = {{5, 5}, {7, 3}, {0, -1}, {INT_MAX, INT_MIN}};
    SeededRandom random(3u);
    SeededRandom untouched(3u);
    for (const IntRange& range : ranges) {
        EXPECT_EQ(random.Range(range.Min, range.Max), range.Min);
    }
    EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST(SeededRandomTest, IntegerDrawsAreNotSkewedTowardsLowValues) {
    // With a span of 3 * 2^29, reducing the bits modulo the span would give the
    // lowest 2^30 values three chances in four instead of two in three.
    const int span = 3 << 29;
    SeededRandom random(5u);
    const int draws = 30000;
    int low = 0;
    for (int i = 0; i < draws; ++i) {
        low += random.Range(0, span) < (1 << 30) ? 1 : 0;
    }
    // A modulo bias would show as 0.75 instead of 0.667. With 30000 draws the standard deviation
    // is about 0.003, so a tolerance of 0.02 leaves room for chance yet stays well short of that
    // gap.
    EXPECT_NEAR(static_cast<double>(low) / draws, 2.0 / 3.0, 0.02);
}

TEST(SeededRandomTest, FloatDrawsStayWithinBothEnds) {
    struct FloatRange {
        float Min;
        float Max;
    };
    // For the last range, maximum minus minimum is 6.8e38, more than a float can hold, so a width
    // computed in float would become infinite and spoil the draw.
    const std::vector<FloatRange> ranges = {
        {0.0f, 1.0f}, {-2.5f, 2.5f}, {3.0f, 3.0f}, {5.0f, -5.0f}, {-1e-7f, 1e-7f}, {-3.4e38f, 3.4e38f},
    };
    SeededRandom random(11u);
    for (const FloatRange& range : ranges) {
        SCOPED_TRACE(testing::Message() << "[" << range.Min << ", " << range.Max << "]");
        // Float ends may come reversed, unlike integer ones, so {5, -5} is a real range and its
        // bounds are sorted first.
        float low = std::min(range.Min, range.Max);
        float high = std::max(range.Min, range.Max);
        for (int i = 0; i < 2000; ++i) {
            float value = random.Range(range.Min, range.Max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST(SeededRandomTest, UnitValuesReachBothEnds) {
    // The lowest 8 bits are dropped. 0xFFFFFF00 keeps 0xFFFFFF, the greatest 24-bit value, and
    // gives exactly 1; 0xFFFFFEFF keeps 0xFFFFFE, one step less, and must stay below 1.
    EXPECT_EQ(SeededRandom::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(SeededRandom::UnitFromBits(0xFFu), 0.0f) << "only the top 24 bits count";
    EXPECT_EQ(SeededRandom::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(SeededRandom::UnitFromBits(0xFFFFFF00u), 1.0f);
    EXPECT_LT(SeededRandom::UnitFromBits(0xFFFFFEFFu), 1.0f);
}

TEST(SeededRandomTest, NonFiniteFloatRangeIsRefused) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    SeededRandom random(1u);
    SeededRandom untouched(1u);
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    // A refused range answers with its first end, even when that end is itself infinite or not a
    // number. The last of the three needs isnan, because NaN compares unequal to itself.
    EXPECT_EQ(random.Range(2.0f, infinity), 2.0f);
    EXPECT_EQ(random.Range(-infinity, 0.0f), -infinity);
    EXPECT_TRUE(std::isnan(random.Range(notANumber, 1.0f)));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "range [2, inf] has an end that is not finite"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "range [nan, 1] has an end that is not finite"));
    EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000)) << "a refused draw uses no state";
}

} // namespace
} // namespace Engine
