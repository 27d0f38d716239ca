#pragma once
// The game's random generator: PCG32 with the mapping from its bits to ranges
// written out here, so a seed gives the same draws with any compiler and standard
// library (the standard distributions differ between libraries).

#include "engine/time/Random.h"

#include <cstdint>

namespace Engine {

// PCG32 (XSH-RR output over a 64-bit linear congruential state), after O'Neill.
class Pcg32 {
public:
    // `stream` picks one of 2^63 independent sequences; the same pair gives the same sequence.
    constexpr Pcg32(std::uint64_t initState, std::uint64_t stream) : _increment((stream << 1u) | 1u) {
        Next();
        _state += initState;
        Next();
    }

    constexpr std::uint32_t Next() {
        std::uint64_t previous = _state;
        _state = previous * 6364136223846793005ull + _increment;
        auto xorShifted = static_cast<std::uint32_t>(((previous >> 18u) ^ previous) >> 27u);
        auto rotation = static_cast<std::uint32_t>(previous >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;
    void InitState(std::uint32_t seed) override;

    // The top 24 bits as evenly spaced floats from 0 to 1, both ends reachable:
    // every result is exact and equally likely.
    static constexpr float UnitFromBits(std::uint32_t bits) {
        return static_cast<float>(bits >> 8u) / static_cast<float>(0xFFFFFFu);
    }

private:
    Pcg32 _generator;
};

} // namespace Engine
