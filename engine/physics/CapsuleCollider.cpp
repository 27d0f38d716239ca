/*
 * Checks and stores a capsule's measures and turns them into scaled geometry. A refused value
 * returns before the store, so ShapeChanged runs for accepted values only.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    // NaN fails the comparison, and infinity fails isfinite.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        ContractFailed("CapsuleCollider radius {0} refused for '{1}': it must be finite and not negative",
                       radius, Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height >= 0.0f) || !std::isfinite(height)) {
        ContractFailed("CapsuleCollider height {0} refused for '{1}': it must be finite and not negative",
                       height, Name());
        return;
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        ContractFailed("CapsuleCollider direction {0} refused for '{1}': use 0 (x), 1 (y) or 2 (z)", axis,
                       Name());
        return;
    }
    _direction = axis;
    ShapeChanged();
}

void CapsuleCollider::DescribeShape(ColliderGeometry& geometry, Vector3 scale) const {
    const float scales[3] = {scale.x, scale.y, scale.z};
    float along = scales[_direction];
    // The two axes across the capsule: for direction 1 these are 2 and 0.
    float across = std::max(scales[(_direction + 1) % 3], scales[(_direction + 2) % 3]);
    geometry.Kind = ColliderShapeKind::Capsule;
    geometry.Axis = _direction;
    geometry.Radius = _radius * across;
    // Half the straight part, without the caps. At scale 1, height 2 and radius 0.5 give 1 - 0.5 =
    // 0.5; height 0.6 gives -0.2, raised to 0.
    geometry.HalfHeight = std::max(0.0f, 0.5f * _height * along - geometry.Radius);
}

} // namespace Engine
