#pragma once
// The colours the picture tests of models tell apart: the sky they are shown against,
// the enemy side's red and the player side's blue.

#include "engine/math/Color.h"
#include "engine/render/RgbaImage.h"
#include "tests/display/support/SceneWindowFixture.h"

#include <cmath>
#include <cstdint>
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

// Share of the look's pixels (those not sky in either picture) that differ clearly.
inline float LookDifference(const Engine::RgbaImage& a, const Engine::RgbaImage& b) {
    int looks = 0;
    int differ = 0;
    for (int row = 0; row < a.Height; ++row) {
        for (int x = 0; x < a.Width; ++x) {
            const uint8_t* p = a.At(x, row);
            const uint8_t* q = b.At(x, row);
            const Pixel first{p[0], p[1], p[2]};
            const Pixel second{q[0], q[1], q[2]};
            if (IsSky(first) && IsSky(second)) {
                continue;
            }
            ++looks;
            differ +=
                std::abs(first.R - second.R) + std::abs(first.G - second.G) + std::abs(first.B - second.B) >
                60;
        }
    }
    return looks ? static_cast<float>(differ) / static_cast<float>(looks) : 0.0f;
}

} // namespace RampartTests
