#pragma once
// `Transform`: where a scene object is. It keeps the local placement (position,
// rotation, scale relative to the parent object) and derives the world placement
// through the parent chain on every read, so a parent's move is seen at once.
// Every scene object has exactly one, created with it; it cannot be removed.
//
// World space: y up, left-handed, metres. World placement = parent's world placement
// applied to (local position + local rotation * (local scale ⊙ point)).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Engine {

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The world scale as a vector; exact only without rotated non-uniform parents.
    Vector3 LossyScale() const;

    // A point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // A direction (rotation only, no scale or position).
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(Rotation()) * worldDirection;
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    // The parent object's transform, or null at the root.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;

    std::string TypeName() const override { return "Transform"; }

private:
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace Engine
