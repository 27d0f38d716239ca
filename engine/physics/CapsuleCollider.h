#pragma once
// `CapsuleCollider`: a cylinder with round caps along one local axis (`Direction`: 0 x,
// 1 y, 2 z), `Height` long from tip to tip and `Radius` thick, around `Center`. A height
// below twice the radius makes it a sphere. The axis's scale stretches the height; the
// larger of the other two scales the radius.

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;

    float Radius() const { return _radius; }
    // Metres before scaling; a negative radius is refused (logged, nothing changes).
    void SetRadius(float radius);
    float Height() const { return _height; }
    // Metres before scaling; a negative height is refused (logged, nothing changes).
    void SetHeight(float height);
    int Direction() const { return _direction; }
    // 0, 1 or 2; anything else is refused (logged, nothing changes).
    void SetDirection(int axis);

    std::string TypeName() const override { return "CapsuleCollider"; }

protected:
    void DescribeShape(ColliderGeometry& geometry, Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
