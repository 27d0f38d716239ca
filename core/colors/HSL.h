#pragma once
// `HSL`: a colour as hue, saturation and lightness, each in [0, 1] (the hue is a
// fraction of a full turn). Beside `HSV` (HSV.h). Uses the engine's math only.

#include "engine/math/Color.h"

namespace Rampart::Core::Colors {

struct HSL {
    float H = 0.0f;
    float S = 0.0f;
    float L = 0.0f;

    // Alpha is dropped. A grey has hue and saturation 0 (never NaN).
    static HSL FromColor(const Engine::Color& color);

    // Opaque. Hues outside [0, 1] wrap by one turn in `Hue2Rgb`.
    Engine::Color ToColor() const;

    // One channel of the colour: `t` is the hue shifted by a third of a turn per channel.
    static float Hue2Rgb(float p, float q, float t);
};

} // namespace Rampart::Core::Colors
