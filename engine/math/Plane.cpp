/*
 * Normalises plane normals and intersects rays by solving Dot(Normal, origin + direction * enter)
 * + Distance = 0.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace Engine {

Plane::Plane(Vector3 normal, Vector3 point) : Normal(normal.Normalized()) {
    Distance = -Vector3::Dot(Normal, point);
}

Plane::Plane(Vector3 normal, float distance) : Normal(normal.Normalized()), Distance(distance) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float facing = Vector3::Dot(ray.Direction, Normal);
    float offset = -Vector3::Dot(ray.Origin, Normal) - Distance;
    if (std::fabs(facing) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down to the ground at y = 0, offset is -5 and facing -1, giving 5.
    enter = offset / facing;
    return enter > 0.0f;
}

} // namespace Engine
