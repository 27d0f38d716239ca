#pragma once
// A random source for tests that answers each draw with the next scripted value,
// so a test decides what "random" gave. Integer draws and float draws (Range of
// floats and Value) read separate scripts.
//
// A scripted value outside the requested range, or a draw after the script ran
// out, is a mistake in the test: a broken contract that is logged (aborting in debug
// builds) and answered with the nearest value in range (the minimum when out of script).

#include "engine/time/Random.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Engine {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> ints = {}, std::initializer_list<float> floats = {});

    void QueueInts(std::initializer_list<int> values);
    void QueueFloats(std::initializer_list<float> values);
    // Scripted values not drawn yet: a test checks that code drew exactly what it expected.
    int RemainingInts() const { return static_cast<int>(_ints.size() - _nextInt); }
    int RemainingFloats() const { return static_cast<int>(_floats.size() - _nextFloat); }

    // An empty range answers its minimum without reading the script, like SeededRandom.
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;
    // The script decides every draw, so a seed changes nothing.
    void InitState(std::uint32_t) override {}

private:
    float NextFloat(float low, float high);

    std::vector<int> _ints;
    std::size_t _nextInt = 0;
    std::vector<float> _floats;
    std::size_t _nextFloat = 0;
};

} // namespace Engine
