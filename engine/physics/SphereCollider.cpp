/*
 * Stores a checked radius, reports the change through ShapeChanged and describes the scaled sphere
 * on request.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    // Negated so that NaN is refused as well.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        ContractFailed("SphereCollider radius {0} refused for '{1}': it must be finite and not negative",
                       radius, Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderGeometry& geometry, Vector3 scale) const {
    geometry.Kind = ColliderShapeKind::Sphere;
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    geometry.Radius = _radius * std::max({scale.x, scale.y, scale.z});
}

} // namespace Engine
