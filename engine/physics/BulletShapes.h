#pragma once
// Internal to engine/physics: includes Bullet, so only engine .cpp files include it.
// Conversions between the engine's math types and Bullet's (both use the same
// coordinates and rotation formulas, so values copy across unchanged), and the
// colliders' Bullet shapes. A shape is made once per collider and resized in place when
// the collider or its object's scale changes, so a running world does not reallocate
// shapes while something is tweened.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderGeometry.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace Engine {

inline btVector3 ToBullet(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBullet(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBullet(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform PoseOf(const ColliderGeometry& geometry) {
    return btTransform(ToBullet(geometry.Rotation), ToBullet(geometry.Position));
}
inline btTransform PoseOf(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The thinnest a shape is made (metres): Bullet's convex shapes need some thickness.
constexpr float MinimumShapeSize = 1e-4f;

// A collider's shape, sized for `geometry`. Resizing keeps the kind.
std::unique_ptr<btConvexInternalShape> MakeColliderShape(const ColliderGeometry& geometry);
void ResizeColliderShape(btConvexInternalShape& shape, const ColliderGeometry& geometry);

} // namespace Engine
