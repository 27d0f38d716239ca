#pragma once
// The colours the picture tests of models tell apart: the sky they are shown against,
// the enemy side's red and the player side's blue.

#include "engine/math/Color.h"
#include "tests/display/support/SceneWindowFixture.h"

#include <cmath>
#include <cstdlib>

namespace RampartTests {

// The background of the exhibits' pictures.
constexpr Engine::Color Sky{0.56f, 0.76f, 0.92f, 1.0f};

inline bool IsSky(Pixel p) {
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(value * 255.0f));
    };
    return std::abs(p.R - channel(Sky.r)) + std::abs(p.G - channel(Sky.g)) + std::abs(p.B - channel(Sky.b)) <
           40;
}

inline bool IsReddish(Pixel p) {
    return p.R > p.G + 50 && p.R > p.B + 50;
}

inline bool IsBluish(Pixel p) {
    return !IsSky(p) && p.B > p.R + 50 && p.B > p.G + 20;
}

} // namespace RampartTests
