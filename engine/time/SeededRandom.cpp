#include "engine/time/SeededRandom.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Every seed shares one stream; the seed moves the start within it.
constexpr std::uint64_t GameStream = 54u;

} // namespace

SeededRandom::SeededRandom(std::uint32_t seed) : _generator(seed, GameStream) {}

void SeededRandom::InitState(std::uint32_t seed) {
    _generator = Pcg32(seed, GameStream);
}

// Lemire's multiply-and-reject: the high half of bits * span is the result, and
// the few low halves that would favour some results are drawn again.
int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t product = static_cast<std::uint64_t>(_generator.Next()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span; // 2^32 mod span
        while (low < threshold) {
            product = static_cast<std::uint64_t>(_generator.Next()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32u));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive)) {
        ContractFailed("Random: range [{0}, {1}] has an end that is not finite; returning the first end",
                       minInclusive, maxInclusive);
        return minInclusive;
    }
    // In double so that ranges spanning most of float's reach do not overflow; the
    // clamp keeps rounding from stepping outside the ends.
    double t = Value();
    double result = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    double low = std::min(minInclusive, maxInclusive);
    double high = std::max(minInclusive, maxInclusive);
    return static_cast<float>(std::clamp(result, low, high));
}

float SeededRandom::Value() {
    return UnitFromBits(_generator.Next());
}

} // namespace Engine
