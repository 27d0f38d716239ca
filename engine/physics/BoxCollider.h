#pragma once
// `BoxCollider`: a box of `Size` (metres, before the object's scale) around `Center`,
// turned with its object.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    // The full size along each local axis; negative components count as positive.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    std::string TypeName() const override { return "BoxCollider"; }

protected:
    void DescribeShape(ColliderGeometry& geometry, Vector3 scale) const override;

private:
    Vector3 _size = Vector3::One();
};

} // namespace Engine
