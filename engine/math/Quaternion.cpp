/*
 * Builds rotations from Euler angles, axes and directions, reads Euler angles back, and measures
 * and blends between rotations. LookRotation goes through FromBasis, or through FromToRotation
 * when it finds no sideways axis; FromToRotation in turn uses AngleAxis for opposite directions.
 * RotateTowards measures with Angle and steps with SlerpUnclamped, which hands close pairs to
 * LerpUnclamped. Zero axes and directions give the identity, and no state is kept between calls.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {
namespace {

// The rotation whose matrix has these columns (orthonormal).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component known to be large, so the divisor stays well away
    // from zero. A half turn about y has trace -1 and m11 = 1, so the third branch gets s = 4 and
    // gives y = 1, w = 0.
    if (trace > 0.0f) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Degrees into [0, 360), with the rounding case of a tiny negative angle kept below 360.
float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    // Catches zero, NaN and components so large that their squares overflow, none of which can be
    // scaled to length 1.
    if (length < 1e-12f || !std::isfinite(length)) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion holds half the angle: Euler(90, 0, 0) has sx = cx = 0.7071 and gives (0.7071,
    // 0, 0, 0.7071).
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    float cx = std::cos(hx), sx = std::sin(hx);
    float cy = std::cos(hy), sy = std::sin(hy);
    float cz = std::cos(hz), sz = std::sin(hz);
    // Y * X * Z expanded.
    return {cz * cy * sx + sz * sy * cx, cz * sy * cx - sz * cy * sx, sz * cy * cx - cz * sy * sx,
            cz * cy * cx + sz * sy * sx};
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Elements of the rotation matrix Y * X * Z: row 1 column 2 is -sin(pitch).
    float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    if (Mathf::Abs(sinPitch) > 0.999998f) {
        // Gimbal lock: yaw and roll turn about the same axis, so yaw takes it all.
        float yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        // Euler(90, 30, 10) reads back as (90, 20, 0), yaw minus roll; at a pitch of -90, which
        // wraps to 270, the two add up instead.
        return {WrapDegrees(Mathf::Sign(sinPitch) * 90.0f), WrapDegrees(yaw * Mathf::Rad2Deg), 0.0f};
    }
    // The branch above keeps the argument inside asin's range. The pitch is between -90 and 90
    // before wrapping, so -10 comes out as 350.
    float pitch = std::asin(sinPitch);
    // Both arguments carry the factor cos(pitch), positive here, so it cancels in atan2; the same
    // holds for roll.
    float yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    float roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 newForward = forward.Normalized();
    if (newForward == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, newForward);
    // `up` is zero or runs along the forward direction, so it defines no sideways axis.
    if (right.SqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::Forward(), newForward);
    }
    right.Normalize();
    // The given `up` may lean, so the up column is rebuilt perpendicular to the other two, as
    // FromBasis needs.
    return FromBasis(right, Vector3::Cross(newForward, right), newForward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    float cosine = Vector3::Dot(a, b);
    // Near a half turn the cross product and 1 + cosine both approach zero, which leaves no axis
    // to normalise.
    if (cosine < -0.999999f) {
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::Up(), a);
        // `a` is itself nearly vertical, so Right supplies the perpendicular axis.
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::ProjectOnPlane(Vector3::Right(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (a × b, 1 + a · b) normalised is the turn by the full angle.
    Vector3 axis = Vector3::Cross(a, b);
    // Forward to Right: cross (0, 1, 0) and cosine 0 give (0, 1, 0, 1), normalised to a 90° turn
    // about Up.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; Min keeps rounding from pushing
    // acos out of its range.
    float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Turns under about 0.16° count as exactly 0, the value RotateTowards tests for before
    // dividing.
    return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // With 90° to go and a delta of 30 the fraction is 1/3. Only the upper end is capped, so a
    // negative delta turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Too close for the sine ratio to be accurate.
        return LerpUnclamped(a, b, t);
    }
    float angle = std::acos(Mathf::Min(cosine, 1.0f));
    float sine = std::sin(angle);
    float wa = std::sin((1.0f - t) * angle) / sine;
    float wb = std::sin(t * angle) / sine;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Lerp arrives here without a sign check; b from SlerpUnclamped is already flipped.
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s = 1.0f - t;
    return Quaternion(a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t)
        .Normalized();
}

} // namespace Engine
