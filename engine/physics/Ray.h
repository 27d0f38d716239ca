#pragma once
// `Ray`: a half line in world space, what a camera casts through a screen point and what
// the physics queries take. The direction is stored at unit length (the zero vector when
// it was given as zero, which no query hits anything along).

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    // The point `distance` metres along the ray.
    constexpr Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
