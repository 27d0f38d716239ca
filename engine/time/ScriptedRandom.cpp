/*
 * Answers draws from two vectors, each with an index to its next value. Queued values are appended
 * and drawn ones stay in place, so adding more in mid-test does not disturb the read position.
 * Range of floats and Value both go through NextFloat and so take from one script in call order.
 */
#include "engine/time/ScriptedRandom.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ScriptedRandom::ScriptedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats)
    : _ints(ints), _floats(floats) {}

void ScriptedRandom::QueueInts(std::initializer_list<int> values) {
    _ints.insert(_ints.end(), values.begin(), values.end());
}

void ScriptedRandom::QueueFloats(std::initializer_list<float> values) {
    _floats.insert(_floats.end(), values.begin(), values.end());
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    if (_nextInt == _ints.size()) {
        ContractFailed("ScriptedRandom: integer draw in [{0}, {1}) after the script ran out; queue more "
                       "values",
                       minInclusive, maxExclusive);
        return minInclusive;
    }
    // The index moves on even when the value is then found out of range, so a bad value is not met
    // again.
    int value = _ints[_nextInt++];
    if (value < minInclusive || value >= maxExclusive) {
        ContractFailed("ScriptedRandom: scripted {0} lies outside the drawn range [{1}, {2})", value,
                       minInclusive, maxExclusive);
        // The empty range has already returned, so the bounds are in order and the subtraction
        // cannot overflow: 9 in [0, 5) gives 4.
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    return NextFloat(std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float ScriptedRandom::Value() {
    return NextFloat(0.0f, 1.0f);
}

float ScriptedRandom::NextFloat(float low, float high) {
    if (_nextFloat == _floats.size()) {
        ContractFailed("ScriptedRandom: float draw in [{0}, {1}] after the script ran out; queue more values",
                       low, high);
        return low;
    }
    float value = _floats[_nextFloat++];
    // Negated so that NaN, which fails both comparisons, is caught too.
    if (!(value >= low && value <= high)) {
        ContractFailed("ScriptedRandom: scripted {0} lies outside the drawn range [{1}, {2}]", value, low,
                       high);
        return std::isnan(value) ? low : std::clamp(value, low, high);
    }
    return value;
}

} // namespace Engine
