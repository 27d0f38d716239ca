#pragma once
// `Frustum`: the six planes that bound what a camera sees, taken from its
// view-projection matrix, for throwing away renderers whose world box lies wholly
// outside before anything is sent to the GPU. Each plane faces inwards. The test is
// conservative: a box near a corner of the view may pass without being seen, never
// the other way round.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/physics/Bounds.h"

#include <array>

namespace Engine {

class Frustum {
public:
    // Left, right, bottom, top, near, far.
    static constexpr int PlaneCount = 6;

    Frustum() = default;
    // From projection × view, mapping world space to OpenGL clip space.
    static Frustum FromViewProjection(const Matrix4x4& viewProjection);

    const std::array<Plane, PlaneCount>& Planes() const { return _planes; }
    // False only when the box lies wholly outside one of the planes; faces count as inside.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Plane, PlaneCount> _planes;
};

} // namespace Engine
