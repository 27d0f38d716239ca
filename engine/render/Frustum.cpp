#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {
namespace {

// The plane a·x + b·y + c·z + d ≥ 0 scaled to a unit normal; a degenerate row (a
// broken matrix) gives the empty plane, which keeps every box.
Plane PlaneFromRow(float a, float b, float c, float d) {
    Vector3 normal(a, b, c);
    float length = normal.Magnitude();
    if (!(length > 0.0f)) {
        return {};
    }
    Plane plane;
    plane.Normal = normal / length;
    plane.Distance = d / length;
    return plane;
}

} // namespace

Frustum Frustum::FromViewProjection(const Matrix4x4& m) {
    // Clip space keeps -w ≤ x, y, z ≤ w: each side is the last row plus or minus one
    // of the others.
    auto side = [&m](int row, float sign) {
        return PlaneFromRow(m.At(3, 0) + sign * m.At(row, 0), m.At(3, 1) + sign * m.At(row, 1),
                            m.At(3, 2) + sign * m.At(row, 2), m.At(3, 3) + sign * m.At(row, 3));
    };
    Frustum frustum;
    frustum._planes = {side(0, 1.0f),  side(0, -1.0f), side(1, 1.0f),
                       side(1, -1.0f), side(2, 1.0f),  side(2, -1.0f)};
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : _planes) {
        // How far the box reaches towards the plane's inner side from its centre.
        Vector3 n = plane.Normal;
        float reach = std::fabs(n.x) * bounds.Extents.x + std::fabs(n.y) * bounds.Extents.y +
                      std::fabs(n.z) * bounds.Extents.z;
        if (plane.GetDistanceToPoint(bounds.Center) + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
