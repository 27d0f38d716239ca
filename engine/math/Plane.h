#pragma once
// `Plane`: an infinite plane in world space, kept as a unit normal and the signed
// distance from the origin (points p on it satisfy Dot(normal, p) + distance = 0).
// Used for picking against flat ground and for framing a box under a camera.

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace Engine {

struct Plane {
    // Unit length, or zero for the default (empty) plane, which nothing hits.
    Vector3 Normal;
    float Distance = 0.0f;

    constexpr Plane() = default;
    // The plane through `point` facing along `normal` (any length; zero gives the empty plane).
    Plane(Vector3 normal, Vector3 point);
    Plane(Vector3 normal, float distance);

    // Signed distance of the point from the plane, positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(Normal, point) + Distance; }
    // True when the point is on the side the normal points to.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - Normal * GetDistanceToPoint(point); }

    // True when the ray meets the plane ahead of its origin; `enter` is then the
    // distance along the ray. A ray parallel to the plane (or the empty plane) misses
    // with `enter` 0; a ray pointing away misses with `enter` the negative distance
    // behind its origin where the line would cross.
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace Engine
