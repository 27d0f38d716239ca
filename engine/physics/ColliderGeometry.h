#pragma once
// `ColliderGeometry`: a collider's shape placed in world space with its object's scale
// applied. The physics world builds its shapes from it, and a collider's bounds and
// closest point are measured on it. Plain data, no physics library.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <cstdint>

namespace Engine {

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule };

struct ColliderGeometry {
    ColliderShapeKind Kind = ColliderShapeKind::Box;
    // The shape's centre and orientation in world space.
    Vector3 Position;
    Quaternion Rotation;
    // Box: half the size along each local axis.
    Vector3 HalfExtents;
    // Sphere and capsule.
    float Radius = 0.0f;
    // Capsule: from the centre to the centre of either cap; 0 makes it a sphere.
    float HalfHeight = 0.0f;
    // Capsule: the local axis it runs along (0 x, 1 y, 2 z).
    int Axis = 1;

    Bounds WorldBounds() const;
    // The point of the shape nearest to `point`; `point` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    bool operator==(const ColliderGeometry&) const = default;
};

} // namespace Engine
