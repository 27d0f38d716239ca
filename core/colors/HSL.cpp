/*
 * Converts between red-green-blue and hue, saturation and lightness. FromColor finds the hue from
 * the largest channel and its saturation from the spread; ToColor rebuilds each channel by
 * sampling one curve, Hue2Rgb, at three shifted hues.
 */
#include "core/colors/HSL.h"

#include "engine/math/Mathf.h"

namespace Rampart::Core::Colors {

using Engine::Mathf;

HSL HSL::FromColor(const Engine::Color& color) {
    float max = Mathf::Max(color.r, Mathf::Max(color.g, color.b));
    float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
    HSL result;
    result.L = (max + min) / 2.0f;
    if (Mathf::Approximately(max, min)) {
        return result;
    }
    float spread = max - min;
    float denominator = result.L > 0.5f ? 2.0f - max - min : max + min;
    // Only channels outside [0, 1] can make it 0.
    result.S = denominator != 0.0f ? spread / denominator : 0.0f;
    float hue;
    if (color.r > color.g && color.r > color.b) {
        // Adding 6 keeps hues just below red positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, so H is
        // about 0.917.
        hue = (color.g - color.b) / spread + (color.g < color.b ? 6.0f : 0.0f);
    } else if (color.g > color.b) {
        hue = (color.b - color.r) / spread + 2.0f;
    } else {
        hue = (color.r - color.g) / spread + 4.0f;
    }
    result.H = hue / 6.0f;
    return result;
}

Engine::Color HSL::ToColor() const {
    if (S == 0.0f) {
        return {L, L, L, 1.0f};
    }
    // q is the highest channel and p the lowest. Pure red (H 0, S 1, L 0.5) gives q = 1 and p = 0.
    float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    float p = 2.0f * L - q;
    return {Hue2Rgb(p, q, H + 1.0f / 3.0f), Hue2Rgb(p, q, H), Hue2Rgb(p, q, H - 1.0f / 3.0f), 1.0f};
}

float HSL::Hue2Rgb(float p, float q, float t) {
    if (t < 0.0f) {
        t += 1.0f;
    }
    if (t > 1.0f) {
        t -= 1.0f;
    }
    // The curve climbs from p to q over the first sixth, holds q until a half, falls back by two
    // thirds and then stays at p.
    if (t < 1.0f / 6.0f) {
        return p + (q - p) * 6.0f * t;
    }
    if (t < 0.5f) {
        return q;
    }
    if (t < 2.0f / 3.0f) {
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    }
    return p;
}

} // namespace Rampart::Core::Colors
