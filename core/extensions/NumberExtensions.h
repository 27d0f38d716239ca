#pragma once
// `NumberExtensions`: wrapping, clamping, range tests, parity, powers and rounding on
// ints, floats and doubles. Errors: std::invalid_argument for a bad argument,
// ArgumentOutOfRangeError (naming the argument) for a negative exponent.

namespace Rampart::Core::Extensions {

class NumberExtensions {
public:
    // Wraps into [0, max]: as adding max while below 0, then subtracting max while above
    // max (a value equal to max stays max), computed in one step. Invalid argument when
    // max is not above 0 or the value is infinite; NaN stays NaN.
    static float CapRange(float value, float max);
    // Wraps into [min, max] in steps of max - min + 1; max when max == min. Invalid
    // argument "max must be greater than or equal to min" when max < min.
    static int CapRange(int value, int max, int min);

    // The upper bound is tested first.
    static int Clamp(int value, int minInclusive, int maxInclusive);
    static float Clamp(float value, float minInclusive, float maxInclusive);
    static bool IsBetween(int value, int minInclusive, int maxInclusive) {
        return minInclusive <= value && value <= maxInclusive;
    }
    static bool IsBetween(float value, float minInclusive, float maxInclusive) {
        return minInclusive <= value && value <= maxInclusive;
    }

    // By the lowest bit, so -3 is odd.
    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) != 0; }

    // base to a whole exponent by repeated multiplication; 1 for exponent 0.
    // ArgumentOutOfRangeError on "exponent" ("must be at least 0") when negative. The
    // int form wraps on overflow (two's complement).
    static int ToThePowerOf(int base, int exponent);
    static float ToThePowerOf(float base, int exponent);
    static double ToThePowerOf(double base, int exponent);
    // The standard power function.
    static float ToThePowerOf(float base, float exponent);
    static double ToThePowerOf(double base, double exponent);

    static bool IsPrettyCloseTo(float a, float b, float margin);
    static bool IsPrettyCloseTo(double a, double b, double margin);
    static float AbsoluteValue(float value);
    static double AbsoluteValue(double value);
    // 1 for zero and above, else -1.
    static int Sign(float value) { return value >= 0.0f ? 1 : -1; }
    // -1, 0 or 1; NaN has no sign and is an invalid argument.
    static int Sign(double value);
    // The nearest integer, halves to the even neighbour (2.5 → 2, -3.5 → -4); saturates
    // outside the int range, NaN gives 0.
    static int RoundToInt(float value);
};

} // namespace Rampart::Core::Extensions
