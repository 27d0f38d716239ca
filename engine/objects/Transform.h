#pragma once
// `Transform`: where a scene object is. It keeps the local placement (position,
// rotation, scale relative to the parent object) and derives the world placement
// through the parent chain on every read, so a parent's move is seen at once.
// Every scene object has exactly one, created with it; it cannot be removed.
//
// World space: y up, left-handed, metres. World placement = parent's world placement
// applied to (local position + local rotation * (local scale ⊙ point)).
//
// Transforms send no notice when they change: the world placement is derived, so a
// parent's move would have to tell every descendant. Instead one stamp counts every
// change that can move anything (see ChangeStamp), and a cache of world placement
// compares it with the value it last saw.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

#include <cstdint>

namespace Engine {

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        BumpChangeStamp();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        BumpChangeStamp();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        BumpChangeStamp();
    }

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

    // Goes up with every setter call on any transform and with every reparenting and
    // layer change of any scene object, in every runtime of the process; it never goes
    // down. While it reads as it did, no object has moved or changed layer, so a cache of
    // world placements (the physics world's) is still right. A change only means "maybe
    // moved": a setter that writes the value already there counts too. Main thread only.
    static uint64_t ChangeStamp() { return _changeStamp; }

private:
    // SceneObject reports reparenting and layer changes.
    friend class SceneObject;

    static void BumpChangeStamp() { ++_changeStamp; }

    inline static uint64_t _changeStamp = 0;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace Engine
