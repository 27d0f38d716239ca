/*
 * Measures box, sphere and capsule shapes in world space: the axis-aligned box around them and
 * their point nearest to a given one. Both methods branch on Kind and read only the fields that
 * kind uses. A capsule is treated as a ball swept along its core segment, so its cases reduce to
 * segment and ball steps, while a box is handled through its rotation.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Any value other than 0 or 2 gives the y axis.
Vector3 AxisVector(int axis) {
    return axis == 0 ? Vector3::Right() : axis == 2 ? Vector3::Forward() : Vector3::Up();
}

// The capsule's core segment, from one cap centre to the other.
void CapsuleSegment(const ColliderGeometry& capsule, Vector3& a, Vector3& b) {
    Vector3 half = capsule.Rotation * AxisVector(capsule.Axis) * capsule.HalfHeight;
    a = capsule.Position - half;
    b = capsule.Position + half;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    Vector3 ab = b - a;
    float lengthSquared = ab.SqrMagnitude();
    // With HalfHeight 0 both ends coincide; returning early avoids dividing by zero, and the
    // capsule then behaves as a sphere.
    if (lengthSquared <= 0.0f) {
        return a;
    }
    float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestOnBall(Vector3 center, float radius, Vector3 point) {
    Vector3 offset = point - center;
    float distance = offset.Magnitude();
    // Also catches a point exactly at the centre, so the division below never meets a zero
    // distance. With radius 1 and a point 4 away, the offset is scaled by 0.25.
    if (distance <= radius) {
        return point;
    }
    return center + offset * (radius / distance);
}

} // namespace

Bounds ColliderGeometry::WorldBounds() const {
    switch (Kind) {
    case ColliderShapeKind::Sphere:
        return Bounds(Position, Vector3::One() * (2.0f * Radius));
    case ColliderShapeKind::Capsule: {
        Vector3 a, b;
        CapsuleSegment(*this, a, b);
        Vector3 round = Vector3::One() * Radius;
        return Bounds::FromMinMax(Vector3::Min(a, b) - round, Vector3::Max(a, b) + round);
    }
    case ColliderShapeKind::Box:
        break;
    }
    // Each world axis reaches as far as the box's rotated half axes reach along it.
    Vector3 extents = Abs(Rotation * Vector3(HalfExtents.x, 0.0f, 0.0f)) +
                      Abs(Rotation * Vector3(0.0f, HalfExtents.y, 0.0f)) +
                      Abs(Rotation * Vector3(0.0f, 0.0f, HalfExtents.z));
    // A cube with half extents 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x,
    // so it is 2.83 wide there.
    return Bounds(Position, extents * 2.0f);
}

Vector3 ColliderGeometry::ClosestPoint(Vector3 point) const {
    switch (Kind) {
    case ColliderShapeKind::Sphere:
        return ClosestOnBall(Position, Radius, point);
    case ColliderShapeKind::Capsule: {
        Vector3 a, b;
        CapsuleSegment(*this, a, b);
        return ClosestOnBall(ClosestOnSegment(a, b, point), Radius, point);
    }
    case ColliderShapeKind::Box:
        break;
    }
    Vector3 local = Quaternion::Inverse(Rotation) * (point - Position);
    // Half extents must not be negative, since std::clamp needs its low bound at or below its high
    // one.
    Vector3 clamped(std::clamp(local.x, -HalfExtents.x, HalfExtents.x),
                    std::clamp(local.y, -HalfExtents.y, HalfExtents.y),
                    std::clamp(local.z, -HalfExtents.z, HalfExtents.z));
    // An inside point is returned as given, because turning it into local space and back could
    // shift it by rounding.
    return clamped == local ? point : Position + Rotation * clamped;
}

} // namespace Engine
