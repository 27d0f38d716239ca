/*
 * Keeps a colour as hue in degrees, saturation and value, and converts it both ways. Every write
 * goes through the clamping setters, so GetColor can rely on the ranges when it splits the hue
 * into 60-degree sectors.
 */
#include "core/colors/HSV.h"

#include "engine/math/Mathf.h"

namespace Rampart::Core::Colors {

using Engine::Mathf;

HSV::HSV(float hue, float saturation, float value) {
    SetHue(hue);
    SetSaturation(saturation);
    SetValue(value);
}

void HSV::SetHue(float hue) {
    _hue = Mathf::Clamp(hue, 0.0f, 360.0f);
}

void HSV::SetSaturation(float saturation) {
    _saturation = Mathf::Clamp01(saturation);
}

void HSV::SetValue(float value) {
    _value = Mathf::Clamp01(value);
}

HSV HSV::FromColor(const Engine::Color& color) {
    float max = Mathf::Max(color.r, Mathf::Max(color.g, color.b));
    float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
    HSV result;
    result.SetValue(max);
    float spread = max - min;
    // Black, and every grey: the hue is undefined, and a spread of 0 would divide by zero.
    if (max == 0.0f || !(spread > 0.0f)) {
        return result;
    }
    float hue;
    // The largest channel picks the base of the hue: red 0, green 2, blue 4, in sixths of a turn.
    // The other two channels shift it by at most about one sixth either way.
    if (Mathf::Approximately(max, color.r)) {
        hue = (color.g - color.b) / spread;
    } else if (Mathf::Approximately(max, color.g)) {
        hue = (color.b - color.r) / spread + 2.0f;
    } else {
        hue = (color.r - color.g) / spread + 4.0f;
    }
    hue *= 60.0f;
    // Only the red case can go negative, when blue exceeds green: (1, 0, 0.5) gives -30, which
    // becomes 330.
    if (hue < 0.0f) {
        hue += 360.0f;
    }
    result.SetHue(hue);
    // Divides by the unclamped maximum, so (2, 1, 1) keeps saturation 0.5 although its value is
    // clamped to 1.
    result.SetSaturation(spread / max);
    return result;
}

Engine::Color HSV::GetColor() const {
    if (_saturation == 0.0f) {
        return {_value, _value, _value, 1.0f};
    }
    float h = _hue / 60.0f;
    int sector = static_cast<int>(h);
    // Position within the sector, from 0 up to 1. Hue 330 gives h = 5.5, so sector 5 and f = 0.5.
    float f = h - static_cast<float>(sector);
    // p is the lowest channel, q falls and t rises across the sector. With saturation and value 1,
    // hue 330 gives p = 0 and q = 0.5, and the last case returns (1, 0, 0.5).
    float p = _value * (1.0f - _saturation);
    float q = _value * (1.0f - _saturation * f);
    float t = _value * (1.0f - _saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {_value, t, p, 1.0f};
    case 1:
        return {q, _value, p, 1.0f};
    case 2:
        return {p, _value, t, 1.0f};
    case 3:
        return {p, q, _value, 1.0f};
    case 4:
        return {t, p, _value, 1.0f};
    default:
        return {_value, p, q, 1.0f};
    }
}

} // namespace Rampart::Core::Colors
