#pragma once
// Colour records beside the engine's red-green-blue `Engine::Color`: `HSV` (hue in
// degrees, saturation, value) and `HSL` (hue as a fraction of a turn, saturation,
// lightness), each made from a colour. Uses the engine's math only.

#include "engine/math/Color.h"

namespace Rampart::Core::Colors {

class HSV {
public:
    HSV() = default;
    HSV(float hue, float saturation, float value);

    // Hue in degrees [0, 360]; saturation and value in [0, 1]. The setters clamp.
    float Hue() const { return _hue; }
    void SetHue(float hue);
    float Saturation() const { return _saturation; }
    void SetSaturation(float saturation);
    float Value() const { return _value; }
    void SetValue(float value);

    // Alpha is dropped. A grey (no spread between the channels) has hue 0.
    static HSV FromColor(const Engine::Color& color);

    // Opaque. A hue of exactly 360 falls in the last sector, as the phone build did.
    Engine::Color GetColor() const;

private:
    float _hue = 0.0f;
    float _saturation = 0.0f;
    float _value = 0.0f;
};

} // namespace Rampart::Core::Colors
