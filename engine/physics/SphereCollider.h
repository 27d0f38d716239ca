#pragma once
// `SphereCollider`: a sphere of `Radius` around `Center`. Under a non-uniform scale the
// radius grows with the largest axis, so the sphere stays a sphere.

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    float Radius() const { return _radius; }
    // Metres before scaling; a negative radius is refused (logged, nothing changes).
    void SetRadius(float radius);

    std::string TypeName() const override { return "SphereCollider"; }

protected:
    void DescribeShape(ColliderGeometry& geometry, Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
