#pragma once
// `Bounds`: an axis-aligned box in world space, given by its centre and its half size
// (a collider's extent; renderers will report theirs the same way).

#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 Center;
    // Half the size on each axis; never negative.
    Vector3 Extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }

    // Points on the faces count as inside.
    constexpr bool Contains(Vector3 point) const {
        Vector3 min = Min();
        Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        Vector3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows the box just enough to hold `point`.
    constexpr void Encapsulate(Vector3 point) {
        *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Engine
