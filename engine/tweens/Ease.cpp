/*
 * Turns a tween's time progress into value progress. EvaluateEase answers both ends itself and
 * passes only values strictly between 0 and 1 to EvaluateInside, which picks the formula. The
 * formulas may therefore miss the ends slightly, and their square roots never see a negative
 * number. Out curves mirror the In ones, and InOut curves join two half-size pieces at 0.5.
 */
#include "engine/tweens/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float HalfPi = Mathf::Pi * 0.5f;
constexpr float TwoPi = Mathf::Pi * 2.0f;

// Four parabolas of equal steepness, where strength is span squared, so the first reaches 1 at t =
// 1 / span.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) {
        return strength * t * t;
    }
    if (t < 2.0f / span) {
        // Moves t to the arc's lowest point. Both edges lie 0.5 / span away and give 0.25 + 0.75 =
        // 1, so neighbouring arcs meet; the later arcs work the same way.
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

// The decaying sine of the Elastic curves: `a` the amplitude, `p` the period. An
// amplitude below 1 could not reach the end value, so it is raised to 1.
struct Elastic {
    float a;
    float p;
    // The phase shift that makes Grow(0) and Decay(0) equal -1 for whatever amplitude, which is
    // what the callers need to meet 0, 1 or the middle.
    float s;

    Elastic(EaseShape shape, float defaultPeriod) {
        // A zero, negative or non-finite period must not get through, because Grow and Decay
        // divide by it.
        p = shape.Period > 0.0f && std::isfinite(shape.Period) ? shape.Period : defaultPeriod;
        // Written as a negation so that NaN takes this branch; the other one then has 1 / a below
        // 1, within asin's domain. For a = 1 the shift is a quarter period.
        if (!(shape.Amount > 1.0f) || !std::isfinite(shape.Amount)) {
            a = 1.0f;
            s = p / 4.0f;
        } else {
            a = shape.Amount;
            s = p / TwoPi * std::asin(1.0f / a);
        }
    }
    // The growing swing before the end (u <= 0) and the decaying one after the start (u >= 0).
    float Grow(float u) const { return a * std::exp2(10.0f * u) * std::sin((u - s) * TwoPi / p); }
    float Decay(float u) const { return a * std::exp2(-10.0f * u) * std::sin((u - s) * TwoPi / p); }
};

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}
float OutPower(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}
float InOutPower(float t, int exponent) {
    if (t < 0.5f) {
        // The factor makes the halves meet: for exponent 3, 4 * 0.5^3 = 0.5, and the second half
        // starts at 1 - 1 / 2.
        return Power(2.0f, exponent - 1) * Power(t, exponent);
    }
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

float Overshoot(EaseShape shape) {
    return shape.Amount > 0.0f && std::isfinite(shape.Amount) ? shape.Amount : DefaultBackOvershoot;
}

float EvaluateInside(Ease ease, float t, EaseShape shape) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // Near t = 0 this tends to 2^-10, about 0.001, not 0; the caller's exact end hides the
        // difference.
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack: {
        const float s = Overshoot(shape);
        // Negative until t = s / (s + 1), about 0.63 by default, with the lowest point near -0.1
        // at t = 0.42.
        return (s + 1.0f) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
        const float s = Overshoot(shape);
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would also halve the overshoot; the larger
        // factor brings it back to about 10 % by default.
        const float s = Overshoot(shape) * 1.525f;
        const float u = 2.0f * t;
        if (u < 1.0f) {
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        const float v = u - 2.0f;
        return (v * v * ((s + 1.0f) * v + s) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return -Elastic(shape, 0.3f).Grow(t - 1.0f);
    case Ease::OutElastic:
        return 1.0f + Elastic(shape, 0.3f).Decay(t);
    case Ease::InOutElastic: {
        const Elastic elastic(shape, 0.45f);
        const float u = 2.0f * t - 1.0f;
        // At u = 0 both formulas give 0.5, since Grow and Decay are -1 there.
        return u < 0.0f ? -0.5f * elastic.Grow(u) : 1.0f + 0.5f * elastic.Decay(u);
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not a member of the enum.
    return t;
}

} // namespace

float EvaluateEase(Ease ease, float t, EaseShape shape) {
    // The ends are exact for every curve, so a finished tween sits on its end value.
    if (!(t > 0.0f)) {
        // A NaN t also ends here, as it fails the comparison.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return EvaluateInside(ease, t, shape);
}

} // namespace Engine
