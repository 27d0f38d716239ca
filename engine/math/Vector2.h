/*
 * Plain value arithmetic on two floats, usable in constant expressions except where a square root
 * or arc cosine is needed. The length-based functions compare squared lengths where they can and
 * take a root only to scale, and those that divide by a length handle the zero case first. The
 * clamped Lerp forwards to its unclamped form, and SignedAngle adds a sign to Angle.
 */
#pragma once
// Two-component float vector: screen points, pointer positions, UI sizes, and the
// game's flat (x, y) geometry. Angles in degrees.

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not checked and gives infinite or NaN components, so Normalized tests the
    // length before dividing.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise product and quotient.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison with no tolerance: results that differ by one rounding step are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, for comparisons against a squared limit: (3, 4) gives 25, where
    // Magnitude gives 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // This vector scaled to length 1; the zero vector when its length is 1e-5 or less.
    Vector2 Normalized() const {
        float length = Magnitude();
        return length > 1e-5f ? *this / length : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside [0, 1] runs past the ends: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Moves current toward target by at most maxDistanceDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 toTarget = target - current;
        float sqrDistance = toTarget.SqrMagnitude();
        // The zero test prevents a division by zero below. The sign test matters because squaring
        // would make a negative delta look like a reach.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) toward (10, 0) a delta of 3 gives (3, 0), and -3 moves away to (-3, 0).
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    // The unsigned angle between the two, degrees in [0, 180]; 0 when either is (near) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product of squared lengths equals the product of both lengths.
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the ratio slightly past 1, where acos would return NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from` (x right, y up).
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the z part of the cross product: (1, 0) to (0, 1) has 1 and gives
        // +90, the reverse gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // `normal` must have length 1. (1, -1) against (0, 1) has a dot product of -1 and becomes (1,
    // 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(direction, normal));
    }
    // Turned a quarter counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqrLength = v.SqrMagnitude();
        // A zero vector also returns here, so the division below never sees a zero length. With a
        // limit of 1, (3, 4) goes on to become (0.6, 0.8).
        if (sqrLength <= maxLength * maxLength) {
            return v;
        }
        return v / std::sqrt(sqrLength) * maxLength;
    }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
};

// Lets the scalar stand on the left as well.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace Engine
