/*
 * Keeps a box's size and describes it as scaled half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderGeometry& geometry, Vector3 scale) const {
    geometry.Kind = ColliderShapeKind::Box;
    Vector3 size(std::fabs(_size.x), std::fabs(_size.y), std::fabs(_size.z));
    // Size (2, -4, 1) at scale 1 gives (1, 2, 0.5).
    geometry.HalfExtents = Vector3::Scale(size, scale) * 0.5f;
}

} // namespace Engine
