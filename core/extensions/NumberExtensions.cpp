#include "core/extensions/NumberExtensions.h"

#include "core/extensions/ArgumentOutOfRangeError.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Rampart::Core::Extensions {
namespace {

void CheckExponent(int exponent) {
    if (exponent < 0) {
        throw ArgumentOutOfRangeError("exponent", "must be at least 0");
    }
}

template <class Number>
Number RepeatedProduct(Number base, int exponent) {
    CheckExponent(exponent);
    if (exponent == 0) {
        return Number(1);
    }
    Number result = base;
    for (int i = 1; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

} // namespace

float NumberExtensions::CapRange(float value, float max) {
    if (!(max > 0.0f)) {
        // Adding or subtracting a step of 0 or less would never reach the range.
        throw std::invalid_argument("max must be greater than 0");
    }
    if (std::isinf(value)) {
        throw std::invalid_argument("value must be finite");
    }
    // fmod rather than the step loop: a value far outside the range would take a step
    // per max, and one whose step is lost to rounding would never arrive.
    if (value < 0.0f) {
        // A whole number of steps below 0 lands on 0, as the loop's last step would.
        float remainder = std::fmod(value, max);
        return remainder == 0.0f ? 0.0f : remainder + max;
    }
    if (value > max) {
        float wrapped = std::fmod(value, max);
        return wrapped == 0.0f ? max : wrapped;
    }
    return value;
}

int NumberExtensions::CapRange(int value, int max, int min) {
    if (max < min) {
        throw std::invalid_argument("max must be greater than or equal to min");
    }
    if (max == min) {
        return max;
    }
    // In 64 bits: the range of the whole int span does not fit in an int.
    std::int64_t range = std::int64_t{max} - min + 1;
    std::int64_t offset = (std::int64_t{value} - min) % range;
    if (offset < 0) {
        offset += range;
    }
    return static_cast<int>(min + offset);
}

int NumberExtensions::Clamp(int value, int minInclusive, int maxInclusive) {
    if (value > maxInclusive) {
        return maxInclusive;
    }
    return value < minInclusive ? minInclusive : value;
}

float NumberExtensions::Clamp(float value, float minInclusive, float maxInclusive) {
    if (value > maxInclusive) {
        return maxInclusive;
    }
    return value < minInclusive ? minInclusive : value;
}

int NumberExtensions::ToThePowerOf(int base, int exponent) {
    CheckExponent(exponent);
    // Unsigned arithmetic wraps where signed overflow would be undefined; squaring gives
    // the same wrapped product as multiplying exponent times, in log(exponent) steps.
    std::uint32_t result = 1u;
    std::uint32_t factor = static_cast<std::uint32_t>(base);
    for (auto remaining = static_cast<std::uint32_t>(exponent); remaining != 0u; remaining >>= 1u) {
        if ((remaining & 1u) != 0u) {
            result *= factor;
        }
        factor *= factor;
    }
    return static_cast<int>(result);
}

float NumberExtensions::ToThePowerOf(float base, int exponent) {
    return RepeatedProduct(base, exponent);
}

double NumberExtensions::ToThePowerOf(double base, int exponent) {
    return RepeatedProduct(base, exponent);
}

float NumberExtensions::ToThePowerOf(float base, float exponent) {
    return std::pow(base, exponent);
}

double NumberExtensions::ToThePowerOf(double base, double exponent) {
    return std::pow(base, exponent);
}

bool NumberExtensions::IsPrettyCloseTo(float a, float b, float margin) {
    return std::fabs(a - b) <= margin;
}

bool NumberExtensions::IsPrettyCloseTo(double a, double b, double margin) {
    return std::fabs(a - b) <= margin;
}

float NumberExtensions::AbsoluteValue(float value) {
    return std::fabs(value);
}

double NumberExtensions::AbsoluteValue(double value) {
    return std::fabs(value);
}

int NumberExtensions::Sign(double value) {
    if (std::isnan(value)) {
        throw std::invalid_argument("value is not a number");
    }
    return (value > 0.0) - (value < 0.0);
}

int NumberExtensions::RoundToInt(float value) {
    return Engine::Mathf::RoundToInt(value);
}

} // namespace Rampart::Core::Extensions
