/*
 * Checks the numeric helpers at their edges: wrapping into a range, integer powers, signs, parity,
 * rounding and bounds. Much of it pins down differences between the float, double and int
 * overloads, and which bad arguments throw instead of giving a number.
 */
#include "core/extensions/NumberExtensions.h"

#include "core/extensions/ArgumentOutOfRangeError.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Rampart::Core::Extensions {
namespace {

TEST(NumberExtensionsTest, FloatCapRangeWrapsIntoZeroToMax) {
    struct Case {
        float Value;
        float Max;
        float Expected;
    };
    // Both ends can occur: a positive multiple of the maximum, such as 8 in 4, gives 4, while 0
    // and negative multiples give 0. For -1e9 in 3, the remainder is -1, and adding 3 gives 2.
    const Case cases[] = {
        {2.5f, 4, 2.5f},
        {4, 4, 4},
        {5, 4, 1},
        {8, 4, 4},
        {-1, 4, 3},
        {-4, 4, 0},
        {-8, 4, 0},
        {0, 4, 0},
        // Far outside: a step loop would take 10^30 steps, or never finish once a step is
        // lost to rounding.
        {1e30f, 4, std::fmod(1e30f, 4.0f) == 0.0f ? 4.0f : std::fmod(1e30f, 4.0f)},
        {-1e9f, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NumberExtensions::CapRange(c.Value, c.Max), c.Expected) << c.Value << " in " << c.Max;
    }
}

TEST(NumberExtensionsTest, FloatCapRangeRefusesWhatCouldNeverWrap) {
    for (float badMax : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(NumberExtensions::CapRange(1.0f, badMax), std::invalid_argument) << badMax;
    }
    // An infinite value throws, while a NaN value passes through as NaN; a NaN maximum, tested
    // above, throws.
    EXPECT_THROW(NumberExtensions::CapRange(std::numeric_limits<float>::infinity(), 4.0f),
                 std::invalid_argument);
    EXPECT_TRUE(std::isnan(NumberExtensions::CapRange(std::numeric_limits<float>::quiet_NaN(), 4.0f)));
}

TEST(NumberExtensionsTest, IntCapRangeWrapsIntoMinToMax) {
    struct Case {
        int Value;
        int Max;
        int Min;
        int Expected;
    };
    // Columns are value, max, min, expected, and both bounds belong to the range. In 2..4 there
    // are three values, so 5 wraps to 2, 7 to 4 and -1 to 2. The range INT_MIN..INT_MAX has 2^32
    // values, a count that does not fit in an int.
    const Case cases[] = {
        {7, 4, 2, 4},       {-1, 4, 2, 2},      {3, 4, 2, 3},    {5, 4, 2, 2},
        {1, 4, 2, 4},       {9, 9, 9, 9},       {-100, 9, 9, 9}, {INT_MIN, INT_MAX, INT_MIN, INT_MIN},
        {INT_MAX, 1, 0, 1}, {INT_MIN, 2, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberExtensions::CapRange(c.Value, c.Max, c.Min), c.Expected)
            << c.Value << " in " << c.Min << ".." << c.Max;
    }
    try {
        // The maximum comes before the minimum, so this asks for a maximum of 2 and a minimum of
        // 3. The try block is there to check the message, and ADD_FAILURE reports a call that did
        // not throw.
        NumberExtensions::CapRange(1, 2, 3);
        ADD_FAILURE() << "max below min must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "max must be greater than or equal to min");
    }
}

TEST(NumberExtensionsTest, PowersRefuseNegativeExponentsAndWrapOnOverflow) {
    EXPECT_EQ(NumberExtensions::ToThePowerOf(3, 0), 1);
    EXPECT_EQ(NumberExtensions::ToThePowerOf(3, 1), 3);
    EXPECT_EQ(NumberExtensions::ToThePowerOf(-3, 3), -27);
    // Signed overflow is undefined in C++, so this result requires arithmetic that wraps by
    // definition. 2^31 becomes INT_MIN, and 2^32 leaves 0 in the low 32 bits.
    EXPECT_EQ(NumberExtensions::ToThePowerOf(2, 31), INT_MIN) << "wraps like two's complement";
    EXPECT_EQ(NumberExtensions::ToThePowerOf(2, 32), 0);
    EXPECT_FLOAT_EQ(NumberExtensions::ToThePowerOf(1.5f, 2), 2.25f);
    EXPECT_DOUBLE_EQ(NumberExtensions::ToThePowerOf(0.5, 3), 0.125);
    EXPECT_FLOAT_EQ(NumberExtensions::ToThePowerOf(4.0f, 0.5f), 2.0f);
    try {
        NumberExtensions::ToThePowerOf(2, -1);
        ADD_FAILURE() << "a negative exponent must fail";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParameterName(), "exponent");
        EXPECT_STREQ(error.what(), "must be at least 0");
    }
    EXPECT_THROW(NumberExtensions::ToThePowerOf(2.0f, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(NumberExtensions::ToThePowerOf(2.0, -1), ArgumentOutOfRangeError);
}

TEST(NumberExtensionsTest, SignsParityAndRounding) {
    // The overloads disagree at zero on purpose of these checks: the float one gives 1, the double
    // one 0.
    EXPECT_EQ(NumberExtensions::Sign(0.0f), 1);
    EXPECT_EQ(NumberExtensions::Sign(-0.1f), -1);
    EXPECT_EQ(NumberExtensions::Sign(0.0), 0);
    EXPECT_EQ(NumberExtensions::Sign(-2.0), -1);
    EXPECT_THROW(NumberExtensions::Sign(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_TRUE(NumberExtensions::IsOdd(-3));
    EXPECT_TRUE(NumberExtensions::IsEven(-4));
    // Halves go to the even neighbour: -3.5 to -4 and 2.5 to 2.
    EXPECT_EQ(NumberExtensions::RoundToInt(-3.5f), -4);
    EXPECT_EQ(NumberExtensions::RoundToInt(2.5f), 2);
    // With the bounds crossed, 5 is above the upper bound 0 and becomes 0; testing the lower bound
    // first would give 10.
    EXPECT_EQ(NumberExtensions::Clamp(5, 10, 0), 0) << "the upper bound is tested first";
    EXPECT_FLOAT_EQ(NumberExtensions::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_TRUE(NumberExtensions::IsBetween(5, 5, 10));
    EXPECT_FALSE(NumberExtensions::IsBetween(10.5f, 5.0f, 10.0f));
    // As floats, 1.05 - 1 comes out just below 0.05, so this pair lies barely within the
    // tolerance.
    EXPECT_TRUE(NumberExtensions::IsPrettyCloseTo(1.0f, 1.05f, 0.05f));
}

} // namespace
} // namespace Rampart::Core::Extensions
