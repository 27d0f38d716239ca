#pragma once
// `Ease`: the easing curves of the tween library, and their evaluation. A curve maps
// a tween's progress in time (0 at its start, 1 at its end) to its progress in value;
// every curve gives exactly 0 at 0 and exactly 1 at 1, so a finished tween lands on
// its end value. Back and Elastic curves overshoot in between.
//
// Configuration assets store an ease as its integer value: never renumber.

#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// The last member, for range checks of values read from data.
constexpr Ease LastEase = Ease::InOutBounce;

constexpr bool IsKnownEase(Ease ease) {
    return static_cast<uint8_t>(ease) <= static_cast<uint8_t>(LastEase);
}

// How far the Back curves overshoot by default (about 10 %).
constexpr float DefaultBackOvershoot = 1.70158f;

// Shape parameters of the curves that have them; 0 (or less) keeps the curve's own
// default. `Amount` is the overshoot of the Back curves (default 1.70158) and the
// amplitude of the Elastic ones (default 1; below 1 counts as 1); `Period` is the
// length of one Elastic swing as a fraction of the tween (default 0.3, InOut 0.45).
struct EaseShape {
    float Amount = 0.0f;
    float Period = 0.0f;
};

// The eased progress at time progress `t`; t is clamped to [0, 1]. An unknown value
// evaluates as Linear.
float EvaluateEase(Ease ease, float t, EaseShape shape = {});

} // namespace Engine
