#pragma once
// Unit quaternion for rotations. Composition `a * b` applies b first, then a,
// so a child's world rotation is parentRotation * localRotation.
//
// Euler angles are degrees in the phone engine's order: a rotation Euler(x, y, z)
// turns a vector about z first, then about x, then about y (Euler = Y * X * Z).
// Rotations turn clockwise about their axis seen from its tip (left-handed, y up),
// so AngleAxis(90, Up) takes Forward to Right.

#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {}; }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    // Rotates a vector: v' = q v q*.
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    // The inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Scaled to length 1; the identity for a (near) zero quaternion.
    Quaternion Normalized() const;
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }

    // Degrees; see the order above.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles that Euler() turns back into this rotation, each in [0, 360).
    // Within about 0.1° of ±90° pitch (x) the yaw takes the whole turn about the vertical
    // and z is 0.
    Vector3 EulerAngles() const;

    // A turn of `degrees` about `axis` (any length; the identity for a zero axis).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that points Forward along `forward` with Up as near `up` as it can.
    // A zero forward gives the identity; a forward along `up` keeps the shortest turn
    // from Forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation taking the direction `from` to the direction `to`; opposite
    // directions turn half a circle about the axis nearest the vertical, and a zero
    // vector gives the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // The angle in degrees [0, 180] of the turn between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Spherical and normalised linear interpolation along the shorter way round;
    // t is clamped to [0, 1] unless the name says otherwise.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
};

} // namespace Engine
