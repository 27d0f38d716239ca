#pragma once
// `ColorExtensions`: colour conversions to the HSV and HSL records, a random bright
// colour, and a clamped colour blend.

#include "core/colors/HSL.h"
#include "core/colors/HSV.h"
#include "engine/math/Color.h"

namespace Mirel::Toolkit::Extensions {

class ColorExtensions {
public:
    static Rampart::Core::Colors::HSV ToHsv(const Engine::Color& color) {
        return Rampart::Core::Colors::HSV::FromColor(color);
    }
    static Rampart::Core::Colors::HSL ToHsl(const Engine::Color& color) {
        return Rampart::Core::Colors::HSL::FromColor(color);
    }

    // From a uniformly random point (x, y, z) on the unit sphere: (3x, 3y, 3z) each
    // clamped to [minClamp, 1], alpha 1. Draws as RandomVectors::OnUnitSphere.
    static Engine::Color MakeRandomColor(float minClamp);

    // c2 for value > 1, c1 for value < 0, else c1 + (c2 - c1) × value on all four channels.
    static Engine::Color Lerp(const Engine::Color& c1, const Engine::Color& c2, float value);
};

} // namespace Mirel::Toolkit::Extensions
