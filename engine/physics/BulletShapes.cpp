/*
 * Builds a Bullet shape from a collider's geometry and later resizes that same shape in place.
 * Both paths put the geometry through the same clamps, so a resized shape gets the dimensions a
 * new one would. The box and capsule subclasses exist to reach Bullet's protected fields, which
 * hold the dimensions.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>

namespace Engine {
namespace {

btVector3 SafeHalfExtents(Vector3 halfExtents) {
    return btVector3(std::max(halfExtents.x, MinimumShapeSize), std::max(halfExtents.y, MinimumShapeSize),
                     std::max(halfExtents.z, MinimumShapeSize));
}

float SafeRadius(float radius) {
    return std::max(radius, MinimumShapeSize);
}

// btBoxShape keeps its margin inside the box; a thin box needs a thinner margin, which
// its constructor picks but no setter does again.
class ColliderBoxShape final : public btBoxShape {
public:
    explicit ColliderBoxShape(const btVector3& halfExtents) : btBoxShape(halfExtents) {}

    void Resize(const btVector3& halfExtents) {
        // The stored dimensions exclude the margin, so core plus margin must equal the half
        // extents. The margin in force is subtracted here, and setMargin below corrects the core
        // when it changes the margin.
        btScalar margin = getMargin();
        m_implicitShapeDimensions = halfExtents - btVector3(margin, margin, margin);
        // setSafeMargin can only lower the margin. Without this reset, a box that was once thin
        // would keep its thin margin after growing.
        btBoxShape::setMargin(CONVEX_DISTANCE_MARGIN);
        setSafeMargin(halfExtents);
    }
};

// btCapsuleShape fixes its axis by class (X, Y, Z) and has no way to resize; this one
// takes all three from the geometry.
class ColliderCapsuleShape final : public btCapsuleShape {
public:
    ColliderCapsuleShape(btScalar radius, btScalar halfHeight, int axis) { Resize(radius, halfHeight, axis); }

    void Resize(btScalar radius, btScalar halfHeight, int axis) {
        m_upAxis = axis;
        m_collisionMargin = radius;
        // Fills all three axes before the long one is set, which also clears the half height left
        // on a previous axis.
        m_implicitShapeDimensions.setValue(radius, radius, radius);
        m_implicitShapeDimensions[axis] = halfHeight;
    }
};

int SafeAxis(int axis) {
    return axis >= 0 && axis <= 2 ? axis : 1;
}

} // namespace

std::unique_ptr<btConvexInternalShape> MakeColliderShape(const ColliderGeometry& geometry) {
    switch (geometry.Kind) {
    case ColliderShapeKind::Sphere:
        return std::make_unique<btSphereShape>(SafeRadius(geometry.Radius));
    case ColliderShapeKind::Capsule:
        // A half height of 0 is allowed, unlike a radius of 0: the capsule is then a sphere and
        // still has thickness.
        return std::make_unique<ColliderCapsuleShape>(
            SafeRadius(geometry.Radius), std::max(geometry.HalfHeight, 0.0f), SafeAxis(geometry.Axis));
    case ColliderShapeKind::Box:
        break;
    }
    return std::make_unique<ColliderBoxShape>(SafeHalfExtents(geometry.HalfExtents));
}

// The casts are unchecked: `shape` must come from MakeColliderShape with the same Kind, or the
// behaviour is undefined.
void ResizeColliderShape(btConvexInternalShape& shape, const ColliderGeometry& geometry) {
    switch (geometry.Kind) {
    case ColliderShapeKind::Sphere:
        static_cast<btSphereShape&>(shape).setUnscaledRadius(SafeRadius(geometry.Radius));
        return;
    case ColliderShapeKind::Capsule:
        static_cast<ColliderCapsuleShape&>(shape).Resize(
            SafeRadius(geometry.Radius), std::max(geometry.HalfHeight, 0.0f), SafeAxis(geometry.Axis));
        return;
    case ColliderShapeKind::Box:
        static_cast<ColliderBoxShape&>(shape).Resize(SafeHalfExtents(geometry.HalfExtents));
        return;
    }
}

} // namespace Engine
