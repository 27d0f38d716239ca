#pragma once
// The engine's math module: scalar helpers (this file), 2- and 3-vectors, rotations,
// colours, and the transform helpers in TransformMath.h. Conventions follow the phone
// engine the game was designed on: y up, left-handed, Euler angles in degrees,
// interpolation parameters clamped to [0, 1] unless a name says "Unclamped".
// Uses the standard library only (TransformMath.h also uses the objects module).
//
// Every function here gives a defined number for every finite input: a zero range or a
// zero length gives the start of the range (or zero), never a division by zero.

#include <cmath>
#include <limits>

namespace Engine {

class Mathf {
public:
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    // The smallest positive float (a denormal), as the phone engine defines its epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    // The lower bound is tested first, so with min > max a value below min gives min.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Hermite ease between from and to, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Moves current toward target by at most maxDelta (a negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }

    // Eases current toward target like a critically damped spring that reaches it in
    // about smoothTime seconds, never faster than maxSpeed (units per second).
    // `velocity` is the caller's state between calls. A deltaTime of 0 or less changes
    // nothing. The form without deltaTime reads the frame's Time::DeltaTime().
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = Infinity);
    // The factor by which a critically damped spring of angular frequency omega keeps
    // its offset over a step of omega × deltaTime = x: e^-x, approximated by a cubic
    // (Game Programming Gems 4) that stays within 0.1 % for the steps games take. The
    // smoothing of every dimension (Vector3::SmoothDamp too) shares it.
    static constexpr float SpringDecay(float x) {
        return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    }

    // t wrapped into [0, length); 0 for a length of 0 or less.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f)) {
            return 0.0f;
        }
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed turn from current to target, degrees in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    // Lerp of angles in degrees along the shortest turn.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // Equal up to float rounding: relative 1e-6, absolute 8 × Epsilon.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // The nearest integer, halves to the even neighbour (2.5 → 2); saturates outside
    // the int range, NaN gives 0.
    static int RoundToInt(float value);
    static int FloorToInt(float value) { return RoundToInt(std::floor(value)); }
    static int CeilToInt(float value) { return RoundToInt(std::ceil(value)); }
};

} // namespace Engine
